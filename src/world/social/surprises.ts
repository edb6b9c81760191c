// Life requests and surprise visits: up to three times a day an acquaintance
// brings a piece of life to the stall, a card offers the answers, and the
// answer moves the visitor, the family or the player's best acquaintances.
// Repayment visits bring lent money back the same way.

import { callName } from '../../content';
import { formatK } from '../../shared';
import { capitalise } from '../talk/fillLine';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import { pick } from '../core/pick';
import { castPerson, residentLook } from '../business/leases';
import { RECEIVABLES, type Repayment } from './loans';
import { lifeRequest, type LifeRequest, type RequestAnswer } from './visits/lifeRequests';
import { surpriseTexts as T, loanTexts } from './visits/texts';
import { pickSurprise, type SurprisePick } from './visits/pickSurprise';
import { nextPhase } from '../core/nextPhase';

/** A surprise visit: a life request (or a repayment) brought to the stall. */
export interface SurpriseVisit {
  /** The request's id. */
  def: string;
  rid: number;
  pid: number;
  phase: 'coming' | 'talk' | 'ask' | 'give' | 'react' | 'leaving';
  t: number;
  age: number;
  amount: number;
  /** The visitor's line, the hero's reply, the visitor's line. */
  lines: [string, string, string];
  repay?: { amount: number; principal: number; text: string };
  /** The answer chosen. */
  pick?: string;
  /** Money handed over. */
  money?: number;
  exitX: number;
}

export interface SurpriseCard {
  title: string;
  rid: number;
  amount: number;
  opts: Array<{ id: string; label: string; detail: string; need: number }>;
}

declare module '../Sim' {
  interface Sim {
    surpriseAt: number[];
    surpriseVisit: SurpriseVisit | null;
    surpriseCard: boolean;
    /** Residents treated as the player's guests today. */
    socialGuests: Set<number>;
    updateSurprises(dt: number): void;
    /** Today's visiting hours, planned at the day's start. */
    planSurprises(): void;
    /** The richer the player, the bigger the amounts: 0.6 to 5. */
    surpriseScale(): number;
    pickSurprise(): SurprisePick | null;
    /** Starts a visit of that request by that resident, or a picked one; whether it started. */
    startSurprise(requestId?: string, rid?: number): boolean;
    /** The card while the visit waits for its answer. */
    surpriseNow(): SurpriseCard | null;
    /** The answers of the request behind the visit now on. */
    surpriseAnswers(): readonly RequestAnswer[] | null;
    /** Null when the answer is taken, else why not. */
    chooseSurprise(answerId: string): string | null;
  }
}

const FIRST_HOUR = 9;
const HOURS_SPAN = 10;
const ONE_VISIT_CHANCE = 0.7;
const SECOND_VISIT_CASH = 8000;
const THIRD_VISIT_CASH = 30000;
const SCALE_FLOOR = 0.6;
const SCALE_CEIL = 5;
const SCALE_CASH = 6000;
const MIN_AMOUNT = 20;
/** Past this x (beyond the crossroads) a visitor may come from either side. */
const RIGHT_ONLY_REACH = 900;
const MIN_ENTRY_X = 80;
const VISITOR_PANTS = 0x3c3a38;
const VISITOR_TOPS = ['shirt', 'polo', 'tee'] as const;
export const SURPRISE_CAST = 'surprise';

simFields(() => ({ surpriseAt: [], surpriseVisit: null, surpriseCard: false, socialGuests: new Set<number>() }));

/** The money an answer hands over: its cost share, else its loan share, of the amount. */
export function answerNeed(answer: RequestAnswer, amount: number): number {
  return Math.round(amount * (answer.cost ?? answer.loan?.back ?? 0));
}

function visitTitle(sim: Sim, def: LifeRequest, rid: number): string {
  const r = sim.resident(rid);
  return capitalise(def.title.replaceAll('{n}', r ? callName(r) : ''));
}

function spawnVisitor(sim: Sim, rid: number): number | null {
  const r = sim.resident(rid);
  if (!r) return null;
  const hero = sim.hero;
  const side: -1 | 1 = hero.x < sim.config.crossWidth + RIGHT_ONLY_REACH || sim.rand() < 0.5 ? 1 : -1;
  const look = residentLook(r, { pants: VISITOR_PANTS, top: pick(sim, VISITOR_TOPS) });
  const x = Math.max(MIN_ENTRY_X, sim.offscreenX(side, hero.x));
  const p = castPerson(sim, { look, name: r.name, x, y: sim.config.walkY, dir: side > 0 ? -1 : 1, cast: SURPRISE_CAST, rid });
  return p.id;
}

function pay(sim: Sim, visit: SurpriseVisit, def: LifeRequest, answer: RequestAnswer, a: number): void {
  const r = sim.resident(visit.rid);
  const name = r ? callName(r) : '';
  if (answer.cost !== undefined) {
    sim.spend('social', T.socialBooking(visitTitle(sim, def, visit.rid), answer.label), a);
  } else if (answer.loan) {
    sim.spend('loanOut', T.loanBooking(answer.label, name), a, { account: RECEIVABLES });
    sim.loans.push({
      due: sim.day + answer.loan.days,
      amount: a,
      principal: a,
      text: loanTexts.borrowed(capitalise(name)),
      risk: answer.loan.risk,
      rid: visit.rid,
    });
  }
  visit.money = a;
}

