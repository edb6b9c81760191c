// Carrying out a task: walking to its spot, then the short job done there.
// Each job is a work sequence of the serving steps' shape, so the views show
// its progress the same way as cooking.

import { goodsCatalog } from '../../content';
import type { Sim } from '../Sim';
import type { HeroTask, Person, ServeStepRun, WorkSeq } from '../records';
import { taskPerson } from './taskSpots';
import { heroTexts } from './texts';

const CALL_SAY_SECS = 1.8;
const ORDER_NOTE_SECS = 1.6;
const EMPTY_CABINET_SECS = 1.6;
const RECEIVED_SECS = 1.5;
const WALLET_CHANCE = 0.06;
const HAGGLE_CHANCE = 0.5;
const CALM_CHANCE = 0.7;

function oneStep(kind: string, label: string, time: number): WorkSeq {
  return { steps: [{ kind, label, time }], step: 0, t: 0 };
}

function finish(sim: Sim): void {
  sim.hero.task = null;
  sim.hero.work = null;
}

function face(sim: Sim, person: Person): void {
  sim.hero.dir = person.x >= sim.hero.x ? 1 : -1;
}

/** Runs the hero's work on; true once done. A job not yet begun begins first. */
function working(sim: Sim, dt: number, begin: () => WorkSeq): boolean {
  const hero = sim.hero;
  if (!hero.work) {
    hero.work = begin();
    return false;
  }
  return sim.advance(hero.work, dt);
}

function call(sim: Sim, task: HeroTask, dt: number): void {
  sim.hero.pose = 'phone';
  const done = working(sim, dt, () => {
    sim.say(heroTexts.callAgent, CALL_SAY_SECS);
    return oneStep('cash', heroTexts.callLabel, 1.6);
  });
  if (!done) return;
  const note = sim.orderGoods(task.goodsId!);
  if (note) sim.say(note, ORDER_NOTE_SECS);
  finish(sim);
}

function refill(sim: Sim, task: HeroTask, dt: number): void {
  const hero = sim.hero;
  hero.dir = -1;
  hero.pose = 'work';
  if (!working(sim, dt, () => oneStep('take', heroTexts.refillLabel, 1))) return;
  const id = task.goodsId!;
  const cabinet = sim.stock.get(id) ?? 0;
  if (cabinet <= 0) sim.say(heroTexts.cabinetEmpty, EMPTY_CABINET_SECS);
  else {
    const held = hero.carried.get(id) ?? 0;
    const taken = Math.max(0, Math.min(sim.levelOf(goodsCatalog.get(id)).carry - held, cabinet));
    hero.carried.set(id, held + taken);
    sim.stock.set(id, cabinet - taken);
  }
  finish(sim);
}

function receive(sim: Sim, supplier: Person, dt: number): void {
  face(sim, supplier);
  sim.hero.pose = 'receive';
  if (!working(sim, dt, () => oneStep('take', heroTexts.receiveLabel, 1.1))) return;
  const qty = supplier.qty;
  sim.receiveDelivery(supplier);
  sim.say(heroTexts.received(qty), RECEIVED_SECS);
  finish(sim);
}

/** The buyer's mood shows as the hero starts the sale. */
function openSale(sim: Sim, buyer: Person): WorkSeq {
  const goods = goodsCatalog.get(buyer.goodsId ?? goodsCatalog.list()[0].id);
  buyer.state = 'buying';
  if (sim.rand() < WALLET_CHANCE) sim.talk(buyer, 'buyer.wallet', 1, 2.4);
  else if (buyer.grumpy && sim.rand() < HAGGLE_CHANCE) {
    sim.talk(buyer, 'buyer.haggle', 1, 2.4);
    sim.talk(sim.hero, 'hero.haggle', 1, 2.4);
  } else if (buyer.complained) sim.talk(sim.hero, 'hero.calm', CALM_CHANCE);
  return { steps: goods.steps.map((s): ServeStepRun => ({ kind: s.kind, label: s.label, time: s.time })), step: 0, t: 0 };
}

function sell(sim: Sim, buyer: Person, dt: number): void {
  face(sim, buyer);
  sim.hero.pose = 'work';
  if (!working(sim, dt, () => openSale(sim, buyer))) return;
  sim.completeSale(buyer, true);
  finish(sim);
}

function serve(sim: Sim, slotIndex: number, dt: number): void {
  const hero = sim.hero;
  const slot = sim.slots[slotIndex];
  hero.atSlot = slotIndex;
  hero.dir = 1;
  hero.pose = 'work';
  hero.work = sim.serveStall(slot, dt, 1, true);
  if (hero.work) return;
  if (!sim.people.some((p) => p.kind === 'stall' && p.slotIndex === slotIndex && p.state === 'ordered')) finish(sim);
}

/** The task's job once the hero has reached its spot. */
function atSpot(sim: Sim, task: HeroTask, dt: number): void {
  const hero = sim.hero;
  switch (task.kind) {
    case 'home':
      hero.pose = 'idle';
      hero.dir = -1;
      finish(sim);
      return;
    case 'call':
      return call(sim, task, dt);
    case 'refill':
      return refill(sim, task, dt);
    case 'stall':
      return serve(sim, task.slot!, dt);
  }
  const person = taskPerson(sim, task);
  if (!person) return finish(sim);
  if (task.kind === 'receive') receive(sim, person, dt);
  else if (task.kind === 'sell') sell(sim, person, dt);
  else finish(sim);
}

/** Walks to the task's spot, then does its job there. */
export function doTask(sim: Sim, task: HeroTask, dt: number): void {
  const hero = sim.hero;
  const spot = sim.taskSpot(task);
  if (!spot) return finish(sim);
  if (!sim.moveHero(spot.x, spot.y, dt)) {
    hero.pose = 'walk';
    hero.atSlot = null;
    hero.work = null;
    return;
  }
  atSpot(sim, task, dt);
}
