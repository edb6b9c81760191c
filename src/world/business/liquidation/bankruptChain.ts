// Why a game was lost, as the game-over panel tells it: the trends of the
// last week's books, then the blow that ended it.

import { formatK, roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import { shortOrName, stallKind } from '../stallNames';
import { chainTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    bankruptChain(): string[];
  }
}

const WEEK = 7;
const WAGE_SHARE = 0.35;
const RAISED = 1.001;
const SHOWN = 3;

function worstTrade(sim: Sim): string | null {
  const totals = new Map<string, number>();
  for (const day of sim.shopDays) {
    for (const [key, cell] of Object.entries(day.v)) totals.set(key, (totals.get(key) ?? 0) + cell.p);
  }
  let worst: [string, number] | null = null;
  for (const entry of totals) if (entry[1] < 0 && (!worst || entry[1] < worst[1])) worst = entry;
  if (!worst) return null;
  const [key, total] = worst;
  const stall = stallKind(key.includes(':') ? key.slice(key.indexOf(':') + 1) : null);
  const name = key === 'veso' ? T.tickets : stall ? shortOrName(stall) : T.aStall;
  return T.lossOf(name, formatK(-total));
}

function finalCause(text: string): string {
  const t = text.toLowerCase();
  if (t.includes('an toàn thực phẩm')) return T.hygiene;
  if (t.includes('tủ vé số') || t.includes('tiền thuê') || t.includes('mặt bằng')) return T.lostStand;
  if (t.includes('thuế')) return T.taxOverdue;
  return T.agentDebt;
}

simMethods({
  bankruptChain(): string[] {
    const causes: string[] = [];
    const records = this.books.days.slice(-WEEK);
    const losses = records.filter((d) => d.profit < 0).length;
    if (records.length >= 2 && losses >= Math.ceil(records.length / 2)) causes.push(T.losses(losses, records.length));

    const worst = worstTrade(this);
    if (worst) causes.push(worst);

    const wages = records.reduce((sum, d) => sum + d.wages, 0);
    const revenue = records.reduce((sum, d) => sum + d.revenue, 0);
    if (revenue > 0 && wages / revenue >= WAGE_SHARE) causes.push(T.wagesEat(roundHalfUp((100 * wages) / revenue)));
    else if (revenue <= 0 && wages > 0) causes.push(T.wagesNoSales);

    if (Object.values(this.leases.good).some((g) => g.mult > RAISED)) causes.push(T.rentRaised);
    if (this.wageOwed > 0) causes.push(T.wagesOwed(formatK(this.wageOwed)));

    const over = this.gameOver ?? '';
    const last = finalCause(over);
    if (causes.length === 0) causes.push(last === T.hygiene ? T.noCourse : T.cashDrained);
    return [...causes.slice(0, SHOWN), last];
  },
});
