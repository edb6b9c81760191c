// How the Journal draws a person's avatar: the head, the ring that tells a
// contact today or a circle's standing, the call name and the stars.

import { callName } from '../../content';
import type { Sim } from '../../world';

export interface Face {
  name: string;
  hair: string;
  shirt: number;
  tier: number;
  ring: { colour: string; width: number };
}

function ringOf(sim: Sim, id: number): Face['ring'] {
  if (sim.contactedToday(id).length > 0) return { colour: '#4e8b46', width: 3.5 };
  if (sim.circleOf(id)) return { colour: sim.social.open?.[id] !== undefined ? '#c9962a' : '#cfc3ad', width: 2.5 };
  return { colour: '#b8a888', width: 2.5 };
}

/** The faces of the residents among the ids; an id that is no resident has none. */
export function facesOf(sim: Sim, ids: Iterable<number>): Map<number, Face> {
  const faces = new Map<number, Face>();
  for (const id of ids) {
    const r = sim.resident(id);
    if (r) faces.set(id, { name: callName(r), hair: r.hair, shirt: r.shirt, tier: sim.soc.tier(id), ring: ringOf(sim, id) });
  }
  return faces;
}
