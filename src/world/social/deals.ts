// Property deals with the neighbours; their steps come with the social life.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    deals: { done: number; next: number; clues: Record<string, unknown>; focus: string; request: unknown };
    dealVisit: unknown;
    dealCard: boolean;
    dealMeetT: number;
    dealLastMeet: number;
    dealGuest: unknown;
    dealMemo: { at: number; people: Map<number, unknown>; leads: Map<number, unknown> };
    updateDeals(dt: number): void;
  }
}

simFields(() => ({
  deals: { done: -1, next: 0, clues: {}, focus: '', request: null },
  dealVisit: null,
  dealCard: false,
  dealMeetT: 0,
  dealLastMeet: -99,
  dealGuest: null,
  dealMemo: { at: -1, people: new Map<number, unknown>(), leads: new Map<number, unknown>() },
}));

simMethods({
  updateDeals(): void {},
});
