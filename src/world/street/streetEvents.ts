// Random street events in the shared event slot. The operations get their
// bodies with the street events; until then none is planned.

import { simFields, simMethods } from '../extendSim';

export interface StreetEvent {
  type: string;
  phase: string;
  veh?: number;
  cast?: number[];
  lion?: { x: number; y: number; dir: number; jump: number };
  [more: string]: unknown;
}

declare module '../Sim' {
  interface Sim {
    ev: StreetEvent | null;
    evAt: { snatch: number; stall: number; lion: number; wedding: number; tiktok: number };
    planEvents(): void;
    endEvent(): void;
    /** Starts due events and steps the running one. */
    updateEvents(dt: number): void;
    /** The day number mod 7 is 6 or 0. */
    readonly weekend: boolean;
  }
}

simFields(() => ({ ev: null, evAt: { snatch: -1, stall: -1, lion: -1, wedding: -1, tiktok: -1 } }));

simMethods({
  planEvents(): void {},
  endEvent(): void {},
  updateEvents(): void {},
  get weekend(): boolean {
    const d = this.day % 7;
    return d === 6 || d === 0;
  },
});
