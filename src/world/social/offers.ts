// Neighbour offers: once a day at most a trusted neighbour comes with a
// business offer; the card's answers, what an accepted offer does, its
// effects over the following days, and the social life's day hooks.

import { callName } from '../../content';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import { pick } from '../core/pick';
import { RECEIVABLES } from './loans';
import { neighbourOffers, offerDef, type OfferDeal, type OfferDef } from './neighbourOffers/offerTable';
import { offerTexts as T } from './neighbourOffers/texts';
import './neighbourOffers/offerVisit';
import { nextPhase } from '../core/nextPhase';
import { openForVisits } from '../business/leases';
import { streetHeld } from './visits/streetHeld';

/** An accepted offer's effect: its value, through day `until`; `done` the day a group's customers came. */
export interface OfferEffect {
  until: number;
  v: number;
  done?: number;
}

export interface OffersState {
  /** The hour today's visit is due, −1 for none. */
  at: number;
  /** Today's offer. */
  id: string;
  /** Offers accepted. */
  deals: number;
  /** The first day each offer may come again. */
  next: Record<string, number>;
  fx: Record<string, OfferEffect>;
}

export interface OfferVisit {
  id: string;
  rid: number;
  personId: number;
  phase: 'coming' | 'call' | 'talk' | 'offer' | 'handshake' | 'give' | 'leaving';
  t: number;
  age: number;
  meetX: number;
  meetY: number;
  exitX: number;
}

/** The offer of the visit now on, as its card shows it. */
export interface OfferNow {
  def: OfferDef;
  rid: number;
  deal: OfferDeal;
}

declare module '../Sim' {
  interface Sim {
    offers: OffersState;
    offerVisit: OfferVisit | null;
    offerCard: boolean;
    offerT: number;
    updateOffers(dt: number): void;
    /** The value of an active offer effect, 0 when none. */
    fxOn(kind: string): number;
    /** Picks today's offer and its hour, from day 2 on. */
    planOffer(): void;
    /** Brings that neighbour to the stall with that offer; whether the visit started. */
    startOfferVisit(id: string, rid: number): boolean;
    offerNow(): OfferNow | null;
    /** Null when taken, else why not. */
    acceptOffer(): string | null;
    skipOffer(): void;
    /** Does what the accepted offer says; the text the player is told. */
    applyOffer(def: OfferDef, rid: number): string;
    /** The offers' effects over the day, every 3 s. */
    tickOfferFx(dt: number): void;
  }
}

const FIRST_DAY = 2;
const FIRST_HOUR = 9;
const HOURS_SPAN = 8;
const RETRY_HOURS = 0.5;
const LAST_TRY = 19;
const DECLINE_DAYS = 2;
/** An offer that never comes again. */
export const NEVER = 1e9;
const FX_EVERY = 3;
const SWEEP_REACH = 360;
const GROUP_FROM = 17.5;
const VISITOR_HELP = 10;

simFields(() => ({
  offers: { at: -1, id: '', deals: 0, next: {}, fx: {} },
  offerVisit: null,
  offerCard: false,
  offerT: FX_EVERY,
}));

function visitorName(sim: Sim, rid: number): string {
  const r = sim.resident(rid);
  return r ? callName(r) : T.someone;
}

/** Whether another scene keeps today's offer waiting. */
function streetBusy(sim: Sim): boolean {
  return !openForVisits(sim) || streetHeld(sim) || Boolean(sim.angelVisit || sim.ev);
}

function startDue(sim: Sim): void {
  const o = sim.offers;
  if (o.at < 0 || sim.hour < o.at || streetBusy(sim)) return;
  const def = offerDef(o.id);
  const rid = def?.who(sim) ?? null;
  const started = rid !== null && sim.startOfferVisit(o.id, rid);
  o.at = started || sim.hour > LAST_TRY ? -1 : sim.hour + RETRY_HOURS;
}

/** Spawns the group's customers in turn over the stalls serving with stock. */
function groupGuests(sim: Sim, n: number): number {
  const stalls = sim.ownedSlots.filter((slot) => sim.slotServing(slot.index) && slot.stock > 0);
  let came = 0;
  for (let i = 0; i < n && stalls.length > 0; i++) {
    const p = sim.spawnStallCustomer(stalls[i % stalls.length], true);
    if (!p) continue;
    sim.socialGuests.add(p.id);
    came++;
  }
  return came;
}

function sweepAround(sim: Sim): void {
  const counters = sim.ownedSlots.map((slot) => sim.counterX(slot));
  sim.litter = sim.litter.filter((l) => l.claimed || counters.every((cx) => Math.abs(l.x - cx) > SWEEP_REACH));
}

