// Street people for the talk tests, placed in view with a resident identity.

import type { Resident } from '../../../content';
import { Sim, type Person, type PersonKind } from '../../index';

export function talkWorld(seed = 5): Sim {
  const sim = new Sim(undefined, seed);
  sim.viewLeft = 0;
  sim.viewRight = 4000;
  return sim;
}

const look = { shirt: 0x3f7fb5, pants: 0x2e2a28, head: 'hair', accent: 0xffffff, top: 'tee' };

/** A walker at x who carries the identity of the given resident (or none). */
export function walker(sim: Sim, x: number, resident: Resident | null, kind: PersonKind = 'passer'): Person {
  const p = sim.newPerson('npc', null, { ...look }, x, sim.config.walkY, 1);
  p.kind = kind;
  p.rid = undefined;
  if (resident) sim.applyResident(p, resident);
  sim.people.push(p);
  return p;
}

/** Residents of the street that pass the test, in id order. */
export function residentsWhere(sim: Sim, test: (r: Resident) => boolean, n = 2): Resident[] {
  const found = sim.residents.filter(test).slice(0, n);
  if (found.length < n) throw new Error('not enough residents for the fixture');
  return found;
}
