// The row of houses behind the sidewalk: the corner house by the crossroad
// and two house lots in every block that is not a landmark, each a home, a
// shop or both, with the shop kind its key picks.

import { blockLeft, blockWidth, fnv1a, houseIndex, houseUse, shopFrontage, specialBlocks } from '../../shared';
import type { Frontage, HouseUse, WorldConfig } from '../../shared';
import { shopCatalog } from '../../content';
import type { ShopDef } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Slot } from '../records';

export interface House {
  key: string;
  /** House number on the plate. */
  no: number;
  x: number;
  w: number;
  center: number;
  /** x of the door people use. */
  door: number;
  shop: ShopDef;
  use: HouseUse;
  shopX: number;
  shopW: number;
  homeDoor: number | null;
  vacant: boolean;
  /** The part of the shop front hidden behind one of the player's stalls. */
  locked: [number, number] | null;
}

declare module '../Sim' {
  interface Sim {
    houses(left?: number, right?: number): House[];
    /** The house of that key, wherever it stands on the street. */
    houseByKey(key: string): House | undefined;
    shopFor(key: string): ShopDef;
    houseRented(house: House): boolean;
  }
}

export const CORNER_KEY = 'c';
/** Blocks of the street from the crossroad on. */
export const STREET_BLOCKS = 14;
/** A stall's counter hides this much of a shop front on either side. */
const COUNTER_HIDES = 130;
const MIN_HIDDEN = 20;
const MIN_VISIBLE_SIDE = 90;
const RENTED_NEAR = 60;

/** The rolling key hash that leaves a few shop houses standing empty. */
function vacancyHash(key: string): number {
  let h = 0;
  for (let i = 0; i < key.length; i++) h = (h * 131 + key.charCodeAt(i)) % 1009;
  return h;
}

/** What a house is whatever happens on the street: worked out once per street layout. */
interface HousePlot {
  key: string;
  no: number;
  x: number;
  w: number;
  use: HouseUse;
  shop: ShopDef;
  front: Frontage;
  /** One of the few shop houses whose key leaves it standing empty. */
  emptyByKey: boolean;
}

interface StreetPlan {
  corner: HousePlot;
  /** The house plots of each block, none for a landmark block. */
  blocks: HousePlot[][];
}

const plans = new WeakMap<WorldConfig, StreetPlan>();

function plot(sim: Sim, key: string, x: number, w: number, use: HouseUse, corner: boolean): HousePlot {
  const emptyByKey = use !== 'home' && !key.startsWith('t0-') && vacancyHash(key) % 7 === 3;
  return { key, no: houseIndex(key), x, w, use, shop: sim.shopFor(key), front: shopFrontage(x, w, use, corner), emptyByKey };
}

function streetPlan(sim: Sim): StreetPlan {
  const cfg = sim.config;
  let plan = plans.get(cfg);
  if (plan) return plan;
  const blocks: HousePlot[][] = [];
  for (let block = 0; block < STREET_BLOCKS; block++) {
    const start = blockLeft(cfg, block);
    blocks.push(
      specialBlocks.has(block)
        ? []
        : cfg.houseLots.map((lot, index) => {
            const key = `t${block}-${index}`;
            return plot(sim, key, start + lot.x, lot.w, houseUse(key), false);
          }),
    );
  }
  plan = { corner: plot(sim, CORNER_KEY, cfg.cornerHouse.x, cfg.cornerHouse.w, 'shop', true), blocks };
  plans.set(cfg, plan);
  return plan;
}

/**
 * The house records of one world, shared by every caller until what they are
 * made from changes: the street plan (one per config), the vacated houses, and
 * the lots whose counters can hide a shop front (tier 1 and 2), in lot order.
 */
interface HouseRow {
  config: WorldConfig;
  vacated: string[];
  /** tier, x of each hiding lot, in lot order. */
  hiders: number[];
  corner: House;
  /** The houses of the blocks in street order, their x rising, and where each block's houses begin in it (the last entry its end). */
  street: House[];
  blockStart: number[];
  byKey: Map<string, House>;
  /** The first house in street order whose shop or home door stands at x. */
  byDoor: Map<number, House>;
}

const rows = new WeakMap<Sim, HouseRow>();

function hides(slot: Slot): boolean {
  return slot.stallId !== null && (slot.tier === 1 || slot.tier === 2);
}

function rowFresh(sim: Sim, row: HouseRow): boolean {
  if (row.config !== sim.config) return false;
  const vacated = sim.vacated;
  if (vacated.length !== row.vacated.length) return false;
  for (let i = 0; i < vacated.length; i++) if (vacated[i] !== row.vacated[i]) return false;
  const hiders = row.hiders;
  let n = 0;
  for (const slot of sim.slots) {
    if (!hides(slot)) continue;
    if (n + 1 >= hiders.length || hiders[n] !== slot.tier || hiders[n + 1] !== slot.x) return false;
    n += 2;
  }
  return n === hiders.length;
}

