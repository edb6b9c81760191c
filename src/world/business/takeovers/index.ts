// A neighbour who runs a shop beside a free lot and knows the player well
// may hand the shop over: gear, stock and regulars for a price, a deposit
// first and the rest on the next morning's hand-over; the shop then opens
// at tier 3 as a stall of its own.

import { simFields, simMethods, simStatics } from '../../extendSim';
import type { Place } from '../leases';
import { TAKEOVER_REASONS } from './texts';
import './price';
import './offer';
import './visit';
import './handover';
import './settle';

export interface TakeoverOffer {
  /** House key. */
  key: string;
  slot: number;
  /** Shop kind id. */
  shop: string;
  /** The stall kind the shop becomes. */
  stallId: string;
  /** The owner. */
  rid: number;
  /** The owner's assistant, or null. */
  helper: number | null;
  reason: string;
  gear: number;
  stock: number;
  stockQty: number;
  goodwill: number;
  price: number;
  deposit: number;
  /** Keep the assistant on as staff. */
  keep: boolean;
  /** Day offered. */
  day: number;
  /** Day of the last visit. */
  seen: number;
  haggled: boolean;
  helped: boolean;
  /** Day of the hand-over once the deposit is paid. */
  handover: number | null;
  delayed: boolean;
  settled: boolean;
}

export interface Amortisation {
  /** Months left. */
  left: number;
  /** k a month. */
  per: number;
  rest?: number;
}

export interface TakeoverState {
  offer: TakeoverOffer | null;
  /** House keys taken over. */
  done: string[];
  /** Day before which no offer is made. */
  next: number;
  amort: Record<Place, Amortisation>;
  /** House key → day until which the house makes no offer. */
  declined: Record<string, number>;
  /** Place → resident id of the landlord of a taken-over lot. */
  landlord: Record<Place, number>;
}

export interface TakeoverVisit {
  pid: number;
  sub: number;
  st: number;
  side: -1 | 1;
}

export type HandoverOutcome = 'full' | 'debt' | 'delay' | 'fail';

export interface TakeoverScene {
  t: number;
  pid: number;
  step: number;
  /** Seconds waited for the hero to arrive. */
  wait: number;
  outcome: HandoverOutcome | null;
  /** Cash counted at the payment. */
  cash: number;
}

export interface TakeoverTuning {
  minTier: number;
  depositRate: number;
  haggle: number;
  friend: number;
  stockQty: number;
  goodwillMonths: number;
  amortMonths: number;
}

declare module '../../Sim' {
  interface Sim {
    takeover: TakeoverState;
    /** Resident ids that keep their staff identity, by worker id. */
    staffRids: Record<string, number>;
    takeoverVisit: TakeoverVisit | null;
    /** The takeover card should be shown. */
    takeoverAsk: boolean;
    takeoverScene: TakeoverScene | null;
    /** The takeover card found the offer withdrawn: there is nothing left to ask. */
    dropTakeoverAsk(): void;
  }
  namespace Sim {
    const TAKEOVER: Readonly<TakeoverTuning>;
    const TAKEOVER_REASONS: readonly string[];
    /** The world's integer hash: n xor 0x9E3779B9, then the MurmurHash3 finaliser. */
    const hash: (n: number) => number;
  }
}

export function worldHash(n: number): number {
  let h = (n ^ 0x9e3779b9) >>> 0;
  h ^= h >>> 16;
  h = Math.imul(h, 0x85ebca6b);
  h ^= h >>> 13;
  h = Math.imul(h, 0xc2b2ae35);
  h ^= h >>> 16;
  return h >>> 0;
}

simStatics({
  TAKEOVER: Object.freeze({
    minTier: 3,
    depositRate: 0.2,
    haggle: 0.85,
    friend: 0.9,
    stockQty: 80,
    goodwillMonths: 1,
    amortMonths: 12,
  }),
  TAKEOVER_REASONS,
  hash: worldHash,
});

simFields(() => ({
  takeover: { offer: null, done: [], next: 0, amort: {}, declined: {}, landlord: {} },
  staffRids: {},
  takeoverVisit: null,
  takeoverAsk: false,
  takeoverScene: null,
}));

simMethods({
  dropTakeoverAsk(): void {
    this.takeoverAsk = false;
  },
});
