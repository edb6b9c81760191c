import { describe, expect, it, vi } from 'vitest';
import { Sim, accountBalance, checkBooks, sumBalances, type EntryKind, type JournalEntry } from '../../index';
import { newWorld, setHour } from '../../__tests__';

function lastEntry(sim: Sim): JournalEntry {
  return sim.ledger[sim.ledger.length - 1];
}

/** Amounts that are never booked. */
const NOT_POSITIVE: [string, number][] = [
  ['zero', 0],
  ['negative', -10],
  ['NaN', Number.NaN],
];

describe('book', () => {
  it.each<[EntryKind, string, string | undefined, string, string, string]>([
    ['thu', 'veso.sell', undefined, '111', '511', 'PT0001'],
    ['thu', 'veso.tip', '711', '111', '711', 'PT0001'],
    ['chi', 'wage', undefined, '334', '111', 'PC0001'],
    ['chi', 'stall.1', '6422', '6422', '111', 'PC0001'],
    ['no', 'veso.bill', undefined, '156', '331', 'PN0001'],
    ['no', 'wage.accrue', undefined, '6421', '334', 'PKT0001'],
    ['tra', 'supply.bill', undefined, '331', '111', 'PC0001'],
    ['tra', 'lease.c', undefined, '3388', '111', 'PC0001'],
  ])('%s %s (account %s) posts %s/%s as %s', (kind, key, account, dr, cr, doc) => {
    const sim = newWorld();
    sim.coins = 500;
    sim.agentDebt = 30;
    setHour(sim, 9.5);
    sim.book(kind, key, 'Sổ', 25, 0, account, 'Chủ quầy');
    expect(sim.books.bal[dr]).toBe(25);
    expect(sim.books.bal[cr]).toBe(-25);
    expect(sim.ledger).toEqual([
      {
        day: 1,
        hour: sim.hour,
        kind,
        key,
        text: 'Sổ',
        amount: 25,
        cash: 500,
        debt: 30,
        dr,
        cr,
        by: 'Chủ quầy',
        doc,
        id: 1,
      },
    ]);
  });

  it.each(NOT_POSITIVE)('with a %s amount changes nothing, not even a negative cash', (_name, amount) => {
    const sim = newWorld();
    sim.coins = -50;
    sim.book('chi', 'raid', 'Phạt', amount);
    expect(sim.coins).toBe(-50);
    expect(sim.ledger).toEqual([]);
    expect(sim.books.bal).toEqual({});
  });

  it('rounds the amount to 0.1 in the entry and posts it whole', () => {
    const sim = newWorld();
    sim.book('thu', 'veso.sell', 'Bán vé', 12.345);
    expect(lastEntry(sim).amount).toBe(12.3);
    expect(sim.books.bal['111']).toBe(12.345);
  });

  it('registers an upgrade as an asset and lowers it on a trade-in no further than its depreciation', () => {
    const sim = newWorld();
    sim.book('chi', 'veso.upgrade', 'Nâng cấp', 120);
    expect(sim.books.assets['veso.upgrade']).toEqual({ cost: 120, dep: 0 });
    sim.books.assets['veso.upgrade'].dep = 30;
    sim.book('thu', 'veso.upgrade', 'Bán lại', 200, 0, '211');
    expect(sim.books.assets['veso.upgrade']).toEqual({ cost: 30, dep: 30 });
  });

  it('leaves the asset register alone when a trade-in names an asset never bought', () => {
    const sim = newWorld();
    sim.book('thu', 'stall.4', 'Bán lại', 50, 0, '211');
    expect(sim.books.assets).toEqual({});
  });

  it.each([
    ['invest', '4118'],
    ['angel', '4111'],
  ])('a receipt of %s credits %s and writes a capital line', (key, acc) => {
    const sim = newWorld();
    sim.day = 4;
    sim.book('thu', key, 'Vốn vào', 2000.4);
    expect(lastEntry(sim).cr).toBe(acc);
    expect(sim.books.capital).toEqual([{ day: 4, source: 'Vốn vào', acc, amount: 2000 }]);
  });

  it('keeps the newest 60 capital lines', () => {
    const sim = newWorld();
    for (let i = 1; i <= 61; i++) sim.book('thu', 'invest', `Góp ${i}`, i);
    expect(sim.books.capital).toHaveLength(60);
    expect(sim.books.capital[0].source).toBe('Góp 2');
  });
});

