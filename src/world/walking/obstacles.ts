// The boxes walkers keep clear of: counters, bins, the noodle cart, the
// lots' tables and the neighbours' sidewalk gear. The lists that do not
// depend on the walker are built at most once per step.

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
    /** The noodle cart and the tables it has out. */
    noodleBoxes(): WalkBox[];
    /** Boxes a route of this person to (x, y) must avoid; the list is reused by the next call. */
    walkBlocks(person: Person, x: number, y: number): WalkBox[];
  }
}

interface StepBoxes {
  at: number;
  zones: Array<WalkBox & { walkIn: boolean }>;
  bins: WalkBox[];
  tables: Array<WalkBox & { sx: number; sy: number }>;
  /** Everything a free walker steers around, gathered on the step's first call of `hardBoxes`. */
  full: WalkBox[] | null;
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

function binBox(x: number, y: number): WalkBox {
  return { x0: x - 28, x1: x + 28, y0: y - 16, y1: y + 10 };
}

/** A table's box around its spot. */
const TABLE = { left: 72, right: 30, up: 14, down: 12 } as const;

/** Sets box i of the list, making it when the list is shorter. */
function setBox(list: WalkBox[], i: number, x0: number, x1: number, y0: number, y1: number): void {
  const box = list[i];
  if (!box) {
    list.push({ x0, x1, y0, y1 });
    return;
  }
  box.x0 = x0;
  box.x1 = x1;
  box.y0 = y0;
  box.y1 = y1;
}

/** Writes the cart's tables that are out, then the cart itself while it stands, from the list's start; their count. */
function cartBoxes(cart: NoodleCart, list: WalkBox[]): number {
  let n = 0;
  for (const t of cart.tables) if (t.out) setBox(list, n++, t.x - TABLE.left, t.x + TABLE.right, t.y - TABLE.up, t.y + TABLE.down);
  if (cart.phase !== 'arrive' && cart.phase !== 'leave') setBox(list, n++, cart.cartX - 80, cart.cartX + 80, cart.cartY - 22, cart.cartY + 12);
  return n;
}

function gearWidth(kind: string): number {
  return kind === 'table' ? 60 : kind === 'rack' ? 44 : 26;
}

/** A lot's table with the spot it stands on, built in one literal so all share one shape. */
function lotTableBox(x: number, y: number): WalkBox & { sx: number; sy: number } {
  return { x0: x - TABLE.left, x1: x + TABLE.right, y0: y - TABLE.up, y1: y + TABLE.down, sx: x, sy: y };
}

function lotTables(sim: Sim): Array<WalkBox & { sx: number; sy: number }> {
  const tables: Array<WalkBox & { sx: number; sy: number }> = [];
  for (const slot of sim.ownedSlots) {
    for (const { x, y } of sim.tablePlaces(slot)) tables.push(lotTableBox(x, y));
  }
  return tables;
}

/** Boxes of the sidewalk gear set out at the houses in and around the view. */
function gearInView(sim: Sim): WalkBox[] {
  const cached = gearBoxes.get(sim);
  const fresh = cached && sim.elapsed - cached.at < GEAR_FRESH && sim.elapsed >= cached.at;
  if (fresh && cached.left === sim.viewLeft && cached.right === sim.viewRight) return cached.boxes;
  const boxes: WalkBox[] = [];
  for (const house of sim.houses(sim.viewLeft - 500, sim.viewRight + 500)) {
    const gear = sim.gearOf(house);
    for (let i = 0; i < gear.length; i++) {
      if (!sim.gearOut(house, i)) continue;
      const piece = gear[i];
      const w = gearWidth(piece.kind);
      boxes.push({ x0: piece.x - w, x1: piece.x + 0.6 * w, y0: piece.y - 14, y1: piece.y + 10 });
    }
  }
  gearBoxes.set(sim, { at: sim.elapsed, left: sim.viewLeft, right: sim.viewRight, boxes });
  return boxes;
}

function boxesOfStep(sim: Sim): StepBoxes {
  const cached = sim.hardCache;
  if (cached && cached.at === sim.elapsed) return cached;
  const facade = sim.config.facadeY;
  const built: StepBoxes = {
    at: sim.elapsed,
    zones: sim.counterZones().map((z) => ({ x0: z.left, x1: z.right, y0: facade - 10, y1: z.frontY + 6, walkIn: z.walkIn })),
    bins: sim.bins.map((b) => binBox(b.x, b.y)),
    tables: lotTables(sim),
    full: null,
  };
  sim.hardCache = built;
  return built;
}

simFields(() => ({ hardCache: null }));

simMethods({
  hardBoxes(pets = false): WalkBox[] {
    const step = boxesOfStep(this);
    step.full ??= [...step.bins, ...step.tables, ...this.noodleBoxes(), ...gearInView(this)];
    return pets ? step.bins : step.full;
  },

  noodleBoxes(): WalkBox[] {
    const boxes: WalkBox[] = [];
    if (this.noodle) cartBoxes(this.noodle, boxes);
    return boxes;
  },

  walkBlocks(person: Person, x: number, y: number): WalkBox[] {
    const step = boxesOfStep(this);
    let mine = scratch.get(this);
    if (!mine) {
      mine = { list: [], cart: [] };
      scratch.set(this, mine);
    }
    const list = mine.list;
    list.length = 0;
    const customer = person.kind === 'stall';
    for (const zone of step.zones) if (!(customer && zone.walkIn)) list.push(zone);
    for (const bin of step.bins) list.push(bin);
    const animal = person.kind === 'animal';
    const cartCount = this.noodle ? cartBoxes(this.noodle, mine.cart) : 0;
    for (let i = 0; i < cartCount; i++) {
      const box = mine.cart[i];
      const nearTarget = Math.abs((box.x0 + box.x1) / 2 - x) < 50 + (box.x1 - box.x0) / 2 && Math.abs((box.y0 + box.y1) / 2 - y) < 30;
      if (animal || !nearTarget) list.push(box);
    }
    if (!animal) {
      for (const table of step.tables) {
        if (Math.abs(table.sx - 20 - x) < 56 && Math.abs(table.sy - y) < 30) continue;
        list.push(table);
      }
    }
    return list;
  },
});
