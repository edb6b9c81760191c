// The running day's statistics per lot and per goods kind, created on first use.

import { simMethods } from '../extendSim';
import type { DayStats, GoodsDayStats, SlotDayStats } from '../records';

declare module '../Sim' {
  interface Sim {
    slotStats(slotIndex: number): SlotDayStats;
    goodsStats(goodsId: string): GoodsDayStats;
    freshStats(): DayStats;
  }
}

simMethods({
  slotStats(slotIndex: number): SlotDayStats {
    let stats = this.today.bySlot[slotIndex];
    if (!stats) {
      const stallId = this.slots[slotIndex]?.stallId ?? '';
      stats = { stallId, revenue: 0, served: 0, lost: 0, tips: 0, cost: 0, soldOut: 0 };
      this.today.bySlot[slotIndex] = stats;
    }
    return stats;
  },

  goodsStats(goodsId: string): GoodsDayStats {
    let stats = this.today.goods[goodsId];
    if (!stats) {
      stats = { sold: 0, revenue: 0, cost: 0, lost: 0, expired: 0, expiredCost: 0 };
      this.today.goods[goodsId] = stats;
    }
    return stats;
  },

  freshStats(): DayStats {
    return { day: this.day, bySlot: {}, goods: {}, wages: 0, rewards: 0 };
  },
});
