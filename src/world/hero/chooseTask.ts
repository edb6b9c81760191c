// The hero's choice of what to do next: a delivery to take, tickets to
// order or to fetch from the cabinet, then the most urgent of the lots'
// builds, tables, customers and the waving buyers, the nearer first on a
// tie of urgency; else back home.

import { agentCreditCap, hypot } from '../../shared';
import { goodsCatalog } from '../../content';
import type { GoodsDef } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { HeroTask, Person, Slot } from '../records';
import { heroTexts } from './texts';

declare module '../records' {
  interface TaskKinds {
    refill: true;
    stall: true;
    table: true;
    home: true;
    call: true;
    trip: true;
  }
}

declare module '../Sim' {
  interface Sim {
    /** The most urgent task for the hero now, or null for none. */
    chooseTask(): HeroTask | null;
  }
}

/** Fewer tickets than this on credit cannot make an order. */
const MIN_CREDIT = 5;
const CREDIT_NOTICE_SECS = 3;
/** 2400 px of walking cost one point of urgency. */
const DISTANCE_COST = 2400;
/** Build phases in which a hand can help. */
const HELPED_PHASES: ReadonlySet<string> = new Set(['covered', 'unveil', 'sweep', 'chairs']);
/** A staffed lot waits this long for its own staff to set the tables out. */
const STAFF_TABLE_WAIT = 12;
const HOME_NEAR = 8;

interface Choice {
  task: HeroTask;
  score: number;
}

export function impatience(p: Person): number {
  return p.patienceMax > 0 ? 1 - p.patience / p.patienceMax : 0;
}

function waving(p: Person, goodsId: string): boolean {
  return p.kind === 'goods' && p.goodsId === goodsId && p.state === 'waving';
}

function unlockedGoods(sim: Sim): GoodsDef[] {
  return goodsCatalog.list().filter((g) => sim.unlocked(g));
}

function firstWorkerFree(sim: Sim, slot: Slot): boolean {
  const first = sim.workers.find((w) => w.slot === slot.index);
  return slot.staff === 0 || !first || first.shift !== 'working' || Boolean(first.brk);
}

/** The tickets of one kind are out of reach: none left, none coming, no credit for more. */
function outOfReach(sim: Sim, goods: GoodsDef): boolean {
  return (
    sim.totalStock(goods.id) === 0 &&
    !sim.pending.some((o) => o.goodsId === goods.id) &&
    sim.creditQty(goods) < MIN_CREDIT
  );
}

/** Deliveries, orders and refills come before everything else. */
function pressingTask(sim: Sim, unlocked: readonly GoodsDef[]): HeroTask | null {
  const supplier = sim.people.find(
    (p) => p.kind === 'supplier' && p.state === 'delivering' && !sim.workers.some((w) => w.task?.personId === p.id),
  );
  if (supplier) return { kind: 'receive', personId: supplier.id };
  const summary = sim.phase === 'summary';
  for (const goods of unlocked) {
    if (!outOfReach(sim, goods)) sim.reorderBlocked = false;
    else if (!sim.reorderBlocked && !summary) {
      sim.say(heroTexts.creditUsedUp(agentCreditCap), CREDIT_NOTICE_SECS);
      sim.reorderBlocked = true;
    }
    if (!summary && sim.needsReorder(goods)) return { kind: 'call', goodsId: goods.id };
    const hand = sim.hero.carried.get(goods.id) ?? 0;
    if (hand === 0 && (sim.stock.get(goods.id) ?? 0) > 0 && sim.people.some((p) => waving(p, goods.id))) {
      return { kind: 'refill', goodsId: goods.id };
    }
  }
  return null;
}

function lotChoices(sim: Sim, slot: Slot, add: (task: HeroTask, base: number, x: number) => void): void {
  const x = sim.counterX(slot);
  const build = slot.setup;
  if (build && HELPED_PHASES.has(build.phase) && firstWorkerFree(sim, slot)) {
    if (!build.porters.some((id) => sim.personLive(id))) add({ kind: 'setup', slot: slot.index }, 0.5, x);
  }
  const tables = sim.tableCount(slot);
  const staffWaits = slot.staff > 0 && (slot.tableWait ?? 0) < STAFF_TABLE_WAIT;
  if (sim.phase === 'open' && !sim.raid && !build && slot.tablesOut < tables && !staffWaits) {
    add({ kind: 'table', slot: slot.index }, 0.75, x);
  }
  const staffAtWork = sim.workers.some((w) => w.slot === slot.index && w.shift === 'working');
  const hauled = sim.raid?.slots.includes(slot.index) ?? false;
  if (slot.tablesOut > tables && !staffAtWork && !hauled) add({ kind: 'table', slot: slot.index, in: true }, 0.95, x);

  if (sim.slotManned(slot.index) || (slot.stock <= 0 && !slot.station.dishId)) return;
  // Math.max folded one value at a time gives what it gives over the whole list.
  let waiting = false;
  let urgency = -Infinity;
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    if (p.kind === 'stall' && p.slotIndex === slot.index && (p.state === 'ordered' || p.state === 'served')) {
      waiting = true;
      urgency = Math.max(urgency, impatience(p));
    }
  }
  if (!waiting) return;
  add({ kind: 'stall', slot: slot.index }, 0.45 + urgency + (sim.hero.atSlot === slot.index ? 0.25 : 0), x);
}

function bestChoice(sim: Sim): HeroTask | null {
  let best: Choice | null = null;
  const add = (task: HeroTask, base: number, x: number) => {
    const score = base - Math.abs(x - sim.hero.x) / DISTANCE_COST;
    if (!best || score > best.score) best = { task, score };
  };
  // The hero chooses every step: the lists by index and the hand by a callback,
  // so that no iterator is made while the code is cold.
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) lotChoices(sim, owned[i], add);
  const people = sim.people;
  sim.hero.carried.forEach((held, goodsId) => {
    if (held <= 0) return;
    for (let i = 0; i < people.length; i++) {
      const buyer = people[i];
      if (waving(buyer, goodsId)) add({ kind: 'sell', personId: buyer.id }, 0.35 + impatience(buyer), buyer.x);
    }
  });
  return (best as Choice | null)?.task ?? null;
}

simMethods({
  chooseTask(): HeroTask | null {
    // Nothing in the choice changes which goods are unlocked, so one list serves it throughout.
    const goods = unlockedGoods(this);
    const pressing = pressingTask(this, goods);
    if (pressing) return pressing;
    const best = bestChoice(this);
    if (best) return best;

    for (const g of goods) {
      const held = this.hero.carried.get(g.id) ?? 0;
      if (held < this.levelOf(g).carry / 2 && (this.stock.get(g.id) ?? 0) > 0) return { kind: 'refill', goodsId: g.id };
    }
    const lot = this.hero.atSlot === null ? undefined : this.slots[this.hero.atSlot];
    if (lot && lot.staff === 0 && goods.every((g) => (this.goodsStaff[g.id] ?? 0) > 0)) return null;
    const home = this.homeSpot();
    return hypot(this.hero.x - home.x, this.hero.y - home.y) > HOME_NEAR ? { kind: 'home' } : null;
  },
});
