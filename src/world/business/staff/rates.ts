// What staff cost and how fast they work: hourly wages by lot and goods
// kind, the headcount limits, and the morale that unpaid days wear down.

import { roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Slot, Worker } from '../../records';
import { stallOf } from '../stallNames';

declare module '../../Sim' {
  interface Sim {
    /** Wage per game hour (k) of one worker of the lot. */
    staffRate(slot: Slot): number;
    /** Wage per game hour (k) of one ticket seller of the goods kind. */
    goodsStaffRate(goodsId: string): number;
    /** What the whole hired staff costs per game hour (k). */
    payrollPerHour(): number;
    /** The hourly rate of this worker's post, 0 for a post that no longer exists. */
    workerRate(worker: Worker): number;
    /** Wages earned today so far, whole k. */
    wagesToday(): number;
    maxStaff(slot: Slot): number;
    maxGoodsStaff(goodsId: string): number;
    /** 1, then lower as unpaid day ends pile up; staff work at this share of their speed. */
    staffMorale(): number;
  }
}

/** Morale after 0, 1, and 2 or more unpaid day ends. */
const MORALE = [1, 0.85, 0.65] as const;

simMethods({
  staffRate(slot: Slot): number {
    const def = stallOf(slot);
    if (!def) return 0;
    if (def.staffWage !== undefined) return def.staffWage;
    return roundHalfUp(11 + 0.01 * def.baseCost + 2 * (slot.tier - 1));
  },

  goodsStaffRate(goodsId: string): number {
    if (!goodsCatalog.has(goodsId)) return 0;
    return goodsCatalog.get(goodsId).staffWage + this.goodsLevel(goodsId);
  },

  payrollPerHour(): number {
    let sum = 0;
    for (const slot of this.slots) if (slot.stallId) sum += slot.staff * this.staffRate(slot);
    for (const [goodsId, count] of Object.entries(this.goodsStaff)) sum += count * this.goodsStaffRate(goodsId);
    return sum;
  },

  workerRate(worker: Worker): number {
    if (worker.slot !== null) {
      const slot = this.slots[worker.slot];
      return slot?.stallId ? this.staffRate(slot) : 0;
    }
    return worker.goodsId ? this.goodsStaffRate(worker.goodsId) : 0;
  },

  wagesToday(): number {
    return roundHalfUp(this.wageAccrued);
  },

  maxStaff(slot: Slot): number {
    return slot.stallId ? this.tierOf(slot).maxStaff : 0;
  },

  maxGoodsStaff(goodsId: string): number {
    return goodsCatalog.has(goodsId) ? this.levelOf(goodsCatalog.get(goodsId)).maxStaff : 0;
  },

  staffMorale(): number {
    return MORALE[Math.min(this.unpaidDays, MORALE.length - 1)];
  },
});