simMethods({
  fxOn(kind: string): number {
    const fx = this.offers.fx[kind];
    return fx && this.day <= fx.until ? fx.v : 0;
  },

  planOffer(): void {
    const o = this.offers;
    o.at = -1;
    if (this.day < FIRST_DAY) return;
    const candidates = neighbourOffers.filter((def) => (o.next[def.id] ?? 0) <= this.day && def.who(this) !== null);
    if (candidates.length === 0) return;
    o.id = pick(this, candidates).id;
    o.at = FIRST_HOUR + HOURS_SPAN * this.rand();
  },

  updateOffers(dt: number): void {
    this.tickOfferFx(dt);
    if (!this.offerVisit) startDue(this);
    else this.stepOfferVisit(dt);
  },

  offerNow(): OfferNow | null {
    const visit = this.offerVisit;
    const def = visit && offerDef(visit.id);
    if (!visit || !def) return null;
    return { def, rid: visit.rid, deal: def.deal(this, visit.rid) };
  },

  acceptOffer(): string | null {
    const visit = this.offerVisit;
    const def = visit && offerDef(visit.id);
    if (!visit || !def || visit.phase !== 'offer') return T.noTurn;
    const cost = def.deal(this, visit.rid).cost ?? 0;
    if (cost > this.coins) return T.needCash(cost);
    this.offerCard = false;
    nextPhase(visit, 'handshake');
    return null;
  },

  skipOffer(): void {
    const visit = this.offerVisit;
    const def = visit && offerDef(visit.id);
    if (!visit || !def || visit.phase !== 'offer') return;
    this.offerCard = false;
    this.offers.next[def.id] = this.day + DECLINE_DAYS;
    const p = this.personById(visit.personId);
    if (p) this.offerSay(p, pick(this, def.skip));
    this.talk(this.hero, 'hero.visit.skip', 1, 2.2);
    this.leaveOfferVisit();
  },

  applyOffer(def: OfferDef, rid: number): string {
    const deal = def.deal(this, rid);
    const cost = deal.cost ?? 0;
    if (cost > this.coins) return '';
    const name = visitorName(this, rid);
    const days = deal.days ?? 1;
    const fx = def.fx(this, rid);
    if (fx.kind === 'rent' && cost > 0) {
      this.spend('rentInvest', T.rentBooking(name), cost, { account: '228' });
      this.rentShare += fx.v;
    } else if (fx.kind === 'lend' && cost > 0) {
      this.spend('loanOut', T.lendBooking(name), cost, { account: RECEIVABLES });
      this.loans.push({ due: this.day + days, amount: fx.v, principal: cost, text: T.lendBack(name) });
    } else if (fx.kind === 'raid') {
      this.planRaidQuiet = Math.max(this.planRaidQuiet, this.day + fx.v - 1);
      if (this.raidPlan?.day === this.day && !this.raid) this.raidPlan = null;
    } else {
      this.offers.fx[fx.kind] = { until: this.day + days - 1, v: fx.v };
    }
    this.soc.gain(rid, 'help', VISITOR_HELP, this.day);
    this.offers.deals++;
    this.offers.next[def.id] = def.again === 0 ? NEVER : this.day + def.again;
    return `${name}: ${deal.gain}`;
  },

  tickOfferFx(dt: number): void {
    this.offerT -= dt;
    if (this.offerT > 0) return;
    this.offerT = FX_EVERY;
    if (this.phase !== 'open' || this.demo || this.intro) return;
    if (this.fxOn('sweep') > 0) sweepAround(this);
    const group = this.offers.fx.group;
    if (this.fxOn('group') > 0 && group.done !== this.day && this.hour >= GROUP_FROM) {
      group.done = this.day;
      const came = groupGuests(this, group.v);
      if (came > 0) this.emit('game', 'secretDone', 'offer', { story: 'offer', text: T.groupCame(came) });
    }
  },

  storyDayStart(): void {
    if (this.rentShare > 0) this.socialGain('rent', this.rentShare);
    this.socialGuests.clear();
    this.storyVisit = null;
    const sweep = this.fxOn('sweep');
    if (sweep > 0) for (const slot of this.ownedSlots) this.reputation.set(slot.index, this.rep(slot.index) + sweep);
    this.planOffer();
  },

  storyDayEnd(): void {
    const cut = this.fxOn('wage');
    if (cut > 0 && this.wageAccrued > 0) {
      const saved = Math.round(this.wageAccrued * cut);
      this.wageAccrued -= saved;
      for (const stats of Object.values(this.today.bySlot)) if (stats.wage) stats.wage *= 1 - cut;
      for (const stats of Object.values(this.today.goods)) if (stats.wage) stats.wage *= 1 - cut;
      this.socialGain('save', saved);
    }
    this.emit('game', 'storyMoney', this.day, { amount: this.socialTotal(), ...this.today.social });
  },
});
