// The tow: the landlord brings a tow truck and a crew to a lot whose debt ran
// past its deadline; they haul off the furniture, lift the counter onto the
// truck, and the lot is cleared with the gear kept against the debt.

import { roundHalfUp } from '../../../shared';
import { nextPhase } from '../../core/nextPhase';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Slot } from '../../records';
import { cratesOf } from '../liquidation/cratesOf';
import { cancelLotOrders } from './cancelLotOrders';
import type { Place, TowScene } from './index';
import { slotOfPlace } from './rent';
import { leaseTexts as T } from './texts';
import {
  callTruck,
  castPerson,
  castVisitor,
  dismissActor,
  dismissCast,
  driveOff,
  everyTick,
  face,
  hammer,
  LEAVE_LIMIT,
  liveTruck,
  passes,
  popOver,
  pose,
  randomSide,
  speakText,
  tailOf,
  visitHours,
} from './visitScene';

declare module '../../records' {
  interface PersonActions {
    work: true;
  }
}

declare module '../../Sim' {
  interface Sim {
    updateTow(dt: number): void;
  }
}

const CAST = 'tow';
const FROM_HOUR = 8;
const TO_HOUR = 18;
const MOST_CRATES = 3;
const CREW = 2;
const crewLook = { shirt: 0xf08a2e, pants: 0x3c3a38, head: 'helmet', accent: 0xf2c43d, top: 'shirt' } as const;
const TRUCK_MODEL = 'tow';
const TRUCK_COLOUR = 0xf2b635;
const TRUCK_AFTER = 0.5;
/** Seconds between the truck's tries for a kerb place: at the lot, further right, further left. */
const PARK_RETRY = 6;
/** Each try: the kerb x from the counter, and how much further right than its entry the truck may stop. */
const PARK_TRIES: ReadonlyArray<readonly [number, number]> = [
  [40, 0],
  [700, 700],
  [-700, 0],
];
const NO_TRUCK_AFTER = 20;
const HAUL_EVERY = 3;
const SHUTTLE_EVERY = 1.5;
const HAUL_LIMIT = 40;

function overdue(sim: Sim, place: Place): boolean {
  return sim.leases.debts.some((d) => d.place === place && sim.leaseLeft(d) < 0);
}

function canStart(sim: Sim): boolean {
  if (!visitHours(sim, FROM_HOUR, TO_HOUR)) return false;
  return !(sim.leaseVisit || sim.taxVisit || sim.liquidation || sim.cutscene || sim.crash || sim.raid);
}

/** The first queued lot that can be towed now; lots that need no tow any more leave the queue. */
function nextLot(sim: Sim): { place: Place; slot: Slot } | null {
  const queue = sim.leases.tows;
  while (queue.length > 0) {
    const place = queue[0];
    const index = slotOfPlace(place);
    const slot = index === null ? undefined : sim.slots[index];
    if (!slot?.stallId || !overdue(sim, place)) {
      queue.shift();
      continue;
    }
    return slot.setup ? null : { place, slot };
  }
  return null;
}

function start(sim: Sim, place: Place, slot: Slot): void {
  sim.setStaff(slot.index, 0);
  cancelLotOrders(sim, slot.index, T.towOrderCancelled);
  slot.paused = true;
  const gripe = sim.leases.debts.some((d) => d.place === place && d.kind === 'gripe');
  const cx = sim.counterX(slot);
  const owner = sim.leaseOwner(place);
  const landlord = castVisitor(sim, randomSide(sim), {
    look: owner.look,
    name: owner.name,
    rid: owner.rid,
    cast: CAST,
    holding: 'papers',
  });
  const crates = cratesOf(slot, MOST_CRATES);
  sim.tow = {
    place,
    slot: slot.index,
    phase: 'come',
    t: 0,
    truck: null,
    crew: [],
    owner: landlord.id,
    items: slot.tablesOut + crates + (slot.standee ? 1 : 0) + (slot.lightbox ? 1 : 0),
    cx,
    stock: slot.stock,
    stockCost: roundHalfUp(slot.stock * sim.avgCost(slot)),
    gripe,
    wait: 0,
  };
  const name = sim.leaseName(place);
  sim.emit('game', 'secretDone', 0, { story: 'lease', text: gripe ? T.towStartGripe(name) : T.towStart(name) });
}

