// Hiring and cutting staff at a lot or at the ticket stand. Hiring is where
// wage debt is settled: nobody takes a job while wages are owed and the cash
// cannot pay them. Cutting is always allowed.

import { goodsCatalog } from '../../../content';
import { clamp } from '../../core/clamp';
import { simMethods } from '../../extendSim';
import { lotTexts, supplyTexts } from '../texts';
import { staffTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Sellers hired per goods kind. */
    goodsStaff: Record<string, number>;
    /** null, or why the count cannot rise; a cut always goes through. */
    setStaff(slotIndex: number, count: number | boolean): string | null;
    setGoodsStaff(goodsId: string, count: number | boolean): string | null;
  }
}

function asCount(count: number | boolean): number {
  if (typeof count === 'boolean') return count ? 1 : 0;
  return Number.isFinite(count) ? Math.floor(count) : 0;
}

simMethods({
  setStaff(slotIndex: number, count: number | boolean): string | null {
    const slot = this.slots[slotIndex];
    if (!slot?.stallId) return lotTexts.noStall;
    const max = this.maxStaff(slot);
    const wanted = clamp(asCount(count), 0, max);
    if (wanted > slot.staff) {
      if (slot.setup) return staffTexts.settingUp;
      if (this.liquidation?.slot === slotIndex) return supplyTexts.liquidating;
      if (!this.settleWages()) return staffTexts.wagesUnpaid(this.wageOwed);
    }
    if (wanted === slot.staff) return wanted >= max ? staffTexts.noRoom : null;
    const hired = wanted > slot.staff;
    slot.staff = wanted;
    this.syncWorkers();
    this.emit('stall', hired ? 'staffed' : 'unstaffed', slotIndex, {
      kind: slot.stallId,
      x: this.counterX(slot),
      count: wanted,
    });
    return null;
  },

  setGoodsStaff(goodsId: string, count: number | boolean): string | null {
    if (!goodsCatalog.has(goodsId)) return staffTexts.unknownGoods;
    const before = this.goodsStaff[goodsId] ?? 0;
    const wanted = clamp(asCount(count), 0, this.maxGoodsStaff(goodsId));
    if (wanted > before && !this.settleWages()) return staffTexts.wagesUnpaid(this.wageOwed);
    this.goodsStaff[goodsId] = wanted;
    this.syncWorkers();
    if (wanted !== before) this.emit('goods', wanted > before ? 'staffed' : 'unstaffed', goodsId, { kind: goodsId, count: wanted });
    return null;
  },
});
