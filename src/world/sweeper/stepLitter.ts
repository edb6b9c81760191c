// Now and then a walker in view litters the street or, as its habits allow,
// carries the litter to a bin.

import type { Sim } from '../Sim';
import { inView } from '../core/view';
import { drawInterval, type Interval } from '../core/interval';

/** Seconds between looks at whether a walker litters, before the clean habit lengthens them. */
const LITTER_EVERY: Interval = { base: 6, spread: 8 };
/** A walker carries litter to a bin this near (and farther on a cleaner street), with this chance. */
const BIN_REACH = 200;
const BIN_REACH_PER_HABIT = 700;
const BIN_USE = 0.6;
const BIN_USE_PER_HABIT = 0.5;
/** What one walker's litter adds to a bin. */
const LITTER_FILL = 0.05;

/** A walker in view either finds a bin or, as the street's habits allow, drops litter. */
export function stepLitter(sim: Sim, dt: number): void {
  sim.litterTimer -= dt;
  if (sim.litterTimer > 0) return;
  const walker = sim.people.find((p) => p.state === 'walking' && p.kind !== 'animal' && !p.mounted && inView(sim, p.x));
  if (walker) {
    const bin = sim.nearestBin(walker.x);
    const habit = sim.cleanHabit();
    const reach = BIN_REACH + BIN_REACH_PER_HABIT * habit;
    if (bin && Math.abs(bin.x - walker.x) < reach && sim.rand() < BIN_USE + BIN_USE_PER_HABIT * habit) {
      sim.fillBin(bin, LITTER_FILL);
    } else if (sim.rand() > habit) {
      sim.dropLitter(walker.x, walker.y);
    }
  }
  sim.litterTimer = drawInterval(sim, LITTER_EVERY) * (1 + sim.cleanHabit());
}
