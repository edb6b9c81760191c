import { describe, expect, it, vi } from 'vitest';
import { accountBalance, Sim, sumBalances, type JournalEntry } from '../../index';
import { roundHalfUp } from '../../../shared';
import { booked, openStall, tradeWorld } from './tradeFixture';

/** Books opened on an empty stand, so a close shows only what a test books. */
function openBooks(coins = 0, day = 1): Sim {
  const sim = tradeWorld(coins);
  sim.day = day;
  sim.stock.set('veso', 0);
  sim.reconcileBooks();
  return sim;
}

const TEMPORARY = ['511', '632', '6421', '6422', '711', '811', '821', '911'];
const closing = (sim: Sim) => sim.ledger.filter((e) => e.key.startsWith('close.'));

/** An account's balance summed from the journal's entries alone. */
function fromJournal(ledger: readonly JournalEntry[], account: string): number {
  let sum = 0;
  for (const e of ledger) sum += (e.dr === account ? e.amount : 0) - (e.cr === account ? e.amount : 0);
  return sum;
}

describe('closeBooks', () => {
  it('splits the output VAT off a day of 1,100k ticket sales and reports 1,000k of revenue', () => {
    const sim = openBooks();
    sim.coins += 1100;
    sim.book('thu', 'veso.sell', 'Bán vé lẻ (đã gồm VAT)', 1100, 1);
    sim.books.vatBase = 1100;
    sim.closeBooks();
    expect(booked(closing(sim)[0])).toEqual({
      kind: 'dc',
      key: 'close.vat',
      text: 'Thuế GTGT đầu ra vé số ngày 1 (10%, đã gồm trong giá)',
      amount: 100,
      dr: '511',
      cr: '3331',
      doc: 'PKT0001',
    });
    expect(accountBalance(sim.books, '3331')).toBe(100);
    expect(sim.books.days).toEqual([
      { day: 1, revenue: 1000, other: 0, cogs: 0, wages: 0, admin: 0, otherExp: 0, tax: 0, profit: 1000 },
    ]);
    expect(sim.books.vatBase).toBe(0);
    expect(accountBalance(sim.books, '421')).toBe(1000);
  });

  it('closes a loss into retained earnings and leaves every temporary account at zero', () => {
    const sim = openBooks(500);
    sim.coins -= 120;
    sim.book('chi', 'raid', 'Nộp phạt', 120);
    sim.closeBooks();
    expect(closing(sim).map(booked)).toEqual([
      { kind: 'dc', key: 'close.pl', text: 'Kết chuyển chi phí khác ngày 1', amount: 120, dr: '911', cr: '811', doc: 'PKT0001' },
      {
        kind: 'dc',
        key: 'close.pl',
        text: 'Kết chuyển lỗ ngày 1 vào lợi nhuận chưa phân phối',
        amount: 120,
        dr: '421',
        cr: '911',
        doc: 'PKT0002',
      },
    ]);
    expect(sim.books.days[0]).toMatchObject({ otherExp: 120, profit: -120 });
    for (const account of TEMPORARY) expect(sim.books.bal[account] ?? 0).toBeCloseTo(0, 10);
    expect(sumBalances(sim.books)).toBeCloseTo(0, 10);
  });

  it('names every closed account in lower case', () => {
    const sim = openBooks(100);
    sim.adjust('821', '3334', 'tax.cit', 'Thuế TNDN tạm tính', 10);
    sim.book('thu', 'quest', 'Thưởng', 20);
    sim.closeBooks();
    expect(closing(sim).map((e) => e.text)).toEqual([
      'Kết chuyển thu nhập khác ngày 1',
      'Kết chuyển chi phí thuế tndn ngày 1',
      'Kết chuyển lãi ngày 1 vào lợi nhuận chưa phân phối',
    ]);
  });

  it.each<[string, number, string, string, string]>([
    ['counts goods sold or spoiled as their cost', 50, 'Kiểm kê cuối ngày 1: giá vốn hàng đã bán / hư', '632', '156'],
    ['books back stock found above the books', -30, 'Kiểm kê cuối ngày 1: hàng tồn thừa so với sổ', '156', '632'],
  ])('%s', (_name, shortfall, text, dr, cr) => {
    const sim = openBooks(1000);
    sim.stock.set('veso', 10);
    sim.adjust('156', '4111', 'reconcile', 'Số dư đầu kỳ: hàng tồn', 68 + shortfall);
    sim.closeBooks();
    expect(closing(sim)[0]).toMatchObject({ key: 'close.cogs', text, amount: Math.abs(shortfall), dr, cr });
    expect(accountBalance(sim.books, '156')).toBeCloseTo(68, 10);
  });

  it.each<[string, { cost: number; dep: number }, number[]]>([
    ['an asset of 500 by 5 a day', { cost: 500, dep: 0 }, [5, 10]],
    ['its last 2 and then nothing', { cost: 500, dep: 498 }, [500, 500]],
  ])('depreciates %s', (_name, asset, deps) => {
    const sim = openBooks();
    sim.books.assets['stall.0'] = { ...asset };
    const seen: number[] = [];
    for (let i = 0; i < 2; i++) {
      sim.closeBooks();
      seen.push(sim.books.assets['stall.0'].dep);
    }
    expect(seen).toEqual(deps);
    expect(sim.ledger.filter((e) => e.key === 'close.dep')[0]).toMatchObject({
      text: 'Khấu hao quầy, đồ nghề ngày 1',
      amount: Math.min(5, 500 - asset.dep),
      dr: '6422',
      cr: '214',
    });
  });

  it('holds ingredients on their way in 151 at the close, without a journal line, until they are delivered', () => {
    const sim = openBooks(1000);
    openStall(sim, 0, 'xoi', 1, 10);
    const portion = sim.avgCost(sim.slots[0]);
    sim.adjust('156', '4111', 'reconcile', 'Số dư đầu kỳ: hàng tồn', 10 * portion);
    sim.orderSupply(0);
    const order = sim.pending[0];
    const transit = roundHalfUp(order.qty * portion);
    const lines = sim.ledger.length;
    sim.closeBooks();
    expect(accountBalance(sim.books, '151')).toBe(transit);
    expect(accountBalance(sim.books, '156')).toBeCloseTo(10 * portion, 6);
    expect(sim.ledger.slice(lines).filter((e) => e.dr === '151' || e.cr === '151')).toEqual([]);
    expect(sumBalances(sim.books)).toBeCloseTo(0, 6);

    sim.day = 2;
    sim.slots[0].stock += order.qty;
    sim.pending = [];
    sim.collectSupplyBill(0, order.cost);
    sim.closeBooks();
    expect(sim.books.bal['151'] ?? 0).toBeCloseTo(0, 6);
    expect(accountBalance(sim.books, '156')).toBeCloseTo(sim.inventoryValue().stock, 6);
    // Counted as held on day 1 and as bought on day 2: over both the goods sold cost the delivery charge.
    expect(sim.books.days.map((d) => d.cogs)).toEqual([-transit, roundHalfUp(order.cost + transit - order.qty * portion)]);
    expect(sim.books.days[0].cogs + sim.books.days[1].cogs).toBe(roundHalfUp(order.cost - order.qty * portion));
  });
});

