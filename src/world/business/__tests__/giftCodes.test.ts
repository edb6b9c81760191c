import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../../../shared';
import { accountBalance, checkBooks, giftAmount, giftCodeKey, type GiftCode, type Sim, type WorldInputs } from '../../index';
import { newWorld } from '../../__tests__';

function withEvents(sim: Sim): GameEvent[] {
  const events: GameEvent[] = [];
  sim.bus.on({}, (e) => events.push(e));
  return events;
}

function openedWorld(coins = 20, inputs?: Partial<WorldInputs>): Sim {
  const sim = newWorld(undefined, inputs);
  sim.coins = coins;
  sim.reconcileBooks();
  return sim;
}

const remoteTable = (entries: [string, GiftCode][]): ReadonlyMap<string, GiftCode> =>
  new Map(entries.map(([code, entry]) => [giftCodeKey(code), entry]));

describe('redeemCode', () => {
  it('pays a code in once, booked as other capital, whatever its case and spacing', () => {
    const sim = openedWorld();
    const events = withEvents(sim);
    expect(sim.redeemCode('  banh xeo vui ')).toEqual({ ok: true, amount: 1000, note: 'Vốn mồi khởi nghiệp' });
    expect(sim.coins).toBe(1020);
    expect(sim.investor.codes).toEqual(['BANHXEOVUI']);
    expect(accountBalance(sim.books, '4118')).toBe(1000);
    const entry = sim.ledger.at(-1)!;
    expect(entry).toMatchObject({ kind: 'thu', key: 'invest', text: 'Nhà đầu tư rót vốn · Vốn mồi khởi nghiệp', amount: 1000, dr: '111', cr: '4118' });
    expect(entry.doc.startsWith('PT')).toBe(true);
    expect(sim.books.capital.at(-1)).toMatchObject({ acc: '4118', amount: 1000, source: 'Nhà đầu tư rót vốn · Vốn mồi khởi nghiệp' });
    expect(events.map((e) => `${e.subject}/${e.verb}`)).toEqual(['money/earned', 'game/codeRedeemed']);
    expect(events[0].data).toMatchObject({ amount: 1000, tip: 0, x: sim.hero.x, y: sim.hero.y - 220, slotIndex: -1 });
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);

    const entries = sim.ledger.length;
    expect(sim.redeemCode('BanhXeoVui')).toEqual({ ok: false, error: 'Mã đã dùng rồi' });
    expect(sim.coins).toBe(1020);
    expect(sim.ledger).toHaveLength(entries);
  });

  it('refuses every code during the prologue and books nothing', () => {
    const sim = openedWorld();
    sim.prologue = { id: 'p', fired: 0, collapsed: false, debt: 0, spent: 0 };
    const entries = sim.ledger.length;
    for (const code of ['BANHXEOVUI', 'NOSUCHCODE']) {
      expect(sim.redeemCode(code)).toEqual({
        ok: false,
        error: 'Cần chứng chỉ kế toán — Tavin không rót vốn cho người chưa có chuyên môn',
      });
    }
    expect(sim.coins).toBe(20);
    expect(sim.ledger).toHaveLength(entries);
    expect(sim.investor.codes).toEqual([]);
  });

  it("looks codes up only in the page's remote list while it has one, read at each use", () => {
    let remote: ReadonlyMap<string, GiftCode> | null = remoteTable([['KHOAI4817', { amount: 700, note: 'Quà máy chủ' }]]);
    const sim = openedWorld(20, { remoteCodes: () => remote });
    expect(sim.redeemCode('BANHXEOVUI')).toEqual({ ok: false, error: 'Mã ưu đãi không đúng hoặc đã hết hạn' });
    expect(sim.redeemCode('khoai 4817')).toEqual({ ok: true, amount: 700, note: 'Quà máy chủ' });
    remote = null;
    expect(sim.redeemCode('BANHXEOVUI')).toMatchObject({ ok: true, amount: 1000 });
  });

  it("keeps one world's remote list from another world in the same process", () => {
    const remote = remoteTable([['KHOAI4817', { amount: 700, note: 'Quà máy chủ' }]]);
    openedWorld(20, { remoteCodes: () => remote });
    expect(openedWorld().redeemCode('BANHXEOVUI')).toMatchObject({ ok: true, amount: 1000 });
  });

  it('hashes a code as the published list does', () => {
    // The shipped configuration's list carries this key for the first built-in code.
    expect(giftCodeKey(' banh xeo vui')).toBe('5ha71blt1l');
  });

  it('values a built-in code already redeemed after a remote list replaced the table', () => {
    const sim = newWorld(undefined, { remoteCodes: () => new Map() });
    expect(giftAmount(sim, 'TRUMO381')).toBe(2000);
    expect(giftAmount(sim, 'NOSUCHCODE')).toBe(0);
  });
});

describe('checkInvestor', () => {
  /** Runs the check once per day for `days` days at the debt; the days on which an offer came. */
  function offersOver(sim: Sim, debt: number, days: number): number[] {
    const offered: number[] = [];
    for (let i = 0; i < days; i++) {
      sim.agentDebt = debt;
      sim.checkInvestor();
      if (sim.investorOffer) {
        offered.push(sim.day);
        sim.investorOffer = false;
      }
      sim.day += 1;
    }
    return offered;
  }

  it.each([
    // debt, the days of the offers counted from day 1
    [2600, [1, 7, 15]],
    [1800, [5, 11, 19]],
    [1400, []],
  ])('at an agent debt of %i offers on days %j, never a fourth time', (debt, days) => {
    const sim = newWorld();
    expect(offersOver(sim, debt, 40)).toEqual(days);
    expect(sim.investor.shown).toBe(days.length);
  });

  it('starts the count again when the debt falls below half the cap', () => {
    const sim = newWorld();
    expect(offersOver(sim, 1800, 3)).toEqual([]);
    expect(offersOver(sim, 1000, 1)).toEqual([]);
    expect(sim.investor.highSince).toBeNull();
    expect(offersOver(sim, 1800, 5)).toEqual([9]);
  });

  it.each([
    ['an offer waits', (sim: Sim) => void (sim.investorOffer = true)],
    ['the prologue runs', (sim: Sim) => void (sim.prologue = { id: 'p', fired: 0, collapsed: false, debt: 0, spent: 0 })],
    ['the world is the demo', (sim: Sim) => void (sim.demo = true)],
    ['the opening tutorial runs', (sim: Sim) => void (sim.intro = {} as Sim['intro'])],
  ])('raises nothing while %s, but keeps counting the days', (_when, arrange) => {
    const sim = newWorld();
    arrange(sim);
    sim.agentDebt = 2600;
    sim.checkInvestor();
    expect(sim.investor.shown).toBe(0);
    expect(sim.investor.highSince).toBe(sim.day);
  });
});
