// The service scripts of the service stalls taken over from neighbour shops
// (a customer seated at the counter, small scenes while the work goes on).

import { simMethods } from '../extendSim';
import { serviceScenes } from './serviceScriptTable';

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

/** The fixed prop drawn at a service stall. */
export type ServiceProp = 'barber' | 'bike' | 'tailor' | 'eye' | 'none';

export interface ServiceScene {
  /** The stall kind it serves. */
  stall: string;
  /** When set, only these dishes are served by the script. */
  dishes?: readonly string[];
  prop: ServiceProp;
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
  serviceSceneFor(stallId: string, dishId?: string): ServiceScene | null {
    return serviceSceneOf(stallId, dishId);
  },
});

/** The record of a stall kind; null when it has none or the given dish is not one it serves. */
export function serviceSceneOf(stallId: string, dishId?: string): ServiceScene | null {
  const scene = serviceScenes.find((record) => record.stall === stallId);
  if (!scene) return null;
  if (scene.dishes && dishId !== undefined && !scene.dishes.includes(dishId)) return null;
  return scene;
}