describe('periods', () => {
  it('closes period 1 on day 30 and opens period 2 from day 31 with its balances', () => {
    const sim = openBooks(100, 30);
    sim.books.periodStart = { k: 1, from: 1, bal: {}, fromId: 0 };
    const hook = vi.fn();
    sim.periodHook = hook;
    const emit = vi.spyOn(sim, 'emit');
    sim.closeBooks();
    const [period] = sim.books.periods ?? [];
    expect(period).toMatchObject({ k: 1, from: 1, to: 30, bal: {}, fromId: 0, toId: sim.books.nextId });
    expect(period.close).toEqual(sim.books.bal);
    expect(sim.books.periodStart).toEqual({ k: 2, from: 31, bal: period.close, fromId: sim.books.nextId });
    expect(emit).toHaveBeenCalledWith('game', 'secretDone', 0, { story: 'books', text: 'Đã chốt sổ kỳ 1 (ngày 1–30)' });
    expect(hook).toHaveBeenCalledWith(sim.bookGid(), 30);
    sim.day = 31;
    sim.closeBooks();
    expect(sim.books.periods).toHaveLength(1);
  });

  it('numbers a period first opened on day 45 as the second, running to day 60', () => {
    const sim = openBooks(0, 45);
    expect(sim.bookPeriod()).toMatchObject({ k: 2, from: 45 });
    sim.day = 60;
    sim.closeBooks();
    expect(sim.books.periods?.[0]).toMatchObject({ k: 2, from: 45, to: 60 });
  });

  it('closes no period in the demo world', () => {
    const sim = openBooks(0, 30);
    sim.demo = true;
    sim.closeBooks();
    expect(sim.books.periods).toBeUndefined();
  });
});

