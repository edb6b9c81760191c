// The boxes walkers keep clear of: counters, bins, the noodle cart, the
// lots' tables and the neighbours' sidewalk gear. The lists that do not
// depend on the walker are built at most once per step. Lists are walked by
// index: a for-of loop makes an iterator and a result per item for as long
// as the code is not optimised, and walkers ask many times a step.

import type { Box } from '../../shared';
import { simFields, simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import type { NoodleCart } from '../street/noodle';

export type WalkBox = Box;

declare module '../Sim' {
  interface Sim {
    /** Obstacle lists of the current step (transient). */
    hardCache: StepBoxes | null;
    /** Boxes a free walker steers around; pets only mind the bins. */
    hardBoxes(pets?: boolean): WalkBox[];
    /** Boxes a route of this person to (x, y) must avoid; the list is reused by the next call. */
    walkBlocks(person: Person, x: number, y: number): WalkBox[];
  }
}

/**
 * The step's boxes. Every box has the plain four-field shape, so the loops
 * over them see one kind of object; what a zone or a table carries beyond
 * its box sits in a list beside it. The lists and their boxes are rewritten
 * in place each step, and are read only within the step.
 */
interface StepBoxes {
  at: number;
  zones: WalkBox[];
  /** Whether zone i is a shop front people may walk into. */
  walkIn: boolean[];
  bins: WalkBox[];
  tables: WalkBox[];
  /** The spot table i stands on. */
  tableX: number[];
  tableY: number[];
  /** Everything a free walker steers around, gathered on the step's first call of `hardBoxes`. */
  full: WalkBox[];
  /** The cart's boxes in `full`. */
  cart: WalkBox[];
  /** The step `full` was gathered for. */
  fullAt: number;
}

/** A route's list, and the cart's boxes rewritten in place for it, as a walker plans every second. */
interface Scratch {
  list: WalkBox[];
  cart: WalkBox[];
}

const scratch = new WeakMap<Sim, Scratch>();

interface GearBoxes {
  at: number;
  left: number;
  right: number;
  boxes: WalkBox[];
}

/** The neighbours' gear changes with opening hours and raids, not from step to step. */
const GEAR_FRESH = 0.5;
const gearBoxes = new WeakMap<Sim, GearBoxes>();

/** A table's box around its spot. */
const TABLE = { left: 72, right: 30, up: 14, down: 12 } as const;

/** Drops the list's entries from n on. The engine sets a length slowly, so it is set only when the list shrinks. */
function keepFirst<T>(list: T[], n: number): void {
  if (list.length > n) list.length = n;
}

/**
 * Sets box i of the list, making it when the list is shorter. A box is made
 * with fractions in its fields, so that a fraction written later never
 * changes the shape of boxes made with whole numbers.
 */
function setBox(list: WalkBox[], i: number, x0: number, x1: number, y0: number, y1: number): void {
  let box = list[i];
  if (!box) {
    box = { x0: NaN, x1: NaN, y0: NaN, y1: NaN };
    list.push(box);
  }
  box.x0 = x0;
  box.x1 = x1;
  box.y0 = y0;
  box.y1 = y1;
}

/** Writes the cart's tables that are out, then the cart itself while it stands, from the list's start; their count. */
function cartBoxes(cart: NoodleCart, list: WalkBox[]): number {
  let n = 0;
  const tables = cart.tables;
  for (let i = 0; i < tables.length; i++) {
    const t = tables[i];
    if (t.out) setBox(list, n++, t.x - TABLE.left, t.x + TABLE.right, t.y - TABLE.up, t.y + TABLE.down);
  }
  if (cart.phase !== 'arrive' && cart.phase !== 'leave') setBox(list, n++, cart.cartX - 80, cart.cartX + 80, cart.cartY - 22, cart.cartY + 12);
  return n;
}

function gearWidth(kind: string): number {
  return kind === 'table' ? 60 : kind === 'rack' ? 44 : 26;
}

/** Writes the lots' tables, with the spots they stand on. */
function writeTables(sim: Sim, step: StepBoxes): void {
  let n = 0;
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const places = sim.tablePlaces(owned[i]);
    for (let k = 0; k < places.length; k++) {
      const { x, y } = places[k];
      setBox(step.tables, n, x - TABLE.left, x + TABLE.right, y - TABLE.up, y + TABLE.down);
      step.tableX[n] = x;
      step.tableY[n] = y;
      n++;
    }
  }
  keepFirst(step.tables, n);
  keepFirst(step.tableX, n);
  keepFirst(step.tableY, n);
}

