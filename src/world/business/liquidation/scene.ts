// The sell-off as a scene: the hero photographs the lot, then sells the
// pieces to neighbours one by one, or hands the whole stall to a newcomer, or
// calls the second-hand buyer, who comes with a truck, appraises, loads,
// dismantles the counter and pays.

import { nextPhase } from '../../core/nextPhase';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Slot, Vehicle } from '../../records';
import {
  callTruck,
  castPerson,
  driveOff,
  face,
  hammer,
  liveTruck,
  passes,
  pose,
  randomSide,
  tailOf,
  LEAVE_LIMIT,
} from '../leases';
import { CRATE_PORTIONS } from './cratesOf';
import type { Liquidation, LiquidationItem, LiquidationPhase } from './liquidation';
import { sceneTexts as T } from './texts';

declare module '../../records' {
  interface PersonActions {
    hammer: true;
  }
}

declare module '../../Sim' {
  interface Sim {
    updateLiquidation(dt: number): void;
  }
}

const CAST = 'liq';
const PHOTO_SECS = 1.6;
const NEIGHBOUR_GAP = 1.5;
const ASK_WAIT = 1.6;
const RETAIL_PACE = 0.9;
const LOAD_PACE = 0.85;
const CARRY_LINE = 0.4;
const PHONE_SECS = 2;
const NEWCOMER_AFTER = 3;
const TRUCK_AFTER = 1.2;
const TRUCK_LIMIT = 90;
const PLACE_WAIT = 15;
const buyerLook = { shirt: 0xf3f0e6, pants: 0x3f5f86, head: 'hairNeat', accent: 0x3c3a38, top: 'polo' } as const;
const driverLook = { shirt: 0x8a6a4a, pants: 0x3c3a38, head: 'cap', accent: 0x8a6a4a, top: 'shirt' } as const;
const TRUCK_MODEL = 'truck';
const TRUCK_COLOUR = 0x8a6a4a;
/** Phases played after the lot was cleared. */
const CLEARED_PHASES = new Set<LiquidationPhase>(['pay', 'leave']);

/** Says a line of the dialogue table with the amount in its blank. */
function sayAmount(sim: Sim, who: Person | Sim['hero'], key: string, amount: number, secs: number): void {
  sim.sayLine(who, key, null, { a: `${amount}k` }, secs);
}

/** A neighbour on foot, with a resident's identity, coming from that side of the counter. */
function walkerOnFoot(sim: Sim, liq: Liquidation, side: -1 | 1): Person {
  const def = sim.pickDef((k) => k.vehicle === 'bo' && k.body === 'adult');
  const p = sim.newPerson('resident', def, sim.lookFor(def), sim.offscreenX(side, liq.cx), sim.config.walkY, side > 0 ? -1 : 1);
  p.state = 'npc';
  p.cast = CAST;
  sim.people.push(p);
  return p;
}

function next(liq: Liquidation, phase: LiquidationPhase): void {
  nextPhase(liq, phase);
  liq.carrying = null;
}

function finish(sim: Sim, liq: Liquidation): void {
  const buyer = sim.personLive(liq.buyer);
  if (buyer) {
    buyer.cast = undefined;
    pose(buyer, null);
    sim.leaveStreet(buyer, buyer.x < liq.cx ? -1 : 1);
  }
  driveOff(sim, sim.vehicleById(liq.truck));
  sim.hero.pose = 'idle';
  sim.liquidation = null;
}

/** The lot is gone; the closure paper is filed. */
function closeLot(sim: Sim, liq: Liquidation, slot: Slot): void {
  sim.clearSlot(slot);
  sim.addPaper({
    id: `close.liq.${liq.slot}.${sim.day}`,
    kind: 'close',
    org: T.closeOrg,
    title: T.closeTitle,
    day: sim.day,
    note: T.closeNote(liq.name),
  });
  sim.emit('game', 'liqDone', 0, { x: liq.cx, y: sim.config.stallY });
}

function earn(sim: Sim, amount: number, text: string, label: string): void {
  if (!(amount > 0)) return;
  sim.receive('liq', text, amount);
  sim.emit('money', 'earned', 0, { amount, label });
}

function pieceSpot(sim: Sim, liq: Liquidation, slot: Slot, item: LiquidationItem): { x: number; y: number } {
  const y = sim.config.standY + 40;
  if (item === 'table') {
    return slot.tablesOut > 0 ? sim.tableAt(slot, slot.tablesOut - 1) : { x: liq.cx - 100, y: sim.config.standY + 100 };
  }
  return { x: liq.cx + (item === 'sign' ? 150 : 30), y };
}

