// How the player speaks of a resident by id: the person's form of address.

import { callName } from '../../content';
import type { Sim } from '../Sim';

/** The resident's form of address ("chị Trang"), empty when there is no such resident. */
export function callNameOf(sim: Sim, rid: number): string {
  const r = sim.resident(rid);
  return r ? callName(r) : '';
}
