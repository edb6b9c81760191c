// The arrival timers of the passers-by and the residents, scaled by the
// crowd, and the crowd trim that eases a new world's street in.

import { Sim } from '../Sim';
import { drawInterval, type Interval } from '../core/interval';

/** Seconds over which the crowd trim falls by 1, down to its floor. */
const CROWD_TRIM_SECS = 900;
/** The demo world's passers-by come at this share of the interval. */
const DEMO_PASSER_SHARE = 0.6;
/** How far the passers-by's and residents' intervals stray from the configured one, as factors. */
const SPAWN_SPREAD: Interval = { base: 0.6, spread: 0.8 };

export function stepCrowdTrim(sim: Sim, dt: number): void {
  if (sim.crowdTrim > Sim.CROWD_TRIM) {
    sim.crowdTrim = Math.max(Sim.CROWD_TRIM, sim.crowdTrim - dt / CROWD_TRIM_SECS);
  }
}

export function stepPassers(sim: Sim, dt: number): void {
  sim.passerTimer -= dt;
  if (sim.passerTimer > 0) return;
  sim.spawnPasser();
  const share = sim.demo ? DEMO_PASSER_SHARE : 1;
  sim.passerTimer = (sim.config.passerEvery * share * drawInterval(sim, SPAWN_SPREAD)) / sim.crowd();
}

export function stepResidents(sim: Sim, dt: number): void {
  sim.residentTimer -= dt;
  if (sim.residentTimer > 0) return;
  sim.spawnResident();
  sim.residentTimer = (sim.config.residentEvery * drawInterval(sim, SPAWN_SPREAD)) / sim.crowd();
}
