// Opening the books from the world once, and keeping the cash and the
// payables in the books equal to the world's own figures afterwards.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { accountBalance, postEntry } from '../books';
import { chartOfAccounts, legacyCapitalAccount } from '../chartOfAccounts';
import { giftAmount } from '../giftCodes';
import { stallOf } from '../stallNames';
import { closeTexts } from '../texts';

declare module '../../Sim' {
  interface Sim {
    /** Opens the books from the world once and keeps cash and payables equal to it; returns the corrections made. */
    reconcileBooks(): number;
    /** Moves investors' capital booked under 4112 to 4111. */
    booksComply(): void;
  }
}

/** Differences smaller than this are left alone. */
const TOLERANCE = 1;
const LEGACY_DUST = 0.01;
const COMPLY_MIN = 0.05;

function redeemedCodes(sim: Sim): number {
  let sum = 0;
  for (const code of sim.investor.codes) sum += giftAmount(sim, code);
  return sum;
}

/**
 * Books the difference between an account and the world's figure: against capital
 * when the books are first opened, later as other income or expense.
 */
function fix(sim: Sim, account: string, target: number, label: string, first: boolean): number {
  const diff = target - accountBalance(sim.books, account);
  if (Math.abs(diff) < TOLERANCE) return 0;
  const asset = chartOfAccounts.get(account)?.kind === 'asset';
  // An asset found higher, or a liability found lower, than booked is a gain.
  const gain = asset === (diff > 0);
  const counter = first ? '4111' : gain ? '711' : '811';
  const text = first ? closeTexts.opening(label) : closeTexts.difference(label);
  if (gain) sim.adjust(account, counter, 'reconcile', text, Math.abs(diff));
  else sim.adjust(counter, account, 'reconcile', text, Math.abs(diff));
  return 1;
}

simMethods({
  reconcileBooks(): number {
    const books = this.books;
    books.capital ??= [];
    const first = !books.opened;
    let corrections = 0;

    const legacy = accountBalance(books, legacyCapitalAccount);
    if (Math.abs(legacy) >= LEGACY_DUST) {
      const fromCodes = Math.max(0, Math.min(legacy, redeemedCodes(this)));
      postEntry(books, legacyCapitalAccount, '4118', fromCodes);
      postEntry(books, legacyCapitalAccount, '4111', legacy - fromCodes);
      delete books.bal[legacyCapitalAccount];
      corrections++;
    }

    corrections += fix(this, '111', Math.max(0, this.coins), closeTexts.cashLabel, first);
    corrections += fix(this, '331', this.agentDebt + this.supplyDebt, closeTexts.payablesLabel, first);
    corrections += fix(this, '334', this.wageOwed, closeTexts.wagesLabel, first);
    if (!first) return corrections;

    const counted = this.inventoryValue();
    corrections += fix(this, '156', counted.stock, closeTexts.stockLabel, first);
    corrections += fix(this, '151', counted.transit, closeTexts.transitLabel, first);
    for (const slot of this.ownedSlots) {
      const value = this.slotValue(slot.index);
      if (!value) continue;
      const gear = value.gear + value.upgrades + value.extras;
      const key = `stall.${slot.index}`;
      (books.assets[key] ??= { cost: 0, dep: 0 }).cost += gear;
      this.adjust('211', '4111', key, closeTexts.openingGear(stallOf(slot)?.short ?? ''), gear);
    }
    const fromCodes = Math.max(0, Math.min(accountBalance(books, '4111'), redeemedCodes(this)));
    if (fromCodes > 0) this.adjust('4111', '4118', 'reconcile', closeTexts.openingCodes, fromCodes);
    if (this.angel.deals > 0) {
      books.capital.push({ day: this.day, source: closeTexts.investorNote(this.angel.deals), acc: '4111', amount: 0 });
    }
    books.opened = true;
    return corrections;
  },

  booksComply(): void {
    const surplus = accountBalance(this.books, '4112');
    if (surplus > COMPLY_MIN) this.adjust('4112', '4111', 'reclass', closeTexts.comply, surplus);
  },
});
