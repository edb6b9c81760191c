// The night noodle cart's record (the cart itself is in noodle/).

import { simFields } from '../extendSim';

export interface NoodleTable {
  x: number;
  y: number;
  out: boolean;
  guest: number | null;
  dirty: boolean;
}

export interface NoodleGuest {
  table: number;
  phase: 'go' | 'wait' | 'eat';
  t: number;
  exitDir: -1 | 1;
}

/** The night noodle cart at x (it takes x − 340 to x + 280). */
export interface NoodleCart {
  phase: 'arrive' | 'setup' | 'serve' | 'clean' | 'pack' | 'leave';
  /** Seconds since the cart started. */
  t: number;
  x: number;
  cartX: number;
  cartY: number;
  dir: -1 | 1;
  from: -1 | 1;
  /** The cook and the helper. */
  owner: number;
  helper: number | null;
  tables: NoodleTable[];
  /** Guests waiting for cooking; bowls cooked and waiting to be carried. */
  orders: number[];
  ready: number[];
  cooking: { guest: number; t: number; dur: number } | null;
  /** Bowls eaten. */
  sold: number;
  knockT: number;
  attractT: number;
  sayT: number;
  /** No new guests after this hour. */
  closeAt: number;
  /** Litter picked up, not yet binned. */
  trash: number;
  /** The helper's job. */
  job: { kind: string; target: number | null; stage: number; t: number; tx: number } | null;
  guests: Record<number, NoodleGuest>;
  /** The player has seen it; it already moved once; the hour it set up; the next place after packing. */
  seen: boolean;
  moved: boolean;
  setAt: number;
  moveTo: number | null;
  /** A bowl passing from the cook to the helper. */
  handT: number;
  handTo: number | null;
}

declare module '../Sim' {
  interface Sim {
    noodle: NoodleCart | null;
    /** Hour the cart comes today, −1 when it does not. */
    noodleAt: number;
    noodleOwner: number;
    /** Today's hour of the cart, or −1. */
    noodlePlan(): number;
    endNoodle(): void;
    /** Sets the cart up; true when it could. */
    startNoodle(): boolean;
    updateNoodle(dt: number): void;
  }
}

simFields(() => ({ noodle: null, noodleAt: -1, noodleOwner: 0 }));
