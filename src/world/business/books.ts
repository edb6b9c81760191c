// The double-entry record of the business and the pure functions over it.
// Amounts are in thousand dong; a raw balance is debit positive, so the raw
// balances of all accounts sum to 0 while the books balance.

import { roundHalfUp } from '../../shared';
import {
  capitalAccounts,
  chartOfAccounts,
  legacyCapitalAccount,
  type FlowGroup,
} from './chartOfAccounts';

export type EntryKind = 'thu' | 'chi' | 'no' | 'tra' | 'dc';

export interface JournalEntry {
  day: number;
  hour: number;
  kind: EntryKind;
  key: string;
  text: string;
  amount: number;
  qty?: number;
  cash: number;
  debt: number;
  dr: string;
  cr: string;
  by?: string;
  doc: string;
  id: number;
}

export interface AssetRecord {
  cost: number;
  dep: number;
}

export interface CapitalLine {
  day: number;
  source: string;
  acc: string;
  amount: number;
}

export interface DayResult {
  day: number;
  revenue: number;
  other: number;
  cogs: number;
  wages: number;
  admin: number;
  otherExp: number;
  tax: number;
  profit: number;
}

export interface OpenPeriod {
  k: number;
  from: number;
  bal: Record<string, number>;
  fromId: number;
}

export interface ClosedPeriod extends OpenPeriod {
  to: number;
  close: Record<string, number>;
  toId: number;
}

/** Inflow and outflow of one group, each rounded to 0.1. */
export type FlowCell = [number, number];

export interface CashFlowDay {
  day: number;
  g: Record<string, FlowCell>;
}

export interface Books {
  bal: Record<string, number>;
  assets: Record<string, AssetRecord>;
  days: DayResult[];
  opened: boolean;
  capital: CapitalLine[];
  vatBase?: number;
  seq?: Record<string, number>;
  nextId?: number;
  gid?: string;
  seeded?: boolean;
  periodStart?: OpenPeriod;
  periods?: ClosedPeriod[];
  flows?: CashFlowDay[];
}

export const BOOK_LIMITS = {
  ledger: 400,
  savedLedger: 150,
  flowDays: 60,
  capitalLines: 60,
  dayResults: 30,
} as const;

export function newBooks(): Books {
  return { bal: {}, assets: {}, days: [], opened: false, capital: [] };
}

export function postEntry(books: Books, debit: string, credit: string, amount: number): void {
  if (!(amount > 0) || debit === credit) return;
  books.bal[debit] = (books.bal[debit] ?? 0) + amount;
  books.bal[credit] = (books.bal[credit] ?? 0) - amount;
}

export function accountBalance(books: Books, account: string): number {
  const raw = books.bal[account] ?? 0;
  const kind = chartOfAccounts.get(account)?.kind;
  return kind === 'asset' || kind === 'exp' ? raw : -raw;
}

export function sumBalances(books: Books): number {
  let sum = 0;
  for (const v of Object.values(books.bal)) sum += v;
  return sum;
}

export function docPrefix(kind: EntryKind, debit: string, credit: string): string {
  if (debit === '111') return 'PT';
  if (credit === '111') return 'PC';
  if (kind === 'no' && (debit === '156' || debit === '151')) return 'PN';
  return 'PKT';
}

/** Document number: the prefix and a sequence of at least four digits. */
export function docNumber(prefix: string, n: number): string {
  return prefix + String(n).padStart(4, '0');
}

/** The default counter-account of a booking. */
export function accountFor(kind: EntryKind, key: string): string {
  const stall = key.startsWith('stall.');
  switch (kind) {
    case 'thu':
      if (key === 'veso.sell' || key === 'veso.bulk' || stall) return '511';
      if (key === 'veso.refund') return '156';
      if (key === 'angel') return '4111';
      if (key === 'invest') return '4118';
      return '711';
    case 'chi':
      if (key === 'wage') return '334';
      if (key === 'veso.upgrade') return '211';
      if (stall) return '156';
      if (key === 'social') return '6422';
      return '811';
    case 'no':
      return key.startsWith('wage') || key.startsWith('lease.') ? '6421' : '156';
    default:
      return '111';
  }
}

/** The payable that a purchase on credit raises and a repayment lowers. */
export function creditAccountOf(key: string): string {
  if (key.startsWith('wage')) return '334';
  if (key.startsWith('lease.')) return '3388';
  return '331';
}

const giftKeys = new Set(['lixi', 'quest', 'story', 'reloc', 'gift', 'promo']);

export function flowGroupOf(key: string, counterAccount: string): FlowGroup {
  if (key.startsWith('tax.')) return 'tax';
  if (key.startsWith('lease.')) return 'lease';
  if (
    capitalAccounts.includes(counterAccount) ||
    counterAccount === legacyCapitalAccount ||
    key === 'angel' ||
    key === 'invest'
  ) {
    return 'capital';
  }
  if (key.startsWith('stall.') || key.startsWith('supply.')) return 'stall';
  if (key === 'veso.upgrade' || counterAccount === '211' || key === 'liq' || key.endsWith('.upgrade')) {
    return 'asset';
  }
  if (key.startsWith('veso.')) return 'veso';
  if (key.startsWith('wage')) return 'wage';
  if (giftKeys.has(key)) return 'gift';
  if (key.toLowerCase().includes('loan')) return 'loan';
  if (key === 'social') return 'social';
  return 'other';
}

/** Rounds to one decimal, halves up. */
export function round1(x: number): number {
  return roundHalfUp(x * 10) / 10;
}