describe('reconcileBooks', () => {
  it('opens the books from the world, with the capital from redeemed codes kept apart', () => {
    const sim = tradeWorld(10000);
    sim.stock.set('veso', 0);
    sim.investor.codes = ['TRUMO381'];
    expect(sim.reconcileBooks()).toBe(1);
    expect([accountBalance(sim.books, '111'), accountBalance(sim.books, '4111'), accountBalance(sim.books, '4118')]).toEqual([
      10000, 8000, 2000,
    ]);
    expect(sim.ledger.map((e) => e.text)).toEqual(['Số dư đầu kỳ: tiền mặt', 'Số dư đầu kỳ: vốn từ mã ưu đãi đã nhập']);
    expect(sim.books.opened).toBe(true);
    expect(sim.books.flows).toEqual([]);
  });

  it('opens the books with the payables, the stock and the gear of every lot', () => {
    const sim = tradeWorld(500);
    openStall(sim, 0, 'xoi', 2, 0);
    sim.agentDebt = 300;
    sim.angel.deals = 2;
    expect(sim.reconcileBooks()).toBe(3);
    expect(accountBalance(sim.books, '331')).toBe(300);
    expect(accountBalance(sim.books, '156')).toBe(136);
    expect(sim.books.assets['stall.0']).toEqual({ cost: 121, dep: 0 });
    expect(sim.ledger.map((e) => [e.text, e.dr, e.cr, e.amount])).toEqual([
      ['Số dư đầu kỳ: tiền mặt', '111', '4111', 500],
      ['Số dư đầu kỳ: nợ đại lý + nợ tiền nguyên liệu', '4111', '331', 300],
      ['Số dư đầu kỳ: hàng tồn', '156', '4111', 136],
      ['Số dư đầu kỳ: quầy Xôi', '211', '4111', 121],
    ]);
    expect(sim.books.capital.at(-1)).toEqual({
      day: 1,
      source: '2 lần nhà đầu tư rót vốn trước khi có sổ cái (gộp trong vốn chủ)',
      acc: '4111',
      amount: 0,
    });
  });

  it('opens the books with the ingredients on their way as goods in transit', () => {
    const sim = tradeWorld(1000);
    sim.stock.set('veso', 0);
    openStall(sim, 0, 'xoi', 1, 0);
    sim.orderSupply(0);
    const transit = roundHalfUp(sim.pending[0].qty * sim.avgCost(sim.slots[0]));
    sim.reconcileBooks();
    expect(sim.ledger.filter((e) => e.dr === '151').map((e) => [e.text, e.cr, e.amount])).toEqual([
      ['Số dư đầu kỳ: hàng đang tới', '4111', transit],
    ]);
  });

  it.each<[string, (sim: Sim) => void, [string, string, string, number] | null]>([
    ['cash found 3k higher', (sim) => (sim.coins += 3), ['Chênh lệch đối chiếu tiền mặt', '111', '711', 3]],
    ['cash found 0.6k higher', (sim) => (sim.coins += 0.6), null],
    ['an agent debt found 5k higher', (sim) => (sim.agentDebt += 5), ['Chênh lệch đối chiếu nợ đại lý + nợ tiền nguyên liệu', '811', '331', 5]],
    ['wages owed found 4k lower', (sim) => (sim.wageOwed -= 4), ['Chênh lệch đối chiếu nợ lương', '334', '711', 4]],
  ])('books %s as a difference', (_name, drift, entry) => {
    const sim = openBooks(100);
    sim.wageOwed = 10;
    sim.book('no', 'wage.accrue', 'Lương', 10);
    sim.ledger = [];
    drift(sim);
    expect(sim.reconcileBooks()).toBe(entry ? 1 : 0);
    expect(sim.ledger.map((e) => [e.text, e.dr, e.cr, e.amount])).toEqual(entry ? [entry] : []);
  });

  it('moves a legacy capital balance into the capital accounts, gift codes first', () => {
    const sim = openBooks(0);
    sim.investor.codes = ['trumo381'];
    sim.books.bal['411'] = -3000;
    sim.books.bal['111'] = (sim.books.bal['111'] ?? 0) + 3000;
    sim.coins = 3000;
    expect(sim.reconcileBooks()).toBe(1);
    expect(sim.books.bal['411']).toBeUndefined();
    expect([accountBalance(sim.books, '4118'), accountBalance(sim.books, '4111')]).toEqual([2000, 1000]);
  });

  it('moves investors’ capital from 4112 to 4111', () => {
    const sim = openBooks(0);
    sim.adjust('111', '4112', 'angel', 'Vốn', 700);
    sim.booksComply();
    expect(sim.books.bal['4112']).toBeCloseTo(0, 10);
    expect(sim.ledger.at(-1)).toMatchObject({
      key: 'reclass',
      text: 'Điều chỉnh theo TT133: vốn nhà đầu tư góp chuyển sang TK 4111',
      dr: '4112',
      cr: '4111',
      amount: 700,
    });
  });
});