/** The answer's moves of standing: the visitor, the family's grown-ups, the best acquaintances. */
function moveStanding(sim: Sim, rid: number, answer: RequestAnswer): void {
  const move = (id: number, value: number) => {
    if (value > 0) sim.soc.gain(id, 'favor', value, sim.day);
    else if (value < 0) sim.soc.hurt(id, -value, sim.day);
  };
  move(rid, answer.gain);
  if (answer.fam) {
    for (const member of sim.familyOf(rid)) {
      if (member.age !== 'kid' && sim.soc.get(member.id)) move(member.id, answer.fam);
    }
  }
  if (answer.crowd) {
    const crowd = sim.soc.acquaintances().filter((id) => id !== rid).slice(0, 6);
    for (const id of crowd) move(id, answer.crowd);
  }
}

simMethods({
  planSurprises(): void {
    this.surpriseAt = [];
    if (this.prologue || this.demo) return;
    const n = (this.rand() < ONE_VISIT_CHANCE ? 1 : 0) + (this.coins > SECOND_VISIT_CASH ? 1 : 0) + (this.coins > THIRD_VISIT_CASH ? 1 : 0);
    for (let i = 0; i < n; i++) this.surpriseAt.push(FIRST_HOUR + HOURS_SPAN * this.rand());
    this.surpriseAt.sort((a, b) => a - b);
  },

  surpriseScale(): number {
    return Math.min(SCALE_CEIL, Math.max(SCALE_FLOOR, SCALE_FLOOR + this.coins / SCALE_CASH));
  },

  pickSurprise(): SurprisePick | null {
    return pickSurprise(this);
  },

  startSurprise(requestId?: string, rid?: number): boolean {
    if (this.surpriseVisit) return false;
    let def: LifeRequest | undefined;
    let who: number | undefined;
    if (requestId !== undefined) {
      def = lifeRequest(requestId);
      who = rid;
    } else {
      const pick = this.pickSurprise();
      def = pick?.def;
      who = pick?.rid;
    }
    if (!def || who === undefined || !this.resident(who)) return false;
    const pid = spawnVisitor(this, who);
    if (pid === null) return false;
    const amount = Math.max(MIN_AMOUNT, Math.round((def.base * this.surpriseScale()) / 10) * 10);
    const lines: [string, string, string] = [pick(this, def.say[0]), pick(this, def.hero), pick(this, def.say[1])];
    this.surpriseVisit = { def: def.id, rid: who, pid, phase: 'coming', t: 0, age: 0, amount, lines, exitX: 0 };
    return true;
  },

  surpriseNow(): SurpriseCard | null {
    const visit = this.surpriseVisit;
    const def = visit && lifeRequest(visit.def);
    if (!visit || !def || visit.phase !== 'ask') return null;
    return {
      title: visitTitle(this, def, visit.rid),
      rid: visit.rid,
      amount: visit.amount,
      opts: def.opts.map((o) => {
        const need = answerNeed(o, visit.amount);
        return { id: o.id, label: o.label, detail: o.detail.replaceAll('{a}', formatK(need)), need };
      }),
    };
  },

  surpriseAnswers(): readonly RequestAnswer[] | null {
    const visit = this.surpriseVisit;
    return (visit && !visit.repay && lifeRequest(visit.def)?.opts) || null;
  },

  chooseSurprise(answerId: string): string | null {
    const visit = this.surpriseVisit;
    const def = visit && lifeRequest(visit.def);
    if (!visit || !def || visit.phase !== 'ask') return T.noTurn;
    const answer = def.opts.find((o) => o.id === answerId);
    if (!answer) return T.strange;
    const a = answerNeed(answer, visit.amount);
    if (a > 0 && this.coins < a) return T.short(a);
    if (a > 0) pay(this, visit, def, answer, a);
    moveStanding(this, visit.rid, answer);
    this.surpriseCard = false;
    visit.pick = answer.id;
    nextPhase(visit, a > 0 ? 'give' : 'react');
    this.markNews('people', [visit.rid]);
    return null;
  },
});

/** A queued repayment becomes a visit by its borrower; without one, the money comes in at once. */
export function startRepayment(sim: Sim, entry: Repayment): void {
  if (!sim.startSurprise('muon', entry.rid)) {
    sim.repayQueue.splice(sim.repayQueue.indexOf(entry), 1);
    sim.bookRepayment(entry.text, entry.amount, entry.principal);
    return;
  }
  const visit = sim.surpriseVisit!;
  visit.repay = { amount: entry.amount, principal: entry.principal, text: entry.text };
  const R = T.repay;
  visit.lines = [pick(sim, R.say1), pick(sim, R.hero), pick(sim, R.say2)];
}