/** The piece leaves the lot, priced as a neighbour would pay for it before the stock falls. */
function takePiece(sim: Sim, liq: Liquidation, slot: Slot, item: LiquidationItem): void {
  liq.price = sim.retailPrice(slot, item);
  if (item === 'table') slot.tablesOut = Math.max(0, slot.tablesOut - 1);
  else if (item === 'sign') slot.standee = false;
  else if (item === 'lightbox') slot.lightbox = false;
  else slot.stock = Math.max(0, slot.stock - CRATE_PORTIONS);
}

/** The hero fetches the first piece and carries it to `to`; the piece once delivered. */
function fetchStep(
  sim: Sim,
  liq: Liquidation,
  slot: Slot,
  to: { x: number; y: number },
  pace: number,
  dt: number,
  onPickUp?: () => void,
): LiquidationItem | null {
  const item = liq.items[0];
  if (!item) return null;
  if (liq.carrying === `carry:${item}`) {
    const from = pieceSpot(sim, liq, slot, item);
    if (!sim.moveHero(from.x, from.y, dt)) return null;
    takePiece(sim, liq, slot, item);
    liq.carrying = item;
    sim.hero.carry = item;
    onPickUp?.();
    return null;
  }
  if (!sim.moveHero(to.x, to.y, dt * pace)) return null;
  liq.items.shift();
  liq.carrying = null;
  sim.hero.carry = null;
  return item;
}

function inventory(sim: Sim, liq: Liquidation, dt: number): void {
  const cfg = sim.config;
  const spots = [
    { x: liq.cx + 90, y: cfg.standY + 30 },
    { x: liq.cx - 120, y: cfg.standY + 120 },
    { x: liq.cx + 20, y: cfg.stallY + 40 },
  ];
  const hero = sim.hero;
  if (liq.carrying !== 'photo') {
    const spot = spots[liq.shots];
    if (!sim.moveHero(spot.x, spot.y, dt)) return;
    liq.carrying = 'photo';
    liq.t = 0;
    return;
  }
  hero.pose = 'phone';
  face(hero, liq.cx);
  if (liq.shots === 0 && passes(liq.t, dt, 0.4)) sim.talk(hero, 'liq.photo');
  if (passes(liq.t, dt, 0.8)) sim.emit('game', 'liqPhoto', 0, { x: hero.x, y: hero.y });
  if (liq.t < PHOTO_SECS) return;
  hero.pose = 'idle';
  liq.shots += 1;
  liq.carrying = null;
  if (liq.shots < spots.length) return;
  if (liq.mode === 'retail') {
    sim.talk(hero, 'liq.retailPost');
    next(liq, 'retail');
  } else if (liq.mode === 'transfer') {
    sim.talk(hero, 'liq.transferPost');
    next(liq, 'transfer');
  } else {
    sim.talk(hero, 'liq.call');
    next(liq, 'truck');
  }
}

function retail(sim: Sim, liq: Liquidation, slot: Slot, dt: number): void {
  const cfg = sim.config;
  const hero = sim.hero;
  const neighbour = sim.personLive(liq.buyer);
  if (!neighbour) {
    liq.buyer = null;
    liq.carrying = null;
    if (liq.items.length === 0) {
      sim.talk(hero, 'liq.call');
      next(liq, 'truck');
      return;
    }
    sim.moveHero(liq.cx + 40, cfg.standY + 60, dt);
    if (liq.t < NEIGHBOUR_GAP) return;
    liq.buyer = walkerOnFoot(sim, liq, randomSide(sim)).id;
    return;
  }
  const spot = { x: liq.cx + 130, y: cfg.standY + 70 };
  if (liq.carrying === null) {
    sim.moveHero(liq.cx + 40, cfg.standY + 60, dt);
    if (!sim.npcWalk(neighbour, spot.x, spot.y, dt)) return;
    face(neighbour, liq.cx);
    sim.talk(neighbour, `liq.retailAsk.${liq.items[0]}`);
    liq.carrying = 'asked';
    liq.t = 0;
    return;
  }
  if (liq.carrying === 'asked') {
    if (liq.t >= ASK_WAIT) liq.carrying = `carry:${liq.items[0]}`;
    return;
  }
  const sold = fetchStep(sim, liq, slot, { x: spot.x - 50, y: spot.y }, RETAIL_PACE, dt);
  if (!sold) return;
  earn(sim, liq.price, T.retailSale(liq.name), T.retailLabel);
  liq.retailPaid += liq.price;
  sim.talk(neighbour, 'liq.retailThanks');
  neighbour.holding = sold;
  neighbour.cast = undefined;
  sim.leaveStreet(neighbour, neighbour.x < hero.x ? -1 : 1);
  liq.buyer = null;
  liq.t = 0;
}