/** Boxes of the sidewalk gear set out at the houses in and around the view, rewritten in place when stale. */
function gearInView(sim: Sim): WalkBox[] {
  let gear = gearBoxes.get(sim);
  const fresh = gear && sim.elapsed - gear.at < GEAR_FRESH && sim.elapsed >= gear.at;
  if (gear && fresh && gear.left === sim.viewLeft && gear.right === sim.viewRight) return gear.boxes;
  gear ??= { at: 0, left: 0, right: 0, boxes: [] };
  let n = 0;
  for (const house of sim.houses(sim.viewLeft - 500, sim.viewRight + 500)) {
    const pieces = sim.gearOf(house);
    for (let i = 0; i < pieces.length; i++) {
      if (!sim.gearOut(house, i)) continue;
      const piece = pieces[i];
      const w = gearWidth(piece.kind);
      setBox(gear.boxes, n++, piece.x - w, piece.x + 0.6 * w, piece.y - 14, piece.y + 10);
    }
  }
  keepFirst(gear.boxes, n);
  gear.at = sim.elapsed;
  gear.left = sim.viewLeft;
  gear.right = sim.viewRight;
  gearBoxes.set(sim, gear);
  return gear.boxes;
}

function writeZones(sim: Sim, step: StepBoxes): void {
  const facade = sim.config.facadeY;
  const zones = sim.counterZones();
  for (let i = 0; i < zones.length; i++) {
    const z = zones[i];
    setBox(step.zones, i, z.left, z.right, facade - 10, z.frontY + 6);
    step.walkIn[i] = z.walkIn;
  }
  keepFirst(step.zones, zones.length);
  keepFirst(step.walkIn, zones.length);
}

function writeBins(sim: Sim, step: StepBoxes): void {
  const bins = sim.bins;
  for (let i = 0; i < bins.length; i++) setBox(step.bins, i, bins[i].x - 28, bins[i].x + 28, bins[i].y - 16, bins[i].y + 10);
  keepFirst(step.bins, bins.length);
}

function boxesOfStep(sim: Sim): StepBoxes {
  const step = sim.hardCache;
  return step && step.at === sim.elapsed ? step : rewriteStep(sim, step);
}

/** The lists for a new step, written over the last step's. */
function rewriteStep(sim: Sim, last: StepBoxes | null): StepBoxes {
  const step = last ?? { at: 0, zones: [], walkIn: [], bins: [], tables: [], tableX: [], tableY: [], full: [], cart: [], fullAt: NaN };
  step.at = sim.elapsed;
  writeZones(sim, step);
  writeBins(sim, step);
  writeTables(sim, step);
  sim.hardCache = step;
  return step;
}

/** Gathers into `full` the bins, the tables, the cart's boxes as they stand now and the gear in view. */
function gatherFull(sim: Sim, step: StepBoxes): void {
  const full = step.full;
  let n = 0;
  for (let i = 0; i < step.bins.length; i++) full[n++] = step.bins[i];
  for (let i = 0; i < step.tables.length; i++) full[n++] = step.tables[i];
  const cartCount = sim.noodle ? cartBoxes(sim.noodle, step.cart) : 0;
  for (let i = 0; i < cartCount; i++) full[n++] = step.cart[i];
  const gear = gearInView(sim);
  for (let i = 0; i < gear.length; i++) full[n++] = gear[i];
  keepFirst(full, n);
  step.fullAt = step.at;
}

simFields(() => ({ hardCache: null }));

simMethods({
  hardBoxes(pets = false): WalkBox[] {
    const step = boxesOfStep(this);
    if (pets) return step.bins;
    if (step.fullAt !== step.at) gatherFull(this, step);
    return step.full;
  },

  walkBlocks(person: Person, x: number, y: number): WalkBox[] {
    const step = boxesOfStep(this);
    let mine = scratch.get(this);
    if (!mine) {
      mine = { list: [], cart: [] };
      scratch.set(this, mine);
    }
    const list = mine.list;
    let n = 0;
    const customer = person.kind === 'stall';
    for (let i = 0; i < step.zones.length; i++) if (!(customer && step.walkIn[i])) list[n++] = step.zones[i];
    for (let i = 0; i < step.bins.length; i++) list[n++] = step.bins[i];
    const animal = person.kind === 'animal';
    const cartCount = this.noodle ? cartBoxes(this.noodle, mine.cart) : 0;
    for (let i = 0; i < cartCount; i++) {
      const box = mine.cart[i];
      const nearTarget = Math.abs((box.x0 + box.x1) / 2 - x) < 50 + (box.x1 - box.x0) / 2 && Math.abs((box.y0 + box.y1) / 2 - y) < 30;
      if (animal || !nearTarget) list[n++] = box;
    }
    if (!animal) {
      for (let i = 0; i < step.tables.length; i++) {
        if (Math.abs(step.tableX[i] - 20 - x) < 56 && Math.abs(step.tableY[i] - y) < 30) continue;
        list[n++] = step.tables[i];
      }
    }
    keepFirst(list, n);
    return list;
  },
});
