// The report tab's figures, worked out from what the page's view read of the
// paused world.

import { roundHalfUp } from '../../../shared';
import { accountBalance, chartOfAccounts, flowGroupLabels, type Books, type CashFlowDay, type DayResult, type JournalEntry } from '../../../world';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';

/** Whole thousands, a rounded −0 reading 0. */
export const wholeK = (v: number) => roundHalfUp(v) + 0;

export type ResultFigures = Omit<DayResult, 'day'>;

type OpenFigures = Omit<ResultFigures, 'profit'>;

/** The books of the open day with what its close will add: the stock as counted, the VAT in the takings, the wages earned so far. */
export interface OpenBooks {
  books: Books;
  counted: { stock: number; transit: number };
  vatPending: number;
  wagesToday: number;
}

/** Today's figures before the day close, unrounded, read as the close will book them. */
function openFigures({ books, counted, vatPending, wagesToday }: OpenBooks): OpenFigures {
  const b = (code: string) => accountBalance(books, code);
  return {
    revenue: b('511') - vatPending,
    other: b('711'),
    cogs: b('632') + b('156') + b('151') - counted.stock - counted.transit,
    wages: b('6421') + wagesToday,
    admin: b('6422'),
    otherExp: b('811'),
    tax: b('821'),
  };
}

const profitOf = (f: OpenFigures) => f.revenue + f.other - f.cogs - f.wages - f.admin - f.otherExp - f.tax;

/** Today's result as far as the books know it before the day close. */
export function provisionalResult(open: OpenBooks): ResultFigures {
  const f = openFigures(open);
  const whole: OpenFigures = {
    revenue: wholeK(f.revenue),
    other: wholeK(f.other),
    cogs: wholeK(f.cogs),
    wages: wholeK(f.wages),
    admin: wholeK(f.admin),
    otherExp: wholeK(f.otherExp),
    tax: wholeK(f.tax),
  };
  return { ...whole, profit: profitOf(whole) };
}

export interface ChartRow {
  code: string;
  label: string;
  value: number;
  colour: string;
  note?: string;
}

/** A result's rows, signed as they move the profit; rows of 0 are left out, except the revenue. */
export function resultRows(r: ResultFigures): ChartRow[] {
  const rows: ChartRow[] = [
    { code: '511', label: T.revenue, value: r.revenue, colour: pageColours.green },
    { code: '711', label: T.otherIncome, value: r.other, colour: pageColours.green },
    { code: '632', label: T.cogs, value: -r.cogs, colour: pageColours.red },
    { code: '6421', label: T.wages, value: -r.wages, colour: pageColours.red },
    { code: '6422', label: T.admin, value: -r.admin, colour: pageColours.red },
    { code: '811', label: T.otherExpense, value: -r.otherExp, colour: pageColours.red },
    { code: '821', label: T.incomeTax, value: -r.tax, colour: pageColours.red },
  ];
  return rows.filter((row) => row.code === '511' || roundHalfUp(row.value) !== 0);
}

/** The largest size among the values, at least 1. */
export function scaleOf(values: readonly number[]): number {
  return Math.max(1, ...values.map(Math.abs));
}

export type CashFlowClass = 'ops' | 'inv' | 'fin';

const financing: ReadonlySet<string> = new Set(['4111', '4112', '4118', '411']);

export function cashFlowClass(account: string, key: string): CashFlowClass {
  if (financing.has(account)) return 'fin';
  if (account === '211' || key === 'liq') return 'inv';
  return 'ops';
}

export interface CashFlowToday {
  opening: number;
  ops: number;
  inv: number;
  fin: number;
  cash: number;
}

const OPENING_TEXT = 'Số dư đầu kỳ';

/** Today's cash movements by class, from the journal in memory. */
export function cashFlowToday(books: Books, memory: readonly JournalEntry[], today: number): CashFlowToday {
  const flow = { ops: 0, inv: 0, fin: 0 };
  for (const e of memory) {
    if (e.day !== today || !e.dr || !e.cr || (e.dr !== '111' && e.cr !== '111')) continue;
    if (e.key === 'reconcile' && e.text.startsWith(OPENING_TEXT)) continue;
    const inflow = e.dr === '111';
    flow[cashFlowClass(inflow ? e.cr : e.dr, e.key)] += inflow ? e.amount : -e.amount;
  }
  const cash = accountBalance(books, '111');
  return { ...flow, cash, opening: cash - flow.ops - flow.inv - flow.fin };
}

export interface SheetSides {
  assets: ChartRow[];
  sources: ChartRow[];
  /** Each side's sum, negative rows included, taken before the rows are rounded. */
  totals: { assets: number; sources: number };
}

