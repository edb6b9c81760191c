// The Books page's one window on the world: the day and cash of its top bar
// and the figures of the open tab, read out of the paused world into plain
// records the tabs only draw, and the world's operations the tabs call. Only
// the open tab's figures are read, so a page drawn again costs one tab.

import { dishesOf, goodsCatalog } from '../../content';
import {
  type Account,
  accountBalance,
  type CapitalLine,
  type CashFlowDay,
  type CrashClaim,
  type DayResult,
  type JournalEntry,
  type Paper,
  type ShopDayProfit,
  shortOrName,
  type Sim,
  stallOf,
} from '../../world';
import type { TaxRecord } from '../../world/business/taxes';
import type { BooksTabId } from './booksTabs';
import { taxCard, type TaxCardFigures } from './debt/taxFigures';
import { ledgerAccounts, type Balances } from './ledger/ledgerAccounts';
import { periodList, type BookPeriod } from './ledger/periods';
import {
  accountBalances,
  balanceSheet,
  cashFlowToday,
  provisionalResult,
  type AccountRow,
  type CashFlowToday,
  type OpenBooks,
  type ResultFigures,
  type SheetSides,
} from './report/reportFigures';
import { paperTexts } from './texts';

const TICKETS = 'veso';
const CAPITAL_LINES = 8;
const OTHER_PAYABLE_LINES = 4;
const TRADES_SHOWN = 12;

export interface ReportView {
  today: ResultFigures;
  /** The closed days' results, oldest first. */
  closedDays: readonly DayResult[];
  shops: readonly ShopDayProfit[];
  flowDays: readonly CashFlowDay[];
  cashFlow: CashFlowToday;
  sheet: SheetSides;
  balances: readonly AccountRow[];
  /** Gift codes may be entered. */
  promos: boolean;
  /** The newest capital lines, newest first. */
  capital: readonly CapitalLine[];
}

export interface LedgerView {
  periods: readonly BookPeriod[];
  accounts: readonly Account[];
  balances: Balances;
  /** The journal entries still in memory, oldest first. */
  memory: readonly JournalEntry[];
  /** The game's key in the journal archive. */
  archive: string;
  /** The id the books gave last (their `nextId`): a new entry asks the archive again. */
  nextId: number;
}

/** The debt to the ticket agent and the days left before it ends the game. */
export interface AgentDebt {
  owed: number;
  daysLeft: number | null;
}

export interface LotFigures {
  index: number;
  name: string;
  stock: number;
  cap: number;
  /** A delivery of ingredients is on its way. */
  coming: boolean;
  dishes: ReadonlyArray<{ id: string; name: string; price: number; cost: number }>;
}

export interface StockView {
  /** The fill restocking orders to, null while it is off. */
  autoFill: number | null;
  lots: readonly LotFigures[];
  tickets: {
    level: number;
    buyPrice: number;
    /** In the hero's hands and in the stand. */
    hand: number;
    stand: number;
    /** Today's ticket entries. */
    today: readonly JournalEntry[];
  };
  agentDebt: AgentDebt;
  /** The newest ticket entries, newest first. */
  trades: readonly JournalEntry[];
}

export interface DebtView {
  agentDebt: AgentDebt;
  /** What is owed on 3388 and its newest lines, newest first. */
  otherPayables: { balance: number; lines: readonly JournalEntry[] };
  wages: { owed: number; unpaidDays: number; pay: number; keep: number };
  tax: TaxCardFigures;
  taxHistory: readonly TaxRecord[];
  claims: readonly CrashClaim[];
}

export interface PapersView {
  papers: readonly Paper[];
  /** The name the papers are made out to. */
  holder: string;
}

export type BooksView = { day: number; cash: number } & (
  | { tab: 'report'; report: ReportView }
  | { tab: 'ledger'; ledger: LedgerView }
  | { tab: 'stock'; stock: StockView }
  | { tab: 'debt'; debt: DebtView }
  | { tab: 'papers'; papers: PapersView }
);

export interface BooksActions {
  setAutoSupply(fill: number | null): void;
  /** The world's refusal, or null once the truck is ordered. */
  orderSupply(slot: number): string | null;
  /** The world's refusal, or null once the taxes are paid. */
  payTaxes(): string | null;
  /** What was paid of the wages owed. */
  payWageDebt(): number;
}