describe('cash and its booking in one step', () => {
  interface Outcome {
    coins: number;
    wageOwed: number;
    agentDebt: number;
    /** Kind and key of the entries after the opening, in order. */
    entries: string[];
  }

  /** A world of 20k cash whose books are opened, as a new game's are. */
  function opened(): Sim {
    const sim = newWorld();
    expect(sim.coins).toBe(20);
    sim.reconcileBooks();
    return sim;
  }

  it.each<[string, (sim: Sim) => void, Outcome]>([
    ['spending within the cash', (sim) => sim.spend('social', 'Mời nước', 15),
      { coins: 5, wageOwed: 0, agentDebt: 0, entries: ['chi social'] }],
    ['spending past the cash', (sim) => sim.spend('raid', 'Phạt', 30),
      { coins: 0, wageOwed: 10, agentDebt: 0, entries: ['chi raid', 'dc wage.owed'] }],
    ['spending past the cash by a fraction of a k', (sim) => sim.spend('raid', 'Phạt', 30.4),
      { coins: 0, wageOwed: 10, agentDebt: 0, entries: ['chi raid', 'dc wage.owed'] }],
    ['spending the cash to exactly 0', (sim) => sim.spend('raid', 'Phạt', 20),
      { coins: 0, wageOwed: 0, agentDebt: 0, entries: ['chi raid'] }],
    ['receiving', (sim) => sim.receive('veso.sell', 'Bán vé', 12.5, { qty: 1, by: 'Chủ quầy' }),
      { coins: 32.5, wageOwed: 0, agentDebt: 0, entries: ['thu veso.sell'] }],
    ['a purchase on credit', (sim) => sim.owe('agentDebt', 'veso.bill', 'Nhận vé (ghi nợ)', 690, { qty: 100 }),
      { coins: 20, wageOwed: 0, agentDebt: 690, entries: ['no veso.bill'] }],
    ['a purchase on credit repaid in part', (sim) => {
      sim.owe('agentDebt', 'veso.bill', 'Nhận vé (ghi nợ)', 690);
      sim.repay('agentDebt', 'veso.pay', 'Trả nợ đại lý', 18);
    }, { coins: 2, wageOwed: 0, agentDebt: 672, entries: ['no veso.bill', 'tra veso.pay'] }],
    ['wages accrued and paid against what is owed', (sim) => {
      sim.owe('wageOwed', 'wage.accrue', 'Lương ngày', 25);
      sim.spend('wage', 'Trả lương', 12, { settles: 'wageOwed' });
    }, { coins: 8, wageOwed: 13, agentDebt: 0, entries: ['no wage.accrue', 'chi wage'] }],
  ])('%s keeps the books equal to the world', (_name, act, outcome) => {
    const sim = opened();
    const before = sim.ledger.length;
    act(sim);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    expect({ coins: sim.coins, wageOwed: sim.wageOwed, agentDebt: sim.agentDebt }).toEqual({
      coins: outcome.coins,
      wageOwed: outcome.wageOwed,
      agentDebt: outcome.agentDebt,
    });
    expect(sim.ledger.slice(before).map((e) => `${e.kind} ${e.key}`)).toEqual(outcome.entries);
    expect(sim.reconcileBooks()).toBe(0);
  });

  it('turns a shortfall into wages owed with its own entry, and the payment shows cash 0', () => {
    const sim = opened();
    sim.spend('raid', 'Phạt', 30);
    const [payment, repair] = sim.ledger.slice(-2);
    expect(payment).toMatchObject({ kind: 'chi', amount: 30, cash: 0, dr: '811', cr: '111' });
    expect(repair).toMatchObject({
      kind: 'dc',
      text: 'Tiền mặt âm chuyển thành nợ lương nhân viên',
      amount: 10,
      cash: 0,
      dr: '111',
      cr: '334',
    });
  });

  it.each(NOT_POSITIVE)('with a %s amount changes neither the cash, the debts nor the books', (_name, amount) => {
    const sim = opened();
    const books = structuredClone(sim.books);
    sim.receive('quest', 'Thưởng', amount);
    sim.spend('raid', 'Phạt', amount, { settles: 'wageOwed' });
    sim.owe('supplyDebt', 'supply.bill', 'Nợ', amount);
    sim.repay('agentDebt', 'veso.pay', 'Trả', amount);
    expect([sim.coins, sim.wageOwed, sim.supplyDebt, sim.agentDebt]).toEqual([20, 0, 0, 0]);
    expect(sim.books).toEqual(books);
  });
});

