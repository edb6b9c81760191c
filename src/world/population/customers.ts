// Customers sent to a lot by its trade, buyers for the ticket stand, and the
// wholesalers who take tickets by the hundred.

import type { GoodsDef } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, Slot } from '../records';
import { shapeOf } from '../traffic';
import { buyerPlace } from './buyerPlaces';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** The tickets a wholesaler takes. */
    bulk?: number;
  }
}

laterPersonFields('bulk');

declare module '../Sim' {
  interface Sim {
    spawnStallCustomer(slot: Slot, force?: boolean): Person | null;
    spawnGoodsBuyer(goods: GoodsDef, force?: boolean): Person | null;
    spawnWholesaler(goods: GoodsDef): void;
    /** The lot's customers walking to it, ordered or being served. */
    queueAt(slot: Slot): number;
    /** No further customer fits in the lot's queue. */
    queueFull(slot: Slot): boolean;
  }
}

const QUEUED = new Set(['toStall', 'ordered', 'served']);
const WAVING = new Set(['waving', 'buying']);
const KERB_STOP = 330;
const KERB_SPREAD = 260;
const BULK_MAX = 100;
const BULK_PATIENCE = 45;

function kerbStop(sim: Sim): number {
  return sim.config.stopLineLeft + KERB_STOP + sim.rand() * KERB_SPREAD;
}

function rides(vehicle: string): boolean {
  return shapeOf(vehicle, 'none') !== 'none';
}

simMethods({
  queueAt(slot: Slot): number {
    let n = 0;
    for (const p of this.people) if (p.kind === 'stall' && p.slotIndex === slot.index && QUEUED.has(p.state)) n++;
    return n;
  },

  queueFull(slot: Slot): boolean {
    return this.queueAt(slot) >= this.config.queueLimit + this.tierOf(slot).capacity + slot.staff;
  },

  spawnStallCustomer(slot: Slot, force = false): Person | null {
    if (!force && this.queueFull(slot)) return null;
    const stall = slot.stallId;
    const def = this.pickDef((k) => !k.passerOnly && (!k.likes || k.likes.length === 0 || (stall !== null && k.likes.includes(stall))));
    const cx = this.counterX(slot);
    const p = this.spawnPerson('stall', def, this.lookFor(def), def.vehicle, this.rand() < 0.5, cx, cx);
    if (!p) return null;
    p.slotIndex = slot.index;
    if (!force) this.maybeUniform(p);
    if (p.state === 'walking') p.state = 'toStall';
    return p;
  },

  spawnGoodsBuyer(goods: GoodsDef, force = false): Person | null {
    const cap = this.config.maxWaving + this.goodsLevel(goods.id) + 2 * (this.goodsStaff[goods.id] ?? 0);
    if (!force) {
      let buyers = 0;
      let waving = 0;
      for (const p of this.people) {
        if (p.kind !== 'goods' || p.goodsId !== goods.id || p.state === 'gone') continue;
        buyers++;
        if (WAVING.has(p.state)) waving++;
      }
      if (waving >= cap || buyers - waving >= cap) return null;
    }
    const def = this.pickDef((k) => !k.passerOnly);
    const stop = rides(def.vehicle) ? kerbStop(this) : buyerPlace(this);
    if (stop === null) return null;
    const p = this.spawnPerson('goods', def, this.lookFor(def), def.vehicle, this.rand() < 0.55, stop, stop);
    if (!p) return null;
    p.goodsId = goods.id;
    if (!force) this.maybeUniform(p, 0.5);
    p.patience *= 0.9;
    p.patienceMax = p.patience;
    p.tipRate = goods.tipRate * (0.5 + 2 * def.tipRate);
    return p;
  },

  spawnWholesaler(goods: GoodsDef): void {
    const def = this.pickDef((k) => shapeOf(k.vehicle, 'none') === 'bike');
    const stop = kerbStop(this);
    const p = this.spawnPerson('goods', def, this.lookFor(def), def.vehicle, true, stop, stop);
    if (!p) return;
    p.goodsId = goods.id;
    p.bulk = Math.min(this.totalStock(goods.id), BULK_MAX);
    p.patience = BULK_PATIENCE;
    p.patienceMax = BULK_PATIENCE;
    this.talk(p, 'buyer.bulk', 1, 2.4);
  },
});