function houseRow(sim: Sim): HouseRow {
  const kept = rows.get(sim);
  if (kept && rowFresh(sim, kept)) return kept;
  const plan = streetPlan(sim);
  const hiders: number[] = [];
  for (const slot of sim.slots) if (hides(slot)) hiders.push(slot.tier, slot.x);
  const corner = makeHouse(sim, plan.corner);
  const street: House[] = [];
  const blockStart: number[] = [];
  for (const plots of plan.blocks) {
    blockStart.push(street.length);
    for (const p of plots) street.push(makeHouse(sim, p));
  }
  blockStart.push(street.length);
  const byKey = new Map<string, House>();
  const byDoor = new Map<number, House>();
  for (const house of [corner, ...street]) {
    byKey.set(house.key, house);
    for (const door of [house.door, house.homeDoor]) if (door !== null && !byDoor.has(door)) byDoor.set(door, house);
  }
  const row: HouseRow = { config: sim.config, vacated: [...sim.vacated], hiders, corner, street, blockStart, byKey, byDoor };
  rows.set(sim, row);
  return row;
}

function makeHouse(sim: Sim, plot: HousePlot): House {
  const { key, x, w, use, front } = plot;
  const shopDoor = front.shopX + front.shopW / 2;
  const house: House = {
    key,
    no: plot.no,
    x,
    w,
    center: x + w / 2,
    door: use === 'home' && front.homeDoorX !== null ? front.homeDoorX : shopDoor,
    shop: plot.shop,
    use,
    shopX: front.shopX,
    shopW: front.shopW,
    homeDoor: front.homeDoorX,
    vacant: false,
    locked: null,
  };
  hideBehindStalls(sim, house);
  house.vacant = plot.emptyByKey || sim.vacated.includes(key);
  return house;
}

/** A small stall in front of a shop hides part of it; the door moves to the wider side left visible. */
function hideBehindStalls(sim: Sim, house: House): void {
  if (house.use === 'home' || house.shopW <= 0) return;
  const frontEnd = house.shopX + house.shopW;
  for (const slot of sim.slots) {
    if (!hides(slot)) continue;
    if (Math.abs(slot.x - house.center) > house.w) continue;
    const cx = sim.counterX(slot);
    const from = Math.max(house.shopX, cx - COUNTER_HIDES);
    const to = Math.min(frontEnd, cx + COUNTER_HIDES);
    if (to - from < MIN_HIDDEN) continue;
    const left = from - house.shopX;
    const right = frontEnd - to;
    house.locked = [from, to];
    house.door = left >= right ? house.shopX + left / 2 : to + right / 2;
    if (Math.max(left, right) < MIN_VISIBLE_SIDE) house.locked = [house.shopX, frontEnd];
  }
}

/** The house whose door people use at x (its shop door or its home door). */
export function houseAtDoor(sim: Sim, door: number): House | undefined {
  return houseRow(sim).byDoor.get(door);
}

simMethods({
  houses(from?: number, to?: number): House[] {
    const cfg = this.config;
    const row = houseRow(this);
    const left = from ?? this.viewLeft - 300;
    const right = to ?? this.viewRight + 300;
    const list: House[] = [];
    const corner = row.corner;
    if (corner.x < right && corner.x + corner.w > left) list.push(corner);
    const street = row.street;
    const block = Math.max(0, Math.floor((left - cfg.crossWidth) / blockWidth));
    // With x rising along the street, the first house starting at or past the right end ends the list.
    for (let i = row.blockStart[Math.min(block, STREET_BLOCKS)]; i < street.length && street[i].x < right; i++) {
      if (street[i].x + street[i].w > left) list.push(street[i]);
    }
    return list;
  },

  houseByKey(key: string): House | undefined {
    return houseRow(this).byKey.get(key);
  },

  shopFor(key: string): ShopDef {
    const shops = shopCatalog.list();
    if (key === CORNER_KEY) return shopCatalog.has('suaxe') ? shopCatalog.get('suaxe') : shops[0];
    const total = shops.reduce((sum, s) => sum + s.weight, 0);
    const u = ((fnv1a(key) % 10000) / 10000) * total;
    let run = 0;
    for (const shop of shops) {
      run += shop.weight;
      if (run >= u) return shop;
    }
    return shops[0];
  },

  houseRented(house: House): boolean {
    if (house.key === CORNER_KEY) return !this.cornerIsHome();
    // By index: asked for many houses every step, and a for-of loop makes an iterator while the code is cold.
    const slots = this.slots;
    for (let i = 0; i < slots.length; i++) {
      const slot = slots[i];
      if (slot.stallId === null) continue;
      const art = this.tierOf(slot).art;
      // A shop or building counter stands at the lot's own x.
      if ((art === 'shop' || art === 'building') && Math.abs(slot.x - house.center) <= RENTED_NEAR) return true;
    }
    return false;
  },
});
