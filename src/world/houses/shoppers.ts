// Residents who come out to buy at the neighbour shops in view: which shop
// draws them at this hour, how a crowded door turns them back, and their
// visit inside.

import { clamp } from '../core/clamp';
import { houseAtDoor, type House } from './houses';
import { simMethods } from '../extendSim';
import type { Person } from '../records';
import type { Sim } from '../Sim';
import { registerStates } from '../streetLife/personStates';
import { inView } from '../core/view';
import { withinHours } from '../core/withinHours';

declare module '../records' {
  interface PersonStates {
    shopping: true;
  }
}

declare module '../Sim' {
  interface Sim {
    spawnShopper(): void;
  }
}

/** The mark a resident carries while on a shopping trip. */
export const SHOPPER_MARK = 3;
const VIEW_INSET = 80;
const STOP_SPREAD = 60;
const FRONT_MARGIN = 30;

/** How strongly a shop kind draws shoppers at hour h in the current weather. */
function pull(interior: string, h: number, rain: number): number {
  switch (interior) {
    case 'pho':
      return h < 9.5 || withinHours(h, 11, 13.5) || h >= 17.5 ? 2.2 : 0.5;
    case 'rice':
      return h < 10 || withinHours(h, 16, 18) ? 1.8 : 0.6;
    case 'pharmacy':
      return rain > 0.3 ? 2 : 1;
    case 'grocery':
      return rain > 0.3 ? 1.8 : h >= 17 ? 1.6 : 1;
    case 'stationery':
      return withinHours(h, 6.5, 7.5) || withinHours(h, 16, 17.5) ? 2.2 : 0.7;
    case 'gold':
      return withinHours(h, 9, 16) ? 1.2 : 0.5;
    case 'candy':
      return withinHours(h, 15, 18) ? 1.6 : 0.8;
    default:
      return 1;
  }
}

function shoppersAt(sim: Sim, door: number): number {
  return sim.people.filter((p) => p.doorX === door && (p.state === 'shopping' || p.state === 'entering')).length;
}

simMethods({
  spawnShopper(): void {
    const candidates = this.houses(this.viewLeft + VIEW_INSET, this.viewRight - VIEW_INSET).filter(
      (house) => inView(this, house.center) && this.shopServing(house),
    );
    if (candidates.length === 0) return;
    const h = this.hour;
    const weights = candidates.map(
      (house) => pull(house.shop.interior, h, this.weather.rain) / (1 + 0.7 * shoppersAt(this, house.door)),
    );
    const total = weights.reduce((a, b) => a + b, 0);
    let u = this.rand() * total;
    let house: House = candidates[0];
    for (let i = 0; i < candidates.length; i++) {
      u -= weights[i];
      if (u <= 0) {
        house = candidates[i];
        break;
      }
    }
    const crowded = shoppersAt(this, house.door);
    if (crowded >= 3) return;
    if (crowded === 2 && this.rand() < 0.5) return;

    const def = this.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
    const look = this.lookFor(def);
    const fromRight = this.rand() < 0.5;
    const lo = house.shopX + FRONT_MARGIN;
    const hi = house.shopX + house.shopW - FRONT_MARGIN;
    const stop = clamp(house.door + (this.rand() * 2 - 1) * STOP_SPREAD, lo, hi);
    const shopper = this.spawnPerson('resident', def, look, 'bo', fromRight, stop, house.door);
    if (!shopper) return;
    shopper.doorX = house.door;
    shopper.stopX = stop;
    shopper.qty = SHOPPER_MARK;
    shopper.goodsId = house.shop.id;
  },
});

const DEFAULT_STAY = 4;

function shopOf(sim: Sim, p: Person): House | undefined {
  return p.doorX === null ? undefined : houseAtDoor(sim, p.doorX);
}

function closedOnShopper(sim: Sim, p: Person, chance: number): void {
  sim.talk(p, 'shop.closed', chance, 2.2);
  sim.leaveStreet(p, sim.rand() < 0.5 ? -1 : 1);
}

/** A shopper at its stop goes in when the shop still serves, else turns away. */
export function shopperAtStop(sim: Sim, p: Person, first: boolean, dt: number): void {
  const house = shopOf(sim, p);
  if (first && (!house || !sim.shopServing(house))) {
    closedOnShopper(sim, p, 0.8);
    return;
  }
  if (!sim.walkTo(p, p.stopX, sim.config.facadeY + 4, dt)) return;
  const stay = house?.shop.stay;
  p.state = 'shopping';
  p.wait = stay ? stay[0] + sim.rand() * (stay[1] - stay[0]) : DEFAULT_STAY;
  p.dir = sim.rand() < 0.5 ? -1 : 1;
}

registerStates({
  shopping(sim, p, dt) {
    const house = shopOf(sim, p);
    if (!house || !sim.shopOpen(house)) {
      closedOnShopper(sim, p, 1);
      return;
    }
    p.wait -= dt;
    if (p.wait > 0) return;
    if (house.shop.carry !== 'none') p.holding = house.shop.carry;
    sim.leaveStreet(p, sim.rand() < 0.5 ? -1 : 1);
  },
});
