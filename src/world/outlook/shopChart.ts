// Profit per lot and for the ticket trade, by day, for the HUD's chart.

import { roundHalfUp } from '../../shared';
import { stallCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { DayStats, ShopDayProfit, ShopProfitCell } from '../records';

declare module '../Sim' {
  interface Sim {
    shopProfit(stats: DayStats): Record<string, ShopProfitCell>;
    shopChart(): ShopDayProfit[];
  }
}

simMethods({
  shopProfit(stats: DayStats): Record<string, ShopProfitCell> {
    const v: Record<string, ShopProfitCell> = {};
    for (const [index, s] of Object.entries(stats.bySlot)) {
      if (!s.stallId || !stallCatalog.has(s.stallId)) continue;
      const wage = s.wage ?? 0;
      const key = `${index}:${s.stallId}`;
      const cell = v[key] ?? { p: 0, c: 0 };
      v[key] = { p: roundHalfUp(cell.p + s.revenue - s.cost - wage), c: roundHalfUp(cell.c + s.cost + wage) };
    }
    const goods = Object.values(stats.goods);
    if (goods.length > 0) {
      let revenue = 0;
      let cost = 0;
      for (const g of goods) {
        revenue += g.revenue;
        cost += g.cost - (g.refund ?? 0) + (g.wage ?? 0);
      }
      v.veso = { p: roundHalfUp(revenue - cost), c: roundHalfUp(cost) };
    }
    return v;
  },

  shopChart(): ShopDayProfit[] {
    const inSummary = this.phase === 'summary';
    const stored = this.shopDays
      .filter((d) => inSummary || d.day !== this.day)
      .map((d) => ({ ...d, live: false }));
    if (inSummary) return stored.slice(-7);
    return [...stored.slice(-6), { day: this.day, v: this.shopProfit(this.today), live: true }];
  },
});
