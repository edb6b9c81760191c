// The open day's trade: how fast customers come to each lot and buyers to
// the ticket stand, the ticket stand running dry, and the wholesalers.

import { curveAt, goodsCatalog, stallCatalog } from '../../content';
import type { GoodsDef } from '../../content';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import type { Sim } from '../Sim';
import { soldOutText } from '../core/texts';

declare module '../Sim' {
  interface Sim {
    /** The arrival of lot customers and ticket buyers for one open step at hour h. */
    stepTrade(dt: number, h: number): void;
  }
}

const SOLD_OUT_KEY = 'out.';

simMethods({
  stepTrade(dt: number, h: number): void {
    // By index, as every step's lists are walked: a for-of loop makes an iterator while the code is cold.
    const owned = this.ownedSlots;
    for (let i = 0; i < owned.length; i++) stepLot(this, owned[i], dt, h);
    const goods = goodsCatalog.list();
    for (let i = 0; i < goods.length; i++) if (this.unlocked(goods[i])) stepGoods(this, goods[i], dt, h);
  },
});

function stepLot(sim: Sim, slot: Slot, dt: number, h: number): void {
  if (slot.setup || slot.paused || !sim.selling) return;
  if (sim.liquidation?.slot === slot.index || sim.tideClosed(slot.index)) return;
  const def = stallCatalog.get(slot.stallId as string);
  const rate =
    (def.demand ? curveAt(def.demand, h) : 1) *
    sim.tierOf(slot).demand *
    (1 + 0.3 * slot.staff) *
    (sim.standeeOut(slot) ? 1.15 : 1) *
    (sim.lightboxOn(slot) ? 1.2 : 1) *
    (sim.clock < sim.scaredUntil ? 0.6 : 1) *
    (1 - 0.6 * sim.weather.rain) *
    sim.weatherDemand(def.id) *
    (1 - 0.95 * sim.tideLv);
  let timer = (sim.slotTimers.get(slot.index) ?? 1) - dt * rate;
  if (timer <= 0) {
    const ordered = sim.pending.some((o) => !o.goodsId && o.slot === slot.index);
    if (slot.stock > 0 || ordered) sim.spawnStallCustomer(slot);
    timer = sim.config.stallSpawnEvery * (0.7 + sim.rand() * 0.6);
  }
  sim.slotTimers.set(slot.index, timer);
}

function stepGoods(sim: Sim, goods: GoodsDef, dt: number, h: number): void {
  const id = goods.id;
  if (goods.expireHour && h >= goods.expireHour && !sim.expiredToday[id]) sim.expireGoods(goods);

  const stock = sim.totalStock(id);
  if (
    stock === 0 &&
    !sim.pending.some((o) => o.goodsId === id) &&
    sim.hero.task?.kind !== 'trip' &&
    !sim.needsReorder(goods)
  ) {
    for (const p of sim.people) {
      if (p.kind !== 'goods' || p.goodsId !== id || p.state !== 'waving') continue;
      sim.talk(p, 'buyer.soldout', 0.7);
      sim.acqUpset(p, 0.5);
      sim.shopDrama(SOLD_OUT_KEY + id, soldOutText, p.x, p.y - 280, 0xd9822b, 60, 0.15, 46);
      p.seated = false;
      sim.sendAway(p, false);
    }
  }

  const level = sim.levelOf(goods);
  const rate = sim.selling
    ? curveAt(goods.demand, h) *
      level.demand *
      (1 + 0.4 * (sim.goodsStaff[id] ?? 0)) *
      (sim.clock < sim.hypeUntil ? 1.8 : 1) *
      (1 - 0.65 * sim.weather.rain) *
      (1 - 0.85 * sim.tideLv)
    : 0;
  let timer = (sim.goodsTimers.get(id) ?? 0) - dt * rate;

  const big = level.art === 'agency' || level.art === 'tower';
  if (big && sim.selling && stock >= 100) {
    let wholesalers = 0;
    const people = sim.people;
    for (let i = 0; i < people.length; i++) {
      const p = people[i];
      if ((p.bulk ?? 0) > 0 && p.state !== 'gone') wholesalers += 1;
    }
    const odds =
      (dt / (0.5 * sim.secondsPerHour)) * (level.art === 'tower' ? 1.5 : 1) * (sim.perk('ticket_police') ? 0.5 : 1);
    if (wholesalers < 2 && sim.rand() < odds) sim.spawnWholesaler(goods);
  }

  if (timer <= 0) {
    if (stock > 0 || sim.pending.length > 0) sim.spawnGoodsBuyer(goods);
    timer = goods.buyerEvery * (0.6 + sim.rand() * 0.8);
  }
  sim.goodsTimers.set(id, timer);
}