export function booksView(sim: Sim, tab: BooksTabId): BooksView {
  const top = { day: sim.day, cash: sim.coins };
  switch (tab) {
    case 'report':
      return { ...top, tab, report: reportView(sim) };
    case 'ledger':
      return { ...top, tab, ledger: ledgerView(sim) };
    case 'stock':
      return { ...top, tab, stock: stockView(sim) };
    case 'debt':
      return { ...top, tab, debt: debtView(sim) };
    case 'papers':
      return { ...top, tab, papers: { papers: sim.allPapers(), holder: sim.playerName || paperTexts.owner } };
  }
}

/** The world's operations as the tabs call them; each draws the page again once the world has answered. */
export function booksActions(sim: Sim, changed: () => void): BooksActions {
  const answered = <T>(answer: T): T => {
    changed();
    return answer;
  };
  return {
    setAutoSupply: (fill) => answered(sim.setAutoSupply(fill)),
    orderSupply: (slot) => answered(sim.orderSupply(slot)),
    payTaxes: () => answered(sim.payTaxes()),
    payWageDebt: () => answered(sim.payWageDebt()),
  };
}

function reportView(sim: Sim): ReportView {
  const books = sim.books;
  const open: OpenBooks = { books, counted: sim.inventoryValue(), vatPending: sim.vatPending(), wagesToday: sim.wagesToday() };
  return {
    today: provisionalResult(open),
    closedDays: books.days,
    shops: sim.shopChart(),
    flowDays: sim.flowDays(),
    cashFlow: cashFlowToday(books, sim.ledger, sim.day),
    sheet: balanceSheet(open),
    balances: accountBalances(books),
    promos: !sim.promosOff(),
    capital: books.capital.slice(-CAPITAL_LINES).reverse(),
  };
}

function ledgerView(sim: Sim): LedgerView {
  const books = sim.books;
  const periods = periodList(sim.bookPeriod(), books.periods ?? [], sim.day);
  return {
    periods,
    accounts: ledgerAccounts(books.bal, sim.ledger, periods),
    balances: books.bal,
    memory: sim.ledger,
    archive: sim.bookGid(),
    nextId: books.nextId ?? 0,
  };
}

const agentDebt = (sim: Sim): AgentDebt => ({ owed: sim.agentDebt, daysLeft: sim.debtDaysLeft() });

function stockView(sim: Sim): StockView {
  const tickets = sim.ledger.filter((e) => e.key.startsWith(TICKETS));
  const lots = sim.slots.flatMap((slot): LotFigures[] => {
    const def = stallOf(slot);
    if (!def) return [];
    return [
      {
        index: slot.index,
        name: shortOrName(def),
        stock: slot.stock,
        cap: sim.stockCap(slot),
        coming: sim.pending.some((o) => o.slot === slot.index && !o.goodsId),
        dishes: dishesOf(def.id, Math.max(1, slot.tier)).map((dish) => ({ id: dish.id, name: dish.name, price: dish.price, cost: sim.costOf(dish.id) })),
      },
    ];
  });
  return {
    autoFill: sim.autoSupply ? sim.supplyFill : null,
    lots,
    tickets: {
      level: sim.goodsLevel(TICKETS),
      buyPrice: sim.levelOf(goodsCatalog.get(TICKETS)).buyPrice,
      hand: sim.hero.carried.get(TICKETS) ?? 0,
      stand: sim.stock.get(TICKETS) ?? 0,
      today: tickets.filter((e) => e.day === sim.day),
    },
    agentDebt: agentDebt(sim),
    trades: tickets.slice(-TRADES_SHOWN).reverse(),
  };
}

function debtView(sim: Sim): DebtView {
  const taxes = sim.taxes;
  return {
    agentDebt: agentDebt(sim),
    otherPayables: {
      balance: accountBalance(sim.books, '3388'),
      lines: sim.ledger.filter((e) => e.cr === '3388').slice(-OTHER_PAYABLE_LINES).reverse(),
    },
    wages: { owed: sim.wageOwed, unpaidDays: sim.unpaidDays, ...sim.dayEndPay(sim.wagesToday() + sim.wageOwed) },
    tax: taxCard({
      due: taxes.due,
      dueDay: taxes.dueDay,
      outlook: sim.taxOutlook(),
      late: sim.taxLate(),
      daysLeft: sim.taxDaysLeft(),
      day: sim.day,
      cash: sim.coins,
    }),
    taxHistory: taxes.history,
    claims: sim.crashClaims,
  };
}
