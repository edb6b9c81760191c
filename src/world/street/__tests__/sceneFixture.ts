// Small street scenes for the street events' tests: a world at an hour with
// its view on the first lots, its chance pinned when a test needs every draw
// to succeed, and steps of single parts of the world.

import { vi } from 'vitest';
import type { Person, Sim } from '../../index';
import { STEP } from '../../__tests__';
import { streetAt } from '../../streetLife/__tests__/streetFixture';

export { openStall, putPerson, putVehicle, streetAt } from '../../streetLife/__tests__/streetFixture';
export { newWorld, setHour, STEP, stepFor, worldAt } from '../../__tests__';

/** Every draw of the world's chance returns r: chances below r fail, all others pass. */
export function pinChance(sim: Sim, r = 0): void {
  vi.spyOn(sim, 'rand').mockReturnValue(r);
}

/** A street at hour h whose every draw returns 0. */
export function sureStreet(h: number): Sim {
  const sim = streetAt(h);
  pinChance(sim);
  return sim;
}

/** Steps one person's reaction until it ends or the time runs out; the seconds it lasted. */
export function reactFor(sim: Sim, p: Person, seconds: number, each: (e: number) => void = () => {}): number {
  let e = 0;
  while (p.react && e < seconds) {
    e += STEP;
    sim.elapsed += STEP;
    sim.updateReact(p, STEP);
    each(e);
  }
  return e;
}

/** The first time (seconds into the reaction) the person says a line of the key, or null. */
export function whenSaid(sim: Sim, p: Person, key: string, seconds: number): number | null {
  let first: number | null = null;
  reactFor(sim, p, seconds, (e) => {
    if (first === null && p.sayKey === key && p.sayTimer > 0) first = e;
  });
  return first;
}
