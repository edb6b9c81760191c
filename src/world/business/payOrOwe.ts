// Charging an amount to cash as far as it goes, with the rest owed: how fines,
// takeover prices and setup bills are paid when the cash runs short.

import type { Sim } from '../Sim';

export interface Charge {
  /** The account the whole amount is charged to. */
  account: string;
  key: string;
  amount: number;
  qty?: number;
  paidText: string;
  owedText: string;
}

/** A charge paid from cash as far as it goes, the rest owed as a payable; returns what is owed. */
export function payOrOwe(sim: Sim, charge: Charge): number {
  const paid = Math.min(Math.max(0, Math.floor(sim.coins)), charge.amount);
  sim.spend(charge.key, charge.paidText, paid, { qty: charge.qty, account: charge.account });
  const owed = charge.amount - paid;
  if (owed > 0) sim.adjust(charge.account, '3388', charge.key, charge.owedText, owed);
  return owed;
}