function transfer(sim: Sim, liq: Liquidation, slot: Slot | undefined, dt: number): void {
  const cfg = sim.config;
  const hero = sim.hero;
  hero.pose = liq.t < PHONE_SECS && liq.buyer === null ? 'phone' : 'idle';
  let newcomer = sim.personLive(liq.buyer);
  if (!newcomer) {
    if (liq.buyer !== null) {
      finish(sim, liq);
      return;
    }
    if (liq.t < NEWCOMER_AFTER) return;
    newcomer = walkerOnFoot(sim, liq, 1);
    liq.buyer = newcomer.id;
  }
  if (liq.carrying === null) {
    sim.moveHero(liq.cx - 40, cfg.standY + 60, dt);
    if (!sim.npcWalk(newcomer, liq.cx + 90, cfg.standY + 60, dt)) return;
    face(newcomer, hero.x);
    face(hero, newcomer.x);
    liq.carrying = 'talk';
    liq.t = 0;
    return;
  }
  const t = liq.t;
  if (passes(t, dt, 0.5)) sim.talk(newcomer, 'liq.transferLook');
  if (passes(t, dt, 3)) sayAmount(sim, newcomer, 'liq.transferOffer', liq.offer, 3);
  if (passes(t, dt, 5.6)) sim.talk(hero, 'liq.transferAccept');
  newcomer.holding = t >= 6.5 && t < 8 ? 'envelope' : null;
  if (passes(t, dt, 7.4)) earn(sim, liq.offer, T.transferSale(liq.name), T.transferLabel);
  if (passes(t, dt, 8.6)) {
    sim.talk(newcomer, 'liq.transferBye');
    if (slot?.stallId) closeLot(sim, liq, slot);
    liq.carrying = 'talked';
  }
  if (t > 10) finish(sim, liq);
}

function callBuyer(sim: Sim, liq: Liquidation): void {
  const hero = sim.hero;
  hero.pose = liq.t < PHONE_SECS ? 'phone' : 'idle';
  if (liq.truck === null && liq.t >= TRUCK_AFTER) {
    const truck = callTruck(sim, { model: TRUCK_MODEL, color: TRUCK_COLOUR, look: { ...driverLook }, cx: liq.cx, offset: 40 });
    if (truck) liq.truck = truck.id;
  }
  const truck = liveTruck(sim, liq.truck);
  if (truck?.state === 'parked') {
    const spot = sim.mountSpot(truck);
    const buyer = castPerson(sim, { look: { ...buyerLook }, name: T.buyerName, x: spot.x, y: spot.y, dir: 1, cast: CAST });
    liq.buyer = buyer.id;
    next(liq, 'appraise');
    return;
  }
  if (liq.t > TRUCK_LIMIT) {
    // No sale, so no wages are paid from one.
    sim.talk(hero, 'liq.cancel');
    sim.liqSettle = false;
    finish(sim, liq);
  }
}

function appraise(sim: Sim, liq: Liquidation, buyer: Person, dt: number): void {
  const cfg = sim.config;
  const hero = sim.hero;
  sim.moveHero(liq.cx - 40, cfg.standY + 60, dt);
  if (liq.carrying === null) {
    if (!sim.npcWalk(buyer, liq.cx + 80, cfg.standY + 60, dt)) return;
    face(buyer, liq.cx);
    liq.carrying = 'talk';
    liq.t = 0;
    return;
  }
  const t = liq.t;
  if (passes(t, dt, 0.5)) sim.talk(buyer, 'liq.look');
  if (passes(t, dt, 3)) sayAmount(sim, buyer, 'liq.offer', liq.offer, 3);
  if (passes(t, dt, 5.6)) sim.talk(hero, 'liq.accept');
  if (t > 7.5) next(liq, 'load');
}

