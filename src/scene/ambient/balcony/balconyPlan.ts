import { fnv1a } from '../../../shared';
import type { Balcony } from './balconies';

export type LaundryKind = 'shirt' | 'pants' | 'bra' | 'undies';

/** One piece of laundry on a balcony's line. */
export interface LaundryItem {
  x: number;
  kind: LaundryKind;
  color: number;
}

/** A balcony's day: whether it washes, when the laundry goes out and comes in, and what blows away. */
export interface BalconyPlan {
  day: number;
  /** The hash the day's laundry is drawn from. */
  hash: number;
  /** The laundry on the line now. */
  items: LaundryItem[];
  wash: boolean;
  hung: boolean;
  hangAt: number;
  collectAt: number;
  /** Index of the item the wind takes today, or −1. */
  blowAt: number;
}

export const laundryColors = [0xe0473c, 0x3f7fb5, 0xf2c43d, 0xffffff, 0x6fae5a, 0x2f3b4c, 0x8b6cc4] as const;
export const braColors = [0xe0473c, 0xf08bb8, 0x2e2a28] as const;

/** The laundry hangs out this long after its hour before a new plan finds it already out. */
const ALREADY_OUT = 0.6;

/** The balcony's plan for the day at this hour; the same balcony and day always give the same plan. */
export function plan(balcony: Pick<Balcony, 'key' | 'home' | 'left' | 'right'>, day: number, hour: number): BalconyPlan {
  const h = fnv1a(`${balcony.key}|${day}`);
  const wash = h % (balcony.home ? 4 : 3) !== 0;
  const hangAt = 6 + (h % 300) / 100;
  const collectAt = 15.3 + ((h >>> 9) % 260) / 100;
  const blowAt = (h >>> 5) % 16 === 0 ? (h >>> 12) % 5 : -1;
  const out = wash && hour >= hangAt + ALREADY_OUT && hour < collectAt;
  return { day, hash: h, items: out ? laundryFor(balcony, h) : [], wash, hung: out, hangAt, collectAt, blowAt };
}

const isUnderwear = (kind: LaundryKind) => kind === 'bra' || kind === 'undies';

/** The day's laundry of a balcony (4 to 6 pieces unless told), spread evenly over its line, with at most one piece of underwear. */
export function laundryFor(balcony: Pick<Balcony, 'left' | 'right'>, h: number, count = 4 + (h % 3)): LaundryItem[] {
  const span = balcony.right - balcony.left - 40;
  const items: LaundryItem[] = [];
  let underwear = false;
  for (let i = 0; i < count; i++) {
    const v = (h >>> (3 * i)) % 10;
    let kind: LaundryKind = v < 4 ? 'shirt' : v < 6 ? 'pants' : v < 8 ? 'bra' : 'undies';
    if (isUnderwear(kind)) {
      if (underwear) kind = i % 2 === 1 ? 'shirt' : 'pants';
      underwear = true;
    }
    const color = kind === 'bra' ? braColors[v % 3] : laundryColors[(h >>> i) % 7];
    items.push({ x: balcony.left + 20 + ((i + 0.5) * span) / count, kind, color });
  }
  return items;
}
