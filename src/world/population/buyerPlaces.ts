// Where ticket buyers stand around the stand, tried in a fixed order.

import type { Sim } from '../Sim';

const PLACES = [110, -240, -350, 60, -460, 220];
const TAKEN = 110;
const TAKEN_IN_RAIN = 140;
const CLEAR_OF_HOME = 70;

/** The first buyer place with no live buyer near it, off the hero's home spot; null when all are taken. */
export function buyerPlace(sim: Sim): number | null {
  const reach = sim.weather.rain > 0.3 ? TAKEN_IN_RAIN : TAKEN;
  const home = sim.homeSpot().x;
  const buyers = sim.people.filter((p) => p.kind === 'goods' && p.state !== 'gone');
  for (const dx of PLACES) {
    const x = sim.config.standX + dx;
    if (Math.abs(x - home) <= CLEAR_OF_HOME) continue;
    if (buyers.some((b) => Math.abs(b.stopX - x) < reach)) continue;
    return x;
  }
  return null;
}
