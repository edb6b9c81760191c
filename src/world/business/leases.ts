// Leases, rent and towing. The operations get their bodies with the
// obligations; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface LeaseDebt {
  place: string;
  month: number;
  amount: number;
  asks: number;
  since: number;
  grace?: number;
  ext: number;
}

export interface LeaseBook {
  from: Record<string, number>;
  debts: LeaseDebt[];
  paid: number;
  tows: unknown[];
  good: Record<string, unknown>;
}

declare module '../Sim' {
  interface Sim {
    leases: LeaseBook;
    leaseVisit: { place: string; sub: number; [more: string]: unknown } | null;
    leaseAsk: boolean;
    tow: { cx: number; crew: number[]; owner: number; truck: number | null; phase: string } | null;
    updateLeaseVisit(dt: number): void;
    updateTow(dt: number): void;
    /** The morning's rent check; a text when a lease ends the game. */
    leaseDay(): string | null;
  }
}

simFields(() => ({
  leases: { from: {}, debts: [], paid: 0, tows: [], good: {} },
  leaseVisit: null,
  leaseAsk: false,
  tow: null,
}));

simMethods({
  updateLeaseVisit(): void {},
  updateTow(): void {},
  leaseDay(): string | null {
    return null;
  },
});
