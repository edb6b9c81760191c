// The opening tutorial, the core cast's visit and the ticket snatch: their
// state; a new world starts without a tutorial.

import { simFields } from '../extendSim';
import './opening/introScene';
import './opening/lixi';
import './opening/meetings';
import './opening/tuVisit';
import './opening/ticketGrab';

export interface IntroState {
  step: number;
  t: number;
  /** Chú Tư's person. */
  tu: number;
  porters: number[];
  truck: number | null;
  again: boolean;
  /** The caption the HUD shows. */
  caption?: number;
  /** The returning player's variant: its sub-step and seconds. */
  sub?: number;
  st?: number;
  /** Lucky money given. */
  lixi?: number;
}

/** The building owner's visit: its sub-step 0..4, seconds in it, and the residents opened to the player. */
export interface TuVisit {
  pid: number;
  sub: number;
  st: number;
  opened: number[];
}

/** A thief snatching tickets: sub-steps 0..3 and 5, and how it ended. */
export interface TicketGrab {
  pid: number;
  sub: number;
  st: number;
  qty: number;
  outcome?: 'nochase' | 'caught' | 'fall' | 'escape';
  /** The side he runs off to. */
  away: -1 | 1;
  gaveUp: boolean;
  tripped: boolean;
  saidFell: boolean;
}

declare module '../Sim' {
  interface Sim {
    intro: IntroState | null;
    tuVisit: TuVisit | null;
    ticketGrab: TicketGrab | null;
    grabDay: number;
    updateIntro(dt: number): void;
    updateTuVisit(dt: number): void;
    updateTicketGrab(dt: number): void;
  }
}

simFields(() => ({ intro: null, tuVisit: null, ticketGrab: null, grabDay: 0 }));
