// The opening tutorial, the core cast's visit and the ticket snatch. Their
// steps come with the social life; a new world starts without a tutorial.

import { simFields, simMethods } from '../extendSim';

export interface IntroState {
  step: number;
  t: number;
  tu: number;
  porters: number[];
  truck: number | null;
  again: boolean;
  caption?: number;
  [more: string]: unknown;
}

declare module '../Sim' {
  interface Sim {
    intro: IntroState | null;
    tuVisit: unknown;
    ticketGrab: { sub: number; [more: string]: unknown } | null;
    grabDay: number;
    updateIntro(dt: number): void;
    updateTuVisit(dt: number): void;
    updateTicketGrab(dt: number): void;
  }
}

simFields(() => ({ intro: null, tuVisit: null, ticketGrab: null, grabDay: 0 }));

simMethods({
  updateIntro(): void {},
  updateTuVisit(): void {},
  updateTicketGrab(): void {},
});
