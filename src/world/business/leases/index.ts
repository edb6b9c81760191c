// Rented ground: every stall lot and the ticket stand pay rent every 30 days
// from the day they were taken. An unpaid rent is a debt with days of grace;
// the landlord comes to ask for it, and a lot whose debt runs past its
// deadline is towed.

import { simFields, simMethods, simStatics } from '../../extendSim';
import type { LandlordMood } from '../gripes';
import './rent';
import './payLease';
import './leaseDay';
import './sceneBusy';
import './socialServices';
import './rentVisit';
import './tow';
import './towClear';

/** "booth" (the ticket stand) or "slot.<lot index>". */
export type Place = string;

export interface LeaseDebt {
  place: Place;
  /** Rent period number; 0 for a landlord's compensation. */
  month: number;
  amount: number;
  /** Day the debt arose. */
  since: number;
  /** Extra days granted. */
  ext: number;
  /** Extension requests made. */
  asks: number;
  /** Day of the last rent visit about it. */
  seen: number;
  kind?: 'gripe';
  /** Days of grace; absent: the usual grace. */
  grace?: number;
}

export interface LeaseBook {
  /** Day each place was taken. */
  from: Record<Place, number>;
  debts: LeaseDebt[];
  /** Rent payments made. */
  paid: number;
  /** Places queued for towing. */
  tows: Place[];
  /** The landlords' mood, by place. */
  good: Record<Place, LandlordMood>;
}

export type LeaseAnswer = 'pay' | 'ext3' | 'ext5' | 'none';

export interface LeaseVisit {
  place: Place;
  /** The month of the debt the landlord came for. */
  month: number;
  pid: number;
  sub: number;
  st: number;
  answer: LeaseAnswer | null;
  ok: boolean;
  /** The side of the hero the landlord came from and leaves to. */
  side: -1 | 1;
}

export type TowPhase = 'come' | 'notice' | 'haul' | 'lift' | 'leave';

export interface TowScene {
  place: Place;
  slot: number;
  phase: TowPhase;
  t: number;
  truck: number | null;
  crew: number[];
  owner: number;
  /** Pieces still to haul. */
  items: number;
  /** Counter x. */
  cx: number;
  stock: number;
  stockCost: number;
  /** The debt that brought the truck was a landlord's compensation. */
  gripe: boolean;
  /** Seconds the truck has looked for a place to park. */
  wait: number;
}

declare module '../../Sim' {
  interface Sim {
    leases: LeaseBook;
    leaseVisit: LeaseVisit | null;
    /** The rent card should be shown. */
    leaseAsk: boolean;
    tow: TowScene | null;
    /** The rent card found no visit or no debt to show: there is nothing left to ask. */
    dropLeaseAsk(): void;
  }
  namespace Sim {
    /** Days of a rent period. */
    const LEASE_DAYS: number;
    /** Days of grace of an unpaid rent. */
    const LEASE_GRACE: number;
    /** Rent of a lot per period by tier 1..4 (index 0 unused). */
    const LEASE_BASE: readonly number[];
    /** Rent of the ticket stand per period by ticket level 0..3. */
    const LEASE_BOOTH: readonly number[];
  }
}

simStatics({
  LEASE_DAYS: 30,
  LEASE_GRACE: 5,
  LEASE_BASE: Object.freeze([0, 1200, 2400, 9000, 24000]),
  LEASE_BOOTH: Object.freeze([600, 1500, 4500, 12000]),
});

simFields(() => ({
  leases: { from: {}, debts: [], paid: 0, tows: [], good: {} },
  leaseVisit: null,
  leaseAsk: false,
  tow: null,
}));

simMethods({
  dropLeaseAsk(): void {
    this.leaseAsk = false;
  },
});
export { SETTLED_BASE } from './payLease';
export { lotRent, placeOfSlot, slotOfPlace } from './rent';
export { leaseTexts } from './texts';
export {
  callTruck,
  castPerson,
  castVisitor,
  dismissActor,
  dismissCast,
  driveOff,
  endTalk,
  face,
  hammer,
  holdTalkStage,
  LEAVE_LIMIT,
  liveTruck,
  nextBeat,
  openForVisits,
  passes,
  popOver,
  pose,
  randomSide,
  residentLook,
  speakText,
  tailOf,
  talkSpot,
  visitHours,
  walkOff,
  walkUp,
} from './visitScene';
export { cancelLotOrders } from './cancelLotOrders';
