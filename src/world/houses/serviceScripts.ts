// The service scripts of the service stalls taken over from neighbour shops
// (a customer seated at the counter, small scenes while the work goes on).
// The scripts come with the shop life; until then no stall has one and
// every dish is served plainly.

import { simMethods } from '../extendSim';

export interface ServiceEvent {
  id: string;
  /** Seconds the scene lasts from its start. */
  end: number;
  /** The work waits while the scene plays. */
  pause?: boolean;
  drama?: readonly [at: number, text: string, colour: number];
  cust?: { pose?: string; mood?: string; from?: number; to?: number; nod?: boolean; scratch?: boolean };
  /** [at, who, key]: who "c" is the customer, "q" another waiting customer, else the server. */
  lines?: ReadonlyArray<readonly [at: number, who: string, key: string]>;
  /** The serving worker trips over (never played while the hero serves). */
  trip?: boolean;
  /** The customer leaves unhappy. */
  bad?: boolean;
}

export interface ServiceScene {
  /** Offset of the customer's seat from the counter; 0 serves at the counter itself. */
  cx: number;
  /** Offset of the server's place from the seat. */
  bx: number;
  pose: string;
  ask: string;
  happy: string;
  meh: string;
  bye: string;
  wow: readonly string[];
  events: readonly ServiceEvent[];
}

declare module '../Sim' {
  interface Sim {
    /** The service script of a stall kind (for that dish), or null when it serves plainly. */
    serviceSceneFor(stallId: string, dishId?: string): ServiceScene | null;
  }
}

simMethods({
  serviceSceneFor(): ServiceScene | null {
    return null;
  },
});
