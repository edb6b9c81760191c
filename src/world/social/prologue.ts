// The prologue of a first game: for two days the hero makes one of the six
// classic blunders of a small business, announcing each bad idea, and every
// money decision waits for the player's confirmation. At noon of day 2 the
// creditors take the till and the boot shows the lesson.

import { goodsCatalog } from '../../content';
import { formatK } from '../../shared';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import { accountBalance } from '../business/books';
import { bankruptcyLessons, type BankruptcyBeat, type BankruptcyLesson } from '../business/liquidation/bankruptcyLessons';
import { speak } from '../talk/speak';
import { passes } from '../business/leases';
import { prologueTexts as T } from './visits/texts';

/** A running prologue: its variant, the beats played, and the money it cost. */
export interface Prologue {
  id: string;
  fired: number;
  collapsed: boolean;
  /** Owed because of the prologue (k). */
  debt: number;
  /** Spent by its decisions (k). */
  spent: number;
}

declare module '../Sim' {
  interface Sim {
    /** Non-null while the prologue runs. */
    prologue: Prologue | null;
    /** Seconds since the collapse. */
    proT: number;
    /** The beat waiting for an answer, and the seconds it has waited. */
    proAsk: { i: number; t: number } | null;
    proTold: boolean;
    bankruptShown: boolean;
    startPrologue(): void;
    /** The running variant (the first when its id is unknown), or null. */
    prologueVariant(): BankruptcyLesson | null;
    /** The player's answer to the decision notice; either answer carries it out. */
    confirmProBeat(reluctant?: boolean): void;
    heroLine(text: string, mood: string, secs?: number): void;
    applyProBeat(beat: BankruptcyBeat): void;
    updatePrologue(dt: number): void;
  }
}

const LOANS = '3388';
const LOSS = '811';
const ASK_LIMIT = 20;
const ASK_SAYS = 4;
const LINE_SAYS = 3.2;
const ANSWER_SAYS = 2.6;
const COLLAPSE_DAY = 2;
const COLLAPSE_HOUR = 12;
const COLLAPSE_LINES = [0.4, 3.8] as const;
const COLLAPSE_SAYS = 3.4;
const MURMUR_AT = 4.2;
const MURMUR_REACH = 500;
const MURMURS = 2;
const END_AT = 7.6;
const BILL_RISE = 200;

simFields(() => ({ prologue: null, proT: 0, proAsk: null, proTold: false, bankruptShown: false }));

function due(sim: Sim, beat: BankruptcyBeat): boolean {
  return sim.day > beat.day || (sim.day === beat.day && sim.hour >= beat.hour);
}

function isDecision(beat: BankruptcyBeat): boolean {
  return beat.tickets !== undefined || beat.cash !== undefined || beat.debt !== undefined || beat.cost !== undefined;
}

function loansOwed(sim: Sim): number {
  return accountBalance(sim.books, LOANS);
}

function collapsedStep(sim: Sim, variant: BankruptcyLesson, p: Prologue, dt: number): void {
  sim.proT += dt;
  const t = sim.proT;
  if (passes(t, dt, COLLAPSE_LINES[0])) sim.heroLine(variant.collapse[0], 'sad', COLLAPSE_SAYS);
  if (passes(t, dt, COLLAPSE_LINES[1])) sim.heroLine(variant.collapse[1] ?? variant.collapse[0], 'sad', COLLAPSE_SAYS);
  if (passes(t, dt, MURMUR_AT)) {
    const near = sim.people.filter((q) => q.state !== 'gone' && q.kind !== 'animal' && !q.say && Math.abs(q.x - sim.hero.x) <= MURMUR_REACH);
    for (const q of near.slice(0, MURMURS)) sim.talk(q, 'buyer.wait', 1, 2.4);
  }
  if (passes(t, dt, END_AT)) {
    // What the books owe when the story ends: the prologue's own count of its debts misses
    // what the player paid back through the debt card, and would show more than is owed.
    const debt = Math.round(loansOwed(sim) + sim.agentDebt);
    sim.emit('game', 'prologueEnd', 0, { id: p.id, debt, spent: Math.round(p.spent) });
  }
}

/** The creditors take the till: the loans first, then the agent, then what is left as penalties. */
function collapse(sim: Sim, p: Prologue): void {
  p.collapsed = true;
  sim.proT = 0;
  const toLoans = Math.min(Math.floor(sim.coins), Math.max(0, Math.ceil(loansOwed(sim))));
  sim.spend('prologue.pay', T.creditors, toLoans, { account: LOANS });
  if (toLoans > 0) p.debt = Math.max(0, p.debt - toLoans);
  if (sim.coins >= 1 && sim.agentDebt > 0) p.debt = Math.max(0, p.debt - sim.payAgent(Math.floor(sim.coins)));
  sim.spend('prologue', T.seized, Math.floor(sim.coins));
}

