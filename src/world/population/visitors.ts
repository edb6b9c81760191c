// Visitors of the player at the stand, and neighbour shopkeepers who step
// out to buy a meal or a ticket.

import { dialogueLines, goodsCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Slot } from '../records';
import { buyerPlace } from './buyerPlaces';
import { pick } from '../core/pick';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** House key of a neighbour shopkeeper who is out to buy. */
    neighborKey?: string;
  }
}

laterPersonFields('neighborKey');

declare module '../Sim' {
  interface Sim {
    spawnVisitor(): void;
    spawnNeighborVisit(): void;
  }
}

const AT_HOME = 20;
const BESIDE_HOME = 90;
const SHOP_REACH = 3600;
const BUY_REACH = 3500;
const KEEPER_PATIENCE = 60;
const ABOVE_FACADE = 60;

function onFootKind(sim: Sim) {
  return sim.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
}

/** The nearest open lot with stock within reach of the door, other than the one in front of the house. */
function lotFor(sim: Sim, door: number, centre: number, width: number): Slot | null {
  let best: Slot | null = null;
  for (const slot of sim.ownedSlots) {
    const cx = sim.counterX(slot);
    if (!sim.stallOpen(slot) || slot.stock <= 0 || Math.abs(cx - door) > BUY_REACH) continue;
    if (Math.abs(cx - centre) <= width / 2) continue;
    if (!best || Math.abs(cx - door) < Math.abs(sim.counterX(best) - door)) best = slot;
  }
  return best;
}

simMethods({
  spawnVisitor(): void {
    const home = this.homeSpot();
    const hero = this.hero;
    if (hero.task || Math.abs(hero.x - home.x) > AT_HOME || Math.abs(hero.y - home.y) > AT_HOME) return;
    if (this.people.some((p) => p.kind === 'visitor' && p.state !== 'gone')) return;
    const def = onFootKind(this);
    const fromRight = this.rand() < 0.5;
    const stop = home.x + (fromRight ? BESIDE_HOME : -BESIDE_HOME);
    this.spawnPerson('visitor', def, this.lookFor(def), 'bo', fromRight, stop, stop);
  },

  spawnNeighborVisit(): void {
    const cfg = this.config;
    const stand = cfg.standX;
    const counters = this.ownedSlots.map((s) => this.counterX(s));
    const candidates = this.houses(stand - SHOP_REACH, stand + SHOP_REACH).filter(
      (h) =>
        Math.abs(h.center - stand) <= SHOP_REACH &&
        this.shopServing(h) &&
        (Math.abs(h.door - stand) <= BUY_REACH || counters.some((cx) => Math.abs(cx - h.door) <= BUY_REACH)) &&
        !this.people.some((p) => p.neighborKey === h.key && p.state !== 'gone'),
    );
    if (candidates.length === 0) return;
    const fresh = candidates.filter((h) => this.neighborDay.get(h.key) !== this.day);
    const house = pick(this, fresh.length > 0 ? fresh : candidates);
    this.neighborDay.set(house.key, this.day);

    const lot = lotFor(this, house.door, house.center, house.w);
    const goods = goodsCatalog.list()[0];
    const tickets = goods !== undefined && (this.stock.get(goods.id) ?? 0) > 0 && Math.abs(stand - house.door) <= BUY_REACH;
    const atLot = lot !== null && (!tickets || this.rand() < 0.6);
    const place = atLot ? null : tickets ? buyerPlace(this) : null;
    if (!atLot && place === null) return;

    const def = onFootKind(this);
    const target = atLot ? this.counterX(lot as Slot) : (place as number);
    const dir = target >= house.door ? 1 : -1;
    const p = this.newPerson(atLot ? 'stall' : 'goods', def, { ...house.shop.keeper }, house.door, cfg.facadeY - ABOVE_FACADE, dir);
    this.reassign(p, house.key);
    p.neighborKey = house.key;
    p.doorX = house.door;
    p.patience = KEEPER_PATIENCE;
    p.patienceMax = KEEPER_PATIENCE;
    p.stopX = target;
    if (atLot) {
      p.slotIndex = (lot as Slot).index;
      p.state = 'toStall';
    } else {
      p.goodsId = goods.id;
    }
    this.doors.set(house.door, 2);
    this.people.push(p);
    const ticketLine = `neighbor.ticket.${house.shop.id}`;
    this.talk(p, !atLot && dialogueLines.has(ticketLine) ? ticketLine : 'neighbor.order', 0.9, 2.6);
  },
});