describe('adjust', () => {
  it('journals a non-cash entry with qty 0 and no seller', () => {
    const sim = newWorld();
    sim.adjust('811', '156', 'spoil', 'Hàng hư', 7);
    expect(lastEntry(sim)).toMatchObject({ kind: 'dc', key: 'spoil', dr: '811', cr: '156', amount: 7, doc: 'PKT0001' });
    expect(lastEntry(sim).qty).toBeUndefined();
    expect(lastEntry(sim).by).toBeUndefined();
  });

  it.each([0.05, 0, -3])('ignores %d', (amount) => {
    const sim = newWorld();
    sim.adjust('811', '156', 'spoil', 'Hàng hư', amount);
    expect(sim.ledger).toEqual([]);
    expect(sim.books.bal).toEqual({});
  });

  it('touches neither the asset register nor the capital list', () => {
    const sim = newWorld();
    sim.adjust('211', '4111', 'stall.0', 'Số dư đầu kỳ: quầy', 300);
    expect(sim.books.assets).toEqual({});
    expect(sim.books.capital).toEqual([]);
  });
});

describe('numbering', () => {
  it('counts each prefix on its own and gives every entry the next id', () => {
    const sim = newWorld();
    sim.coins = 1000;
    sim.book('thu', 'veso.sell', 'a', 10);
    sim.book('chi', 'social', 'b', 5);
    sim.book('no', 'veso.bill', 'c', 5);
    sim.adjust('811', '156', 'spoil', 'd', 1);
    sim.adjust('6422', '111', 'social', 'e', 1);
    sim.book('thu', 'veso.sell', 'f', 10);
    expect(sim.ledger.map((e) => [e.doc, e.id])).toEqual([
      ['PT0001', 1],
      ['PC0001', 2],
      ['PN0001', 3],
      ['PKT0001', 4],
      ['PC0002', 5],
      ['PT0002', 6],
    ]);
  });

  it('writes the 10,000th receipt as PT10000', () => {
    const sim = newWorld();
    sim.books.seq = { PT: 9999 };
    sim.book('thu', 'quest', 'Thưởng', 1);
    expect(lastEntry(sim).doc).toBe('PT10000');
  });
});

describe('merging sales', () => {
  function sell(sim: Sim, by = 'Chủ quầy', account?: string) {
    sim.coins += 10;
    sim.book('thu', 'veso.sell', 'Bán vé lẻ', 10, 1, account, by);
  }

  it('collapses one seller’s sales within a game hour into one entry and one document number', () => {
    const sim = newWorld();
    setHour(sim, 9.1);
    sell(sim);
    setHour(sim, 9.8);
    sell(sim);
    expect(sim.ledger).toHaveLength(1);
    expect(lastEntry(sim)).toMatchObject({ qty: 2, amount: 20, cash: 40, doc: 'PT0001' });
    setHour(sim, 10.05);
    sell(sim);
    expect(sim.ledger.map((e) => e.doc)).toEqual(['PT0001', 'PT0002']);
  });

  it.each([
    ['another seller', (sim: Sim) => sell(sim, 'Lan')],
    ['another credit account', (sim: Sim) => sell(sim, 'Chủ quầy', '711')],
    [
      'a sale under another text',
      (sim: Sim) => {
        sim.coins += 10;
        sim.book('thu', 'veso.sell', 'Đòi lại tiền 5 tờ vé bị giật (đã gồm VAT)', 10, 1, undefined, 'Chủ quầy');
      },
    ],
    [
      'a sale without quantity',
      (sim: Sim) => {
        sim.book('thu', 'veso.sell', 'Bán vé lẻ', 10, 0, undefined, 'Chủ quầy');
      },
    ],
  ])('starts a new entry for %s', (_name, second) => {
    const sim = newWorld();
    setHour(sim, 9.1);
    sell(sim);
    second(sim);
    expect(sim.ledger).toHaveLength(2);
    expect(accountBalance(sim.books, '111')).toBe(20);
  });

  it('hands the merged entry to the journal hook again', () => {
    const sim = newWorld();
    const hook = vi.fn();
    sim.journalHook = hook;
    setHour(sim, 9.1);
    sell(sim);
    sell(sim);
    expect(hook).toHaveBeenCalledTimes(2);
    expect(hook.mock.calls[1][1]).toBe(lastEntry(sim));
    expect(hook.mock.calls[0][0]).toBe(sim.bookGid());
  });
});

