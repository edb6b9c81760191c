// What the balcony life asks of the street events, which are not built yet:
// the falling air conditioner's victim, its crash and a bystander's answer.
// Each calls the world's own operation as soon as the world declares it;
// until then nobody is hit and nothing is said.

import type { Sim } from '../../world';

/** The passer-by a falling unit is aimed at. */
export interface AcVictim {
  id: number;
  x: number;
  y: number;
}

interface LaterStreetEvents {
  acPickVictim?(x: number, chance: number): AcVictim | null;
  acCrash?(x: number, y: number, victimId?: number | null): void;
  nearbySay?(x: number, y: number, key: string): void;
}

function later(sim: Sim): LaterStreetEvents {
  return sim as unknown as LaterStreetEvents;
}

/** With the chance, a bystander near x is cast as the one a falling unit hits; else null. */
export function acPickVictim(sim: Sim, x: number, chance: number): AcVictim | null {
  return later(sim).acPickVictim?.(x, chance) ?? null;
}

/** A falling unit hit the victim (by id) or the ground at (x, y): the street reacts. */
export function acCrash(sim: Sim, x: number, y: number, victimId: number | null = null): void {
  later(sim).acCrash?.(x, y, victimId);
}

/** The nearest silent bystander of (x, y) says the line. */
export function nearbySay(sim: Sim, x: number, y: number, key: string): void {
  later(sim).nearbySay?.(x, y, key);
}