/** Float noise of summed postings is dropped before a total is rounded for show. */
const NOISE = 1e6;
const sumOf = (values: readonly number[]) => Math.round(values.reduce((sum, v) => sum + v, 0) * NOISE) / NOISE;

type SheetLine = readonly [code: string, label: string, value: number, colour: string];

/**
 * The balance sheet: what the business holds and where it came from. It is read as the
 * report's result reads today: the stock as counted, the wages earned so far owed, and
 * that result inside the retained earnings, so the sheet's profit is the report's and
 * the two sides stay equal.
 */
export function balanceSheet(open: OpenBooks): SheetSides {
  const { books, counted } = open;
  const b = (code: string) => accountBalance(books, code);
  const assets: SheetLine[] = [
    ['111', T.sheet.cash, b('111'), pageColours.gold],
    ['138', T.sheet.lent, b('138'), '#c47a9b'],
    ['156', T.sheet.stock, counted.stock + counted.transit, '#c98b4e'],
    ['211', T.sheet.stalls, b('211') - b('214'), pageColours.blue],
    ['228', T.sheet.shares, b('228'), '#5f9e8a'],
    ['242', T.sheet.prepaid, b('242'), '#8b6cc4'],
    ['1386', T.sheet.deposits, b('1386'), '#6f8a9e'],
  ];
  const sources: SheetLine[] = [
    ['331', T.sheet.agent, b('331'), pageColours.red],
    ['334', T.sheet.wagesOwed, b('334') + open.wagesToday, '#e88a7e'],
    ['3388', T.sheet.otherOwed, b('3388'), '#d98a5a'],
    ['333', T.sheet.taxes, b('3331') + b('3334') + b('3335') + open.vatPending, '#b0584a'],
    ['411', T.sheet.capital, b('4111') + b('4112') + b('4118'), pageColours.green],
    ['421', T.sheet.retained, b('421') + profitOf(openFigures(open)), '#9ccf8f'],
  ];
  // Lending and house shares are rare: their rows show only when they hold something.
  const rare = new Set(['138', '228']);
  const rows = (lines: readonly SheetLine[]) =>
    lines
      .map(([code, label, value, colour]): ChartRow => ({ code, label, value: wholeK(value), colour }))
      .filter((row) => !rare.has(row.code) || row.value !== 0);
  return {
    assets: rows(assets),
    sources: rows(sources),
    totals: { assets: sumOf(assets.map((l) => l[2])), sources: sumOf(sources.map((l) => l[2])) },
  };
}

/** The two totals as shown agree. */
export function sheetBalances(totals: SheetSides['totals']): boolean {
  return wholeK(totals.assets) === wholeK(totals.sources);
}

export interface AccountRow {
  code: string;
  name: string;
  balance: number;
}

/** Chart accounts whose balance reads at least 0.5, in numeric order of their codes. */
export function accountBalances(books: Books): AccountRow[] {
  return [...chartOfAccounts.values()]
    .sort((a, b) => Number(a.code) - Number(b.code))
    .map((a) => ({ code: a.code, name: a.name, balance: accountBalance(books, a.code) }))
    .filter((a) => Math.abs(a.balance) >= 0.5);
}

export interface SourceFlow {
  group: string;
  label: string;
  inflow: number;
  outflow: number;
  /** The stall kinds of the shop group, largest inflow + outflow first. */
  parts: Array<{ name: string; inflow: number; outflow: number }>;
}

const STALL = 'stall';
const STALL_PREFIX = 'stall:';

/** Cash in and out per source over the days later than today − range, in the order of the group labels. */
export function flowsBySource(days: readonly CashFlowDay[], today: number, range: number): SourceFlow[] {
  const sums = new Map<string, [number, number]>();
  const parts = new Map<string, [number, number]>();
  const add = (map: Map<string, [number, number]>, key: string, [i, o]: readonly number[]) => {
    const cell = map.get(key) ?? [0, 0];
    map.set(key, [cell[0] + i, cell[1] + o]);
  };
  for (const day of days) {
    if (day.day <= today - range) continue;
    for (const [group, cell] of Object.entries(day.g)) {
      if (group.startsWith(STALL_PREFIX)) {
        add(sums, STALL, cell);
        add(parts, group.slice(STALL_PREFIX.length), cell);
      } else {
        add(sums, group, cell);
      }
    }
  }
  const list: SourceFlow[] = [];
  for (const [group, label] of flowGroupLabels) {
    const cell = sums.get(group);
    if (!cell) continue;
    const shops =
      group === STALL
        ? [...parts].map(([name, [inflow, outflow]]) => ({ name, inflow, outflow })).sort((a, b) => b.inflow + b.outflow - (a.inflow + a.outflow))
        : [];
    list.push({ group, label, inflow: cell[0], outflow: cell[1], parts: shops });
  }
  return list;
}
