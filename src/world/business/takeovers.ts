// Taking over a neighbour's shop. The operations get their bodies with the
// obligations; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface TakeoverState {
  offer: Record<string, unknown> | null;
  done: string[];
  next: number;
  amort: Record<string, unknown>;
  landlord?: Record<string, unknown>;
}

declare module '../Sim' {
  interface Sim {
    takeover: TakeoverState;
    /** Resident ids that keep their staff identity, by worker id. */
    staffRids: Record<string, number>;
    takeoverVisit: unknown;
    takeoverAsk: boolean;
    takeoverScene: unknown;
    updateTakeoverVisit(dt: number): void;
    updateTakeoverHandover(dt: number): void;
    takeoverDay(): void;
  }
}

simFields(() => ({
  takeover: { offer: null, done: [], next: 0, amort: {} },
  staffRids: {},
  takeoverVisit: null,
  takeoverAsk: false,
  takeoverScene: null,
}));

simMethods({
  updateTakeoverVisit(): void {},
  updateTakeoverHandover(): void {},
  takeoverDay(): void {},
});
