// When a neighbour shop is open and serving, and the note on its shutter
// while it is not.

import { formatHour, roundHalfUp } from '../../shared';
import { openingWindows } from '../../content';
import type { ShopDef, Span } from '../../content';
import { CORNER_KEY, type House } from './houses';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import { shopNotes } from '../core/texts';

declare module '../Sim' {
  interface Sim {
    /** The house's opening windows today, [from, to) in game hours. */
    shopWindows(house: House): Span[];
    shopOpen(house: House): boolean;
    /** Open, powered, and not about to close. */
    shopServing(house: House): boolean;
    /** [headline, note] on a closed shop, or null. */
    shopClosedNote(house: House): [string, string] | null;
    /** A running power job's outage covers x. */
    powerOutAt(x: number): boolean;
  }
}

/** The hour the demo world's shops live in. */
const DEMO_HOUR = 9;
const CORNER_OPENS = 5;
const SERVING_MARGIN = 0.35;
const LUNCH_BEFORE = 14.5;

/** Each house keeps its own few minutes of difference from the shop kind's hours. */
function hourOffset(key: string): number {
  if (key === CORNER_KEY) return 0;
  let k = 0;
  for (let i = 0; i < key.length; i++) k = (k * 31 + key.charCodeAt(i)) % 997;
  return 0.03 + (k % 8) * 0.04;
}

/** The fold that picks which houses a flood closes: always the same ones. */
function floodFold(key: string): number {
  let v = 7;
  for (let i = 0; i < key.length; i++) v = v * 31 + key.charCodeAt(i);
  return v;
}

function wholeFrontLocked(house: House): boolean {
  return house.locked !== null && house.locked[1] - house.locked[0] >= house.shopW - 1;
}

function shopHour(sim: Sim): number {
  return sim.demo ? DEMO_HOUR : sim.hour;
}

/** Rounded to five minutes, then written as the clock shows it. */
function timeText(hour: number): string {
  return formatHour(roundHalfUp(hour * 12) / 12);
}

/** A house's windows follow from its shop and its key alone, so each house's are worked out once. */
const windowsByShop = new WeakMap<ShopDef, Map<string, readonly Span[]>>();

function houseWindows(house: House): readonly Span[] {
  if (house.vacant) return [];
  const shop = house.shop;
  let byKey = windowsByShop.get(shop);
  if (!byKey) {
    byKey = new Map();
    windowsByShop.set(shop, byKey);
  }
  let windows = byKey.get(house.key);
  if (!windows) {
    const spans = house.key === CORNER_KEY ? [[CORNER_OPENS, shop.hours[1]] as const] : shop.spans;
    const offset = hourOffset(house.key);
    windows = openingWindows({ hours: shop.hours, spans, lunch: shop.lunch }).map(
      ([from, to]) => [from + offset, to + offset] as const,
    );
    byKey.set(house.key, windows);
  }
  return windows;
}

/** The window the shop is open in now, or undefined while it is shut; the plain field checks go before the lot scan. */
function openWindow(sim: Sim, house: House): Span | undefined {
  if (house.use === 'home' || house.vacant || sim.phase === 'summary' || sim.houseRented(house)) return undefined;
  if (sim.tideLv > 0.5 && floodFold(house.key) % 5 !== 0) return undefined;
  if (wholeFrontLocked(house)) return undefined;
  const h = shopHour(sim);
  // By index: asked for many houses every step, and a for-of loop makes an iterator while the code is cold.
  const windows = houseWindows(house);
  for (let i = 0; i < windows.length; i++) if (windows[i][0] <= h && h < windows[i][1]) return windows[i];
  return undefined;
}

simMethods({
  shopWindows(house: House): Span[] {
    return [...houseWindows(house)];
  },

  shopOpen(house: House): boolean {
    return openWindow(this, house) !== undefined;
  },

  shopServing(house: House): boolean {
    const window = openWindow(this, house);
    return window !== undefined && !this.powerOutAt(house.door) && window[1] - shopHour(this) > SERVING_MARGIN;
  },

  shopClosedNote(house: House): [string, string] | null {
    if (house.use === 'home' || house.vacant || this.houseRented(house) || this.shopOpen(house)) return null;
    if (wholeFrontLocked(house)) return [...shopNotes.letOut];
    const windows = houseWindows(house);
    if (windows.length === 0) return [...shopNotes.noWindows];
    const h = shopHour(this);
    const first = windows[0][0];
    const next = windows.findIndex(([from]) => from > h);
    if (this.phase === 'summary' || next < 0) return [shopNotes.closed, shopNotes.tomorrow + timeText(first)];
    if (next > 0) {
      const headline = h < LUNCH_BEFORE ? shopNotes.lunch : shopNotes.pause;
      return [headline, timeText(windows[next][0]) + shopNotes.reopens];
    }
    return [shopNotes.notYet, shopNotes.opensAt + timeText(first)];
  },

  powerOutAt(x: number): boolean {
    const outage = this.powerJob?.outage;
    return outage !== undefined && outage !== null && x >= outage.x0 && x <= outage.x1;
  },
});
