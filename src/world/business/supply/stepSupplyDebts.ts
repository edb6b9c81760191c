// The debts of the supplies over a step: the day the agent's debt crossed its
// limit, and the supply debt paid down every few seconds.

import { agentDebtLimit } from '../../../shared';
import type { Sim } from '../../Sim';

const SUPPLY_PAY_EVERY = 5;

/** The day since which the agent's debt has stood at its limit or more, null below it. */
export function stepAgentDebt(sim: Sim): void {
  if (sim.agentDebt >= agentDebtLimit) sim.debtDay ??= sim.day;
  else sim.debtDay = null;
}

export function stepSupplyPay(sim: Sim, dt: number): void {
  sim.supplyPayT -= dt;
  if (sim.supplyPayT > 0) return;
  sim.supplyPayT = SUPPLY_PAY_EVERY;
  sim.paySupplyDebt();
}