/** The truck looks for a kerb place at the lot, then further right, then further left. */
function callTowTruck(sim: Sim, tow: TowScene, dt: number): void {
  if (tow.truck !== null || tow.t < TRUCK_AFTER) return;
  tow.wait += dt;
  const [offset, further] = PARK_TRIES[Math.min(PARK_TRIES.length - 1, Math.floor(tow.wait / PARK_RETRY))];
  const truck = callTruck(sim, { model: TRUCK_MODEL, color: TRUCK_COLOUR, look: crewLook, blink: true, cx: tow.cx, offset, further });
  if (truck) tow.truck = truck.id;
}

function bringCrew(sim: Sim, tow: TowScene): void {
  const truck = liveTruck(sim, tow.truck);
  for (let i = 0; i < CREW; i++) {
    const x = truck ? truck.x + (i === 0 ? -60 : 60) : sim.offscreenX(1, tow.cx);
    const y = truck ? sim.config.curbY - 30 : sim.config.walkY;
    tow.crew.push(castPerson(sim, { look: { ...crewLook }, name: T.crewName, x, y, dir: -1, cast: CAST }).id);
  }
}

function landlordStep(sim: Sim, tow: TowScene, landlord: Person, dt: number): void {
  sim.npcWalk(landlord, tow.cx + 170, sim.config.standY + 90, dt);
  face(landlord, tow.cx);
  const speaking = (landlord.sayTimer ?? 0) > 0;
  pose(landlord, { mood: 'angry', pose: speaking ? 'point' : undefined, look: { x: tow.cx, y: sim.config.stallY } });
}

function come(sim: Sim, tow: TowScene, dt: number): void {
  callTowTruck(sim, tow, dt);
  const truck = liveTruck(sim, tow.truck);
  if ((truck && truck.state === 'parked') || (!truck && tow.t > NO_TRUCK_AFTER)) {
    bringCrew(sim, tow);
    nextPhase(tow, 'notice');
  }
}

function notice(sim: Sim, tow: TowScene, landlord: Person, crew: Person[], dt: number): void {
  const cfg = sim.config;
  crew.forEach((p, i) => sim.npcWalk(p, tow.cx + 60 + 50 * i, cfg.standY + 40, dt));
  if (passes(tow.t, dt, 1)) {
    speakText(landlord, tow.gripe ? T.noticeGripe : T.notice, 3.8);
    popOver(sim, landlord, T.noticePop);
  }
  if (passes(tow.t, dt, 5)) speakText(landlord, T.clearAll, 3);
  if (tow.t > 8) nextPhase(tow, 'haul');
}

/** One piece of furniture leaves the lot: a table, else the sign board, else the light box. */
function haulPiece(sim: Sim, tow: TowScene, slot: Slot | undefined): void {
  if (slot) {
    if (slot.tablesOut > 0) slot.tablesOut -= 1;
    else if (slot.standee) slot.standee = false;
    else if (slot.lightbox) slot.lightbox = false;
  }
  const truck = liveTruck(sim, tow.truck);
  if (truck) truck.cargo = (truck.cargo ?? 0) + 1;
  tow.items -= 1;
}

