// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { Sim } from '../../../world';
import { openStall } from '../../../world/business/__tests__';
import type { BooksTabId } from '../booksTabs';
import { booksView, type BooksView } from '../booksView';
import { debtTexts, paperTexts } from '../texts';
import { booksWorld } from './booksWorld';
import { worldReaders } from './worldReaders';

/** The view's record of one tab. */
function tabOf<T extends BooksTabId>(sim: Sim, tab: T): Extract<BooksView, { tab: T }> {
  return booksView(sim, tab) as Extract<BooksView, { tab: T }>;
}

/** Ticket sales: one yesterday, thirteen today. */
function sellTickets(sim: Sim): void {
  sim.receive('veso.sell', 'Bán vé hôm qua', 10, { qty: 1 });
  sim.day = 2;
  for (let i = 1; i <= 13; i++) sim.receive('veso.sell', `Bán vé ${i}`, 10, { qty: 1 });
}

const cases: Array<[figure: string, arrange: (sim: Sim) => void, read: (sim: Sim) => unknown, expected: unknown]> = [
  [
    'the top bar: the day and the cash unrounded',
    (sim) => Object.assign(sim, { day: 4, coins: 1234.4 }),
    (sim) => {
      const { day, cash } = booksView(sim, 'papers');
      return { day, cash };
    },
    { day: 4, cash: 1234.4 },
  ],
  ['restocking turned off: no fill', (sim) => sim.setAutoSupply(null), (sim) => tabOf(sim, 'stock').stock.autoFill, null],
  ['restocking at a fill: that fill', (sim) => sim.setAutoSupply(75), (sim) => tabOf(sim, 'stock').stock.autoFill, 75],
  [
    'a lot with ingredients on their way: coming',
    (sim) => {
      openStall(sim, 0, 'xoi', 1, 3);
      sim.pending.push({ goodsId: '', slot: 0, qty: 10, eta: 30, dispatched: false, cost: 50, unpaid: true });
    },
    (sim) => tabOf(sim, 'stock').stock.lots.map((lot) => [lot.index, lot.stock, lot.coming]),
    [[0, 3, true]],
  ],
  [
    'a lot with only tickets on their way: not coming',
    (sim) => {
      openStall(sim, 0, 'xoi', 1, 3);
      sim.pending.push({ goodsId: 'veso', slot: 0, qty: 10, eta: 30, dispatched: false, cost: 50, unpaid: true });
    },
    (sim) => tabOf(sim, 'stock').stock.lots.map((lot) => lot.coming),
    [false],
  ],
  [
    "a first-tier lot's dishes: its tier's alone, each with its price and the cost of its ingredients",
    (sim) => openStall(sim, 0, 'xoi', 1),
    (sim) => tabOf(sim, 'stock').stock.lots[0].dishes,
    [
      { id: 'xoi.xeo', name: 'Xôi xéo', price: 18, cost: 6.8 },
      { id: 'xoi.ga', name: 'Xôi gà', price: 30, cost: 11.4 },
    ],
  ],
  [
    "today's tickets: none of yesterday's",
    sellTickets,
    (sim) => tabOf(sim, 'stock').stock.tickets.today.map((e) => e.text),
    Array.from({ length: 13 }, (_, i) => `Bán vé ${i + 1}`),
  ],
  [
    'the ticket trades: the newest twelve, newest first',
    sellTickets,
    (sim) => tabOf(sim, 'stock').stock.trades.map((e) => e.text),
    Array.from({ length: 12 }, (_, i) => `Bán vé ${13 - i}`),
  ],
  [
    'the agent debt: unrounded, with its days left',
    (sim) => Object.assign(sim, { day: 5, agentDebt: 40.4, debtDay: 2 }),
    (sim) => tabOf(sim, 'debt').debt.agentDebt,
    { owed: 40.4, daysLeft: 7 },
  ],
  [
    'the wages after two unpaid days: all the cash goes to them',
    (sim) => Object.assign(sim, { coins: 500, wageOwed: 120, unpaidDays: 2 }),
    (sim) => tabOf(sim, 'debt').debt.wages,
    { owed: 120, unpaidDays: 2, pay: 120, keep: 0 },
  ],
  [
    'a tax two days past its grace: the late fee and the days over',
    (sim) => {
      sim.day = 20;
      sim.taxes.due = { vat: 300, cit: 0, pit: 0 };
      sim.taxes.dueDay = 8;
    },
    (sim) => {
      const { tax } = tabOf(sim, 'debt').debt;
      return { codes: tax.rows.map((r) => r.code), text: tax.text, lit: tax.dots.lit };
    },
    { codes: ['3331', '3334', '3335', '811'], text: debtTexts.overdue(2), lit: 0 },
  ],
  [
    'the papers of a player without a name: made out to the owner',
    (sim) => (sim.playerName = ''),
    (sim) => tabOf(sim, 'papers').papers.holder,
    paperTexts.owner,
  ],
  [
    'the open period: it runs to today',
    (sim) => (sim.day = 9),
    (sim) => {
      const [open] = tabOf(sim, 'ledger').ledger.periods;
      return [open.from, open.to, open.close];
    },
    [1, 9, null],
  ],
  [
    "a new entry: in memory, and its id the books' last",
    (sim) => sim.receive('quest', 'Thưởng', 5),
    (sim) => {
      const { memory, nextId } = tabOf(sim, 'ledger').ledger;
      const newest = memory.at(-1)!;
      return [newest.text, newest.id === nextId];
    },
    ['Thưởng', true],
  ],
];

describe("the Books page's view", () => {
  it.each(cases)('reads %s', (_figure, arrange, read, expected) => {
    const sim = booksWorld();
    arrange(sim);
    expect(read(sim)).toEqual(expected);
  });

  it.each<BooksTabId>(['report', 'ledger', 'stock', 'debt', 'papers'])('reads the figures of the %s tab alone', (tab) => {
    const view = booksView(booksWorld(), tab);
    const figures = Object.keys(view).filter((key) => !['day', 'cash', 'tab'].includes(key));
    expect(figures).toEqual([tab]);
  });

  it('is the only module of the page that reads the world', () => {
    expect(worldReaders('src/books/page')).toEqual(['src/books/page/booksView.ts']);
  });
});
