// Helpers for the visits' tests: a surprise visit stepped to a phase, and a
// resident known to the player.

import type { Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { stepUntil } from '../../../business/leases/__tests__';
import { standing } from '../../__tests__/socialFixture';

/** Steps the surprise visit (and the hero for it) until it reaches the phase; true when it did. */
export function visitTo(sim: Sim, phase: string, seconds = 120): boolean {
  return stepUntil(
    sim,
    (dt) => {
      sim.updateSurprises(dt);
      sim.heroSurprise(dt);
    },
    () => (sim.surpriseVisit?.phase ?? 'none') === phase,
    seconds,
  );
}

/** An adult resident with no family pulled in, known at that score. */
export function knownAdult(sim: Sim, score: number, from = 100): number {
  for (let id = from; id < 2500; id++) {
    const r = sim.resident(id);
    if (r && r.age !== 'kid') {
      standing(sim, id, score);
      return id;
    }
  }
  throw new Error('no adult resident');
}

export { STEP };
