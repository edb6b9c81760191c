// The trade's drivers on foot: the ingredient supplier unloading at a lot
// and collecting the bill from the hero, and the garbage collector's run
// from the bin to the truck and back.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from './personStates';
import { streetTexts } from './streetTexts';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** What a supplier collects from the hero on delivery. */
    bill?: number;
  }
  interface PersonStates {
    unloading: true;
    collecting: true;
    toBin: true;
    binToTruck: true;
    emptying: true;
    binBack: true;
  }
}

laterPersonFields('bill');

const UNLOAD_DX = 90;
const UNLOAD_WAIT = 1.2;
const GREEN = 0x3e8e41;
const BESIDE_HERO = 80;
const HERO_NEAR_X = 110;
const HERO_NEAR_Y = 90;
const COLLECT_GIVE_UP = 25;
const SETTLE_AT = 1.6;
const THANKS_AT = 3.6;
const EMPTYING = 1.4;

function unload(sim: Sim, p: Person, dt: number): void {
  const slot = sim.slots[p.slotIndex];
  if (!slot || !slot.stallId) {
    p.holding = null;
    p.state = 'back';
    return;
  }
  const cfg = sim.config;
  if (!p.onSpot) {
    if (!sim.walkTo(p, sim.counterX(slot) + UNLOAD_DX, cfg.standY, dt)) return;
    p.onSpot = true;
    p.wait = UNLOAD_WAIT;
  }
  p.wait -= dt;
  if (p.wait > 0) return;
  slot.stock = Math.min(sim.tierOf(slot).stockCap, slot.stock + p.qty);
  sim.pending = sim.pending.filter((o) => o.goodsId || o.slot !== slot.index);
  sim.emit('stall', 'restocked', slot.index, { kind: slot.stallId, qty: p.qty, x: p.x, y: p.y - 200 });
  sim.shopDrama(`in.${slot.index}`, streetTexts.restocked, p.x, p.y - 280, GREEN, 40, 0.1, 44);
  p.holding = null;
  p.onSpot = false;
  if ((p.bill ?? 0) > 0) {
    p.state = 'collecting';
    p.wait = 0;
    sim.talk(p, 'supply.bill');
  } else {
    p.state = 'back';
  }
}

function collect(sim: Sim, p: Person, dt: number): void {
  const cfg = sim.config;
  const hero = sim.hero;
  p.wait += dt;
  if (!p.onSpot) {
    const side = p.x >= hero.x ? 1 : -1;
    const y = Math.max(hero.y, cfg.standY - 20);
    const near = Math.abs(p.x - hero.x) <= HERO_NEAR_X && Math.abs(p.y - hero.y) <= HERO_NEAR_Y;
    if (!near && p.wait < COLLECT_GIVE_UP) {
      sim.walkTo(p, hero.x + side * BESIDE_HERO, y, dt);
      return;
    }
    p.onSpot = true;
    p.wait = 0;
    p.holding = 'bill';
  }
  if (hero.x !== p.x) p.dir = hero.x > p.x ? 1 : -1;
  const before = p.wait - dt;
  if (before < SETTLE_AT && p.wait >= SETTLE_AT) {
    const { paid, owed } = sim.collectSupplyBill(p.slotIndex, p.bill ?? 0);
    p.bill = 0;
    hero.say = owed > 0 ? streetTexts.billShort(paid, owed) : streetTexts.billFull(paid);
    hero.sayTimer = 2.4;
    p.holding = 'envelope';
  }
  if (p.wait < THANKS_AT) return;
  sim.talk(p, 'supply.thanks', 0.9);
  p.onSpot = false;
  p.state = 'back';
}

/** The garbage collector's bin and truck; null when either is gone, and he returns to his truck. */
function binRun(sim: Sim, p: Person) {
  const bin = sim.bins.find((b) => b.id === p.qty);
  const truck = sim.vehicleById(p.vehicleId);
  if (!bin || !truck || truck.state === 'gone') {
    if (bin && bin.carriedBy === p.id) bin.carriedBy = null;
    p.state = 'back';
    return null;
  }
  return { bin, truck };
}

function carry(p: Person, bin: { x: number; y: number }): void {
  bin.x = p.x + 40;
  bin.y = p.y - 6;
}

registerStates({
  unloading: unload,
  collecting: collect,

  toBin(sim, p, dt) {
    const run = binRun(sim, p);
    if (!run || !sim.walkTo(p, run.bin.x - 40, run.bin.y + 6, dt)) return;
    run.bin.carriedBy = p.id;
    p.state = 'binToTruck';
  },

  binToTruck(sim, p, dt) {
    const run = binRun(sim, p);
    if (!run) return;
    const arrived = sim.walkTo(p, run.truck.x + 150, sim.config.parkY - 60, dt);
    carry(p, run.bin);
    if (!arrived) return;
    p.state = 'emptying';
    p.wait = EMPTYING;
  },

  emptying(sim, p, dt) {
    const run = binRun(sim, p);
    if (!run) return;
    p.wait -= dt;
    if (p.wait > 0) return;
    run.bin.fill = 0;
    sim.emit('game', 'binEmptied', run.bin.id, { x: run.bin.x, y: run.bin.y - 120 });
    p.state = 'binBack';
  },

  binBack(sim, p, dt) {
    const run = binRun(sim, p);
    if (!run) return;
    const cfg = sim.config;
    const arrived = sim.walkTo(p, run.bin.home - 40, cfg.curbY - 28, dt);
    carry(p, run.bin);
    if (!arrived) return;
    run.bin.x = run.bin.home;
    run.bin.y = cfg.curbY - 34;
    run.bin.carriedBy = null;
    p.state = 'back';
  },
});
