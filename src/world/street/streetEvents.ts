// Random street events in the shared event slot. The operations get their
// bodies with the street events; until then none is planned.

import { simFields, simMethods } from '../extendSim';

export type StreetEventType = 'snatch' | 'stall' | 'lion' | 'wedding' | 'tiktok' | 'perk' | 'secret';

/** The one scene in the shared event slot; each type uses the fields it names. */
export interface StreetEvent {
  type: StreetEventType;
  phase: string;
  /** Seconds in the phase. */
  t: number;
  x: number;
  /** Everyone the event has claimed. */
  cast: number[];
  /** People the event made; they go when it ends. */
  temp?: number[];
  /** Bystanders drawn in. */
  helpers: number[];
  actor?: number;
  victim?: number;
  veh?: number;
  /** Snatch: the victim fell; the catcher; the victim thanked. */
  fell?: boolean;
  officer?: number;
  thanked?: boolean;
  /** Lion dance: the lion, and 1 while confetti falls. */
  lion?: { x: number; y: number; dir: number; jump: number };
  confetti?: number;
  /** TikTok review: the lot. */
  slot?: number;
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
