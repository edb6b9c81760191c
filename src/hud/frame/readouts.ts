import type { GoodsDef } from '../../content';
import { formatK } from '../../shared';
import type { Phase, Sim } from '../../world';
import { hudTexts } from './texts';

/** Seconds of a delivery's trip that the agent spends in traffic before the stock line counts down. */
const ETA_SLACK = 4;
/** The sun gives way to the moon at this hour. */
export const MOON_FROM = 18.3;
const SNAP = 0.5;
const EASE_RATE = 8;

/** The clock's text and size: the time to five minutes while the day is open, else "Dọn hàng". */
export function clockReading(hour: number, phase: Phase): { text: string; size: number } {
  if (phase !== 'open') return { text: hudTexts.closing, size: 22 };
  const h = Math.floor(hour);
  const m = Math.floor(((hour - h) * 60) / 5) * 5;
  return { text: `${String(h).padStart(2, '0')}:${String(m).padStart(2, '0')}`, size: 30 };
}

/** The money readout's next shown value: eased toward the cash and snapped once within 0.5. */
export function easeMoney(shown: number, cash: number, dt: number): number {
  const next = shown + (cash - shown) * Math.min(1, EASE_RATE * dt);
  return Math.abs(cash - next) < SNAP ? cash : next;
}

export interface StockReading {
  line1: string;
  /** The first line turns red when the tickets at hand and in the cabinet are at the reorder level or below. */
  low: boolean;
  line2: string;
}

/** The stock box's two lines for a goods kind. */
export function stockReading(sim: Sim, goods: GoodsDef): StockReading {
  const carried = sim.hero.carried.get(goods.id) ?? 0;
  const stock = sim.stock.get(goods.id) ?? 0;
  return { line1: hudTexts.stockLine(carried, stock), low: carried + stock <= goods.reorderAt, line2: stockNote(sim, goods) };
}

function stockNote(sim: Sim, goods: GoodsDef): string {
  const orders = sim.pending.filter((order) => order.goodsId === goods.id);
  if (orders.some((order) => order.dispatched)) return hudTexts.agentOnWay;
  const far = orders.find((order) => order.eta > ETA_SLACK);
  if (far) return hudTexts.agentIn(Math.ceil(far.eta - ETA_SLACK));
  if (orders.length > 0) return hudTexts.agentSoon;
  if (sim.hero.task?.kind === 'trip') return hudTexts.onTrip;
  if (sim.agentDebt > 0) {
    const left = sim.debtDaysLeft();
    // Rounded up like the game-over text, grouped like every other amount the player reads.
    return hudTexts.debt(formatK(Math.ceil(sim.agentDebt))) + (left === null ? '' : hudTexts.daysLeft(left));
  }
  return sim.goodsBatchLabel(goods.id);
}