function openStep(sim: Sim, variant: BankruptcyLesson, p: Prologue, dt: number): void {
  if (!sim.proTold) {
    sim.proTold = true;
    sim.emit('game', 'proStart', 0, { id: p.id });
  }
  if (sim.proAsk) {
    sim.proAsk.t += dt;
    if (sim.proAsk.t > ASK_LIMIT) sim.confirmProBeat(false);
    return;
  }
  while (p.fired < variant.beats.length) {
    const i = p.fired;
    const beat = variant.beats[i];
    if (!due(sim, beat)) break;
    if (isDecision(beat)) {
      sim.heroLine(beat.say, beat.mood, ASK_SAYS);
      sim.proAsk = { i, t: 0 };
      sim.emit('game', 'proAsk', i, {
        say: beat.say,
        note: beat.note ?? '',
        cash: beat.cash ?? 0,
        debt: beat.debt ?? 0,
        cost: beat.cost ?? 0,
        tickets: beat.tickets ?? 0,
        day: beat.day,
        hour: beat.hour,
      });
      return;
    }
    p.fired++;
    sim.heroLine(beat.say, beat.mood, LINE_SAYS);
  }
  if (sim.day > COLLAPSE_DAY || (sim.day === COLLAPSE_DAY && sim.hour >= COLLAPSE_HOUR)) collapse(sim, p);
}

function billTickets(sim: Sim, p: Prologue, tickets: number, note: string): void {
  const goods = goodsCatalog.list()[0];
  const price = sim.levelOf(goods).buyPrice;
  const cost = Math.round(tickets * price);
  sim.stock.set(goods.id, (sim.stock.get(goods.id) ?? 0) + tickets);
  sim.goodsStats(goods.id).cost += cost;
  sim.owe('agentDebt', 'veso.bill', T.ticketBill(note, price), cost, { qty: tickets });
  p.debt += cost;
  sim.emit('goods', 'billed', 'veso', {
    kind: 'veso',
    cost,
    debt: Math.ceil(sim.agentDebt),
    x: sim.config.standX,
    y: sim.config.parkY - BILL_RISE,
  });
}

simMethods({
  startPrologue(): void {
    const variant = bankruptcyLessons[Math.floor(this.rand() * bankruptcyLessons.length)];
    this.prologue = { id: variant.id, fired: 0, collapsed: false, debt: 0, spent: 0 };
    this.proAsk = null;
    this.proT = 0;
  },

  prologueVariant(): BankruptcyLesson | null {
    const p = this.prologue;
    if (!p) return null;
    return bankruptcyLessons.find((v) => v.id === p.id) ?? bankruptcyLessons[0];
  },

  confirmProBeat(reluctant = false): void {
    const ask = this.proAsk;
    const variant = this.prologueVariant();
    if (!ask || !variant || !this.prologue) return;
    this.proAsk = null;
    this.heroLine(reluctant ? T.reluctant : T.eager, reluctant ? 'calm' : 'laugh', ANSWER_SAYS);
    const beat = variant.beats[ask.i];
    if (beat) this.applyProBeat(beat);
    this.prologue.fired = Math.max(this.prologue.fired, ask.i + 1);
  },

  heroLine(text: string, mood: string, secs = LINE_SAYS): void {
    speak(this.hero, text, `pro.${mood}`, secs);
  },

  applyProBeat(beat: BankruptcyBeat): void {
    const p = this.prologue;
    if (!p) return;
    const note = beat.note ?? '';
    if (beat.tickets) billTickets(this, p, beat.tickets, note);
    const cash = beat.cash ?? 0;
    if (cash > 0) this.receive('prologue.loan', note, cash, { account: LOANS });
    if (beat.debt) {
      const interest = cash > 0 ? Math.max(0, beat.debt - cash) : beat.debt;
      this.adjust(LOSS, LOANS, 'prologue.debt', cash > 0 ? T.interest(note) : note, interest);
      p.debt += beat.debt;
    }
    if (beat.cost) {
      const paid = Math.min(Math.max(0, Math.floor(this.coins)), beat.cost);
      this.spend('prologue', note, paid);
      this.adjust(LOSS, LOANS, 'prologue.debt', T.borrowed(note), beat.cost - paid);
      p.debt += beat.cost - paid;
      p.spent += beat.cost;
    }
    if (note) {
      const text = note + (beat.cost ? ` · −${formatK(beat.cost)}` : '') + (beat.debt ? ` · nợ +${formatK(beat.debt)}` : '');
      this.emit('game', 'secretDone', 0, { story: 'prologue', text });
    }
  },

  updatePrologue(dt: number): void {
    const p = this.prologue;
    const variant = this.prologueVariant();
    if (!p || !variant || this.intro || this.demo) return;
    if (p.collapsed) collapsedStep(this, variant, p, dt);
    else if (this.phase === 'open') openStep(this, variant, p, dt);
  },

  heroPrologue(): boolean {
    if (!this.prologue?.collapsed) return false;
    const hero = this.hero;
    hero.task = null;
    hero.work = null;
    hero.atSlot = null;
    hero.pose = 'sit';
    return true;
  },
});