function haul(sim: Sim, tow: TowScene, crew: Person[], slot: Slot | undefined, dt: number): void {
  const cfg = sim.config;
  const truck = liveTruck(sim, tow.truck);
  const tail = truck ? tailOf(sim, truck) : { x: tow.cx + 300, y: cfg.curbY - 40 };
  const active = Math.floor(tow.t / HAUL_EVERY) % Math.max(1, crew.length);
  const outbound = Math.floor(tow.t / SHUTTLE_EVERY) % 2 === 1;
  crew.forEach((p, i) => {
    if (i !== active) {
      p.holding = null;
      sim.npcWalk(p, tow.cx + 80, cfg.standY + 40, dt);
    } else if (outbound) {
      p.holding = 'crate';
      sim.npcWalk(p, tail.x, tail.y, dt);
    } else {
      p.holding = null;
      sim.npcWalk(p, tow.cx - 60, cfg.standY + 100, dt);
    }
  });
  if (tow.t >= HAUL_EVERY && everyTick(tow.t, dt, HAUL_EVERY)) {
    haulPiece(sim, tow, slot);
  }
  if (tow.items <= 0 || tow.t > HAUL_LIMIT) {
    for (const p of crew) p.holding = null;
    nextPhase(tow, 'lift');
  }
}

function lift(sim: Sim, tow: TowScene, landlord: Person | undefined, crew: Person[], slot: Slot | undefined, dt: number): void {
  const cfg = sim.config;
  crew.forEach((p, i) => {
    if (sim.npcWalk(p, tow.cx - 40 + 90 * i, cfg.standY + 60, dt)) p.action = 'work';
  });
  hammer(sim, tow.cx, tow.t, dt);
  if (passes(tow.t, dt, 2.4)) sim.drama(T.liftPop, tow.cx, cfg.stallY - 200);
  if (passes(tow.t, dt, 5.5) && slot?.stallId) {
    sim.towClear(tow.place, tow.slot, tow.stock, tow.stockCost);
    sim.drama(T.crashPop, tow.cx, cfg.stallY - 160);
  }
  if (passes(tow.t, dt, 6)) {
    const truck = liveTruck(sim, tow.truck);
    if (truck) truck.cargo = (truck.cargo ?? 0) + 2;
    if (landlord) speakText(landlord, T.done, 3);
  }
  if (tow.t > 9) {
    for (const p of crew) p.action = null;
    nextPhase(tow, 'leave');
  }
}

/** The crew climb back into the truck, the landlord walks away, and the truck drives off. */
function leave(sim: Sim, tow: TowScene, landlord: Person | undefined, crew: Person[], dt: number): void {
  const truck = liveTruck(sim, tow.truck);
  for (const p of crew) {
    if (!truck || sim.npcWalk(p, truck.x, sim.config.curbY - 30, dt)) p.state = 'gone';
  }
  if (landlord && passes(tow.t, dt, 1)) dismissActor(sim, landlord);
  const allGone = crew.every((p) => p.state === 'gone') && (!landlord || landlord.state === 'gone');
  if ((allGone && tow.t > 1) || tow.t > LEAVE_LIMIT) {
    for (const p of crew) p.state = 'gone';
    driveOff(sim, truck);
    sim.tow = null;
  }
}

simMethods({
  updateTow(dt: number): void {
    const tow = this.tow;
    if (!tow) {
      dismissCast(this, CAST);
      if (!canStart(this)) return;
      const lot = nextLot(this);
      if (lot) start(this, lot.place, lot.slot);
      return;
    }
    tow.t += dt;
    const landlord = this.personLive(tow.owner);
    const crew = tow.crew.map((id) => this.personLive(id)).filter((p): p is Person => p !== undefined);
    const slot = this.slots[tow.slot];
    if (landlord && tow.phase !== 'leave') landlordStep(this, tow, landlord, dt);
    switch (tow.phase) {
      case 'come':
        come(this, tow, dt);
        break;
      case 'notice':
        if (landlord) notice(this, tow, landlord, crew, dt);
        else nextPhase(tow, 'haul');
        break;
      case 'haul':
        haul(this, tow, crew, slot, dt);
        break;
      case 'lift':
        lift(this, tow, landlord, crew, slot, dt);
        break;
      default:
        leave(this, tow, landlord, crew, dt);
    }
  },
});