function load(sim: Sim, liq: Liquidation, slot: Slot, buyer: Person, truck: Vehicle, dt: number): void {
  const tail = tailOf(sim, truck);
  sim.npcWalk(buyer, tail.x, tail.y, dt);
  pose(buyer, { pose: 'point', look: { x: liq.cx, y: sim.config.stallY } });
  if (liq.items.length === 0) {
    pose(buyer, null);
    next(liq, 'dismantle');
    return;
  }
  if (liq.carrying === null) liq.carrying = `carry:${liq.items[0]}`;
  const loaded = fetchStep(sim, liq, slot, tail, LOAD_PACE, dt, () => {
    if (sim.rand() < CARRY_LINE) sim.talk(sim.hero, 'liq.carry');
  });
  if (!loaded) return;
  if (loaded === 'table') truck.cargo = (truck.cargo ?? 0) + 1;
  if (liq.loaded === 0) sim.talk(buyer, 'liq.stack');
  liq.loaded += 1;
}

function dismantle(sim: Sim, liq: Liquidation, slot: Slot, buyer: Person, truck: Vehicle, dt: number): void {
  const cfg = sim.config;
  const hero = sim.hero;
  if (liq.carrying !== 'tools') {
    const heroThere = sim.moveHero(liq.cx - 50, cfg.stallY + 60, dt);
    const buyerThere = sim.npcWalk(buyer, liq.cx + 60, cfg.stallY + 60, dt);
    if (!(heroThere && buyerThere) && liq.t < PLACE_WAIT) return;
    liq.carrying = 'tools';
    liq.t = 0;
    sim.talk(hero, 'liq.dismantle');
    return;
  }
  hero.pose = 'work';
  buyer.action = 'hammer';
  hammer(sim, liq.cx, liq.t, dt);
  if (liq.t <= 5.5) return;
  hero.pose = 'idle';
  buyer.action = null;
  closeLot(sim, liq, slot);
  truck.cargo = (truck.cargo ?? 0) + 2;
  next(liq, 'pay');
}

function pay(sim: Sim, liq: Liquidation, buyer: Person, dt: number): void {
  const t = liq.t;
  const hero = sim.hero;
  buyer.holding = t >= 1.2 && t < 2.8 ? 'envelope' : null;
  if (passes(t, dt, 0.3)) sayAmount(sim, buyer, 'liq.pay', liq.offer, 3);
  if (passes(t, dt, 2.2)) earn(sim, liq.offer, T.buyerSale(liq.name), T.buyerLabel);
  if (passes(t, dt, 3.4)) sim.talk(hero, 'liq.thanks');
  if (t > 5) next(liq, 'leave');
}

function leave(sim: Sim, liq: Liquidation, buyer: Person, truck: Vehicle, dt: number): void {
  const spot = sim.mountSpot(truck);
  if (!sim.npcWalk(buyer, spot.x, spot.y, dt) && liq.t <= LEAVE_LIMIT) return;
  buyer.state = 'gone';
  liq.buyer = null;
  finish(sim, liq);
}

function stepScene(sim: Sim, liq: Liquidation, slot: Slot, dt: number): void {
  if (liq.phase === 'inventory') inventory(sim, liq, dt);
  else if (liq.phase === 'retail') retail(sim, liq, slot, dt);
  else if (liq.phase === 'transfer') transfer(sim, liq, slot, dt);
  else if (liq.phase === 'truck') callBuyer(sim, liq);
  else {
    // From here on the buyer and his truck carry the scene; without them it ends.
    const buyer = sim.personLive(liq.buyer);
    const truck = liveTruck(sim, liq.truck);
    if (!buyer || !truck) finish(sim, liq);
    else if (liq.phase === 'appraise') appraise(sim, liq, buyer, dt);
    else if (liq.phase === 'load') load(sim, liq, slot, buyer, truck, dt);
    else if (liq.phase === 'dismantle') dismantle(sim, liq, slot, buyer, truck, dt);
    else if (liq.phase === 'pay') pay(sim, liq, buyer, dt);
    else leave(sim, liq, buyer, truck, dt);
  }
}

simMethods({
  updateLiquidation(dt: number): void {
    const liq = this.liquidation;
    if (!liq) return;
    const slot = this.slots[liq.slot];
    const cleared = CLEARED_PHASES.has(liq.phase) || liq.carrying === 'talked';
    if (!slot || (!slot.stallId && !cleared)) {
      finish(this, liq);
      return;
    }
    liq.t += dt;
    const phase = liq.phase;
    const pieces = liq.items.length;
    stepScene(this, liq, slot, dt);
    // A scene that moves on is not stuck, however long a big stall takes to clear.
    if (liq.phase !== phase || liq.items.length !== pieces) liq.progressAt = this.elapsed;
  },
});
