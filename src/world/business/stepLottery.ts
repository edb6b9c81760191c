// The lottery over a step: the afternoon draw and the winners cashing in.

import type { Sim } from '../Sim';
import { DRAW_HOUR } from '../outlook/forecast';

/** The afternoon draw, then the winners who come to cash in, one at a time. */
export function stepLottery(sim: Sim): void {
  const lottery = sim.lottery;
  if (!lottery.drawn && sim.hour >= DRAW_HOUR) sim.drawLottery();
  const now = sim.day + sim.hour / 100;
  const due = lottery.winners.findIndex((w) => w.at <= now);
  if (due < 0) return;
  if (sim.people.some((p) => (p.reward ?? 0) > 0 && p.state !== 'gone')) return;
  const [winner] = lottery.winners.splice(due, 1);
  sim.spawnWinner(winner);
}