describe('journal limits and hooks', () => {
  it('keeps the newest 400 entries in memory', () => {
    const sim = newWorld();
    for (let i = 1; i <= 401; i++) sim.adjust('811', '156', 'spoil', `Hư ${i}`, 1);
    expect(sim.ledger).toHaveLength(400);
    expect(sim.ledger[0].text).toBe('Hư 2');
    expect(sim.ledger[399].id).toBe(401);
  });

  it('never calls the journal hook for the demo world', () => {
    const sim = newWorld();
    sim.demo = true;
    const hook = vi.fn();
    sim.journalHook = hook;
    sim.book('thu', 'quest', 'Thưởng', 5);
    sim.seedArchive();
    expect(hook).not.toHaveBeenCalled();
  });

  it('seeds the archive once, opening the accounting period first', () => {
    const sim = newWorld();
    sim.book('thu', 'quest', 'Thưởng', 5);
    const hook = vi.fn();
    sim.journalHook = hook;
    sim.seedArchive();
    sim.seedArchive();
    expect(hook).toHaveBeenCalledTimes(1);
    expect(sim.books.periodStart).toEqual({ k: 1, from: 1, bal: { '111': 5, '711': -5 }, fromId: 1 });
  });

  it('makes the archive id from the seed, so that a world replays without a clock', () => {
    const a = newWorld(7);
    const b = newWorld(7);
    expect(a.bookGid()).toBe(b.bookGid());
    expect(a.bookGid()).not.toBe(newWorld(8).bookGid());
    expect(a.bookGid().startsWith((7).toString(36))).toBe(true);
  });
});

describe('cash flows', () => {
  it('groups a lot’s cash by its stall kind and ingredients of no stall apart', () => {
    const sim = newWorld();
    sim.slots[1].stallId = 'xoi';
    sim.book('thu', 'stall.1', 'Bán xôi', 25);
    sim.book('thu', 'stall.1', 'Bán xôi', 10.04);
    sim.book('tra', 'supply.bill', 'Trả tiền nguyên liệu', 12);
    sim.book('chi', 'stall.0', 'Nhập nguyên liệu', 3);
    sim.adjust('811', '156', 'spoil', 'Không phải tiền', 50);
    expect(sim.flowDays()).toEqual([
      { day: 1, g: { 'stall:Xôi': [35, 0], 'stall:Nguyên liệu': [0, 15] } },
    ]);
  });

  it('leaves opening entries out and starts a record per day, keeping 60', () => {
    const sim = newWorld();
    sim.adjust('111', '4111', 'reconcile', 'Số dư đầu kỳ: tiền mặt', 20);
    expect(sim.flowDays()).toEqual([]);
    for (let day = 1; day <= 61; day++) {
      sim.day = day;
      sim.book('thu', 'lixi', 'Lì xì', 1);
    }
    const flows = sim.flowDays();
    expect(flows).toHaveLength(60);
    expect(flows[0]).toEqual({ day: 2, g: { gift: [1, 0] } });
  });

  it('rebuilds missing flows from the journal in memory', () => {
    const sim = newWorld();
    sim.book('thu', 'veso.sell', 'Bán vé', 30);
    sim.book('chi', 'gang', 'Tiền bảo kê', 8);
    delete sim.books.flows;
    expect(sim.flowDays()).toEqual([{ day: 1, g: { veso: [30, 0], other: [0, 8] } }]);
  });
});

describe('balance', () => {
  it('every booking keeps the raw balances summing to 0', () => {
    const sim = newWorld();
    sim.coins = 100;
    sim.book('thu', 'veso.sell', 'a', 13.7, 2);
    sim.book('no', 'veso.bill', 'b', 680);
    sim.book('tra', 'veso.pay', 'c', 50);
    sim.adjust('632', '156', 'close.cogs', 'd', 9.9);
    expect(sumBalances(sim.books)).toBeCloseTo(0, 9);
  });
});
