// Sends the day's sweeper at its hour, and an extra one when litter piles up.

import type { Sim } from '../Sim';
import { live } from '../core/live';

/** The extra sweeper: at most this many a day, once this much litter lies, within these hours, every so
 * many seconds on average. */
const EXTRA_SWEEPS = 2;
const SWEEP_LITTER = 10;
const EXTRA_SWEEP_FROM = 6;
const EXTRA_SWEEP_TO = 21;
const EXTRA_SWEEP_EVERY = 20;

export function stepSweepers(sim: Sim, dt: number): void {
  if (!live(sim) || sim.phase !== 'open') return;
  const h = sim.hour;
  if (sim.sweepAt > 0 && h >= sim.sweepAt) {
    sim.sweepAt = -1;
    sim.spawnSweeper();
  }
  if (
    sim.sweepAt < 0 &&
    sim.sweepExtra < EXTRA_SWEEPS &&
    sim.litter.length >= SWEEP_LITTER &&
    h >= EXTRA_SWEEP_FROM &&
    h < EXTRA_SWEEP_TO &&
    !sim.people.some((p) => p.kind === 'sweeper' && p.state !== 'gone') &&
    sim.rand() < dt / EXTRA_SWEEP_EVERY
  ) {
    sim.sweepExtra += 1;
    sim.spawnSweeper();
  }
}
