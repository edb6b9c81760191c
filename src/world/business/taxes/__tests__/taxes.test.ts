import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import type { DayResult } from '../../books';
import { balance, notes, obligationWorld, rows, setHour, STEP, stepUntil } from '../../leases/__tests__';
import { citRateFor } from '../rules';

function result(day: number, over: Partial<DayResult> = {}): DayResult {
  return { day, revenue: 0, other: 0, cogs: 0, wages: 0, admin: 0, otherExp: 0, tax: 0, profit: 0, ...over };
}

/** Day 31's morning with output VAT of 300 and employee tax of 20 on the books, after thirty days of 100k profit. */
function periodWorld(coins = 5000): Sim {
  const sim = obligationWorld(coins);
  sim.adjust('111', '3331', 'close.vat', 'Thuế GTGT', 300);
  sim.adjust('111', '3335', 'wage', 'Thuế TNCN', 20);
  sim.coins += 320;
  sim.books.days = Array.from({ length: 30 }, (_, i) => result(i + 1, { revenue: 200, profit: 100 }));
  // The stand was taken late enough that its first rent falls after this month.
  sim.leases.from.booth = 15;
  sim.day = 31;
  return sim;
}

describe('citRateFor', () => {
  it.each([
    [3_000_000, 0.15],
    [3_000_001, 0.17],
    [50_000_000, 0.17],
    [50_000_001, 0.2],
  ])('a yearly turnover of %ik is taxed at %f', (yearRev, rate) => {
    expect(citRateFor(yearRev)).toBe(rate);
  });

  it('reads the turnover of the last thirty closed days, other income included', () => {
    const sim = obligationWorld();
    sim.books.days = [result(1, { revenue: 1000, other: 1000 }), result(2, { revenue: 1000, other: 1000 })];
    expect(sim.taxOutlook()).toMatchObject({ yearRev: 730_000, citRate: 0.15, nextIn: 30 });
    sim.books.days = [result(1, { revenue: 200_000 })];
    expect(sim.taxOutlook()).toMatchObject({ yearRev: 73_000_000, citRate: 0.2 });
  });
});

describe('taxPeriod', () => {
  it('estimates the income tax and makes the period’s taxes due on day 31, as month 1', () => {
    const sim = periodWorld();
    const told = notes(sim);
    sim.taxPeriod();
    expect(rows(sim, 'tax.cit')).toEqual([
      { key: 'tax.cit', text: 'Thuế TNDN tạm tính 30 ngày (15% lãi)', amount: 450, dr: '821', cr: '3334' },
    ]);
    expect(sim.taxes).toMatchObject({ due: { vat: 300, cit: 450, pit: 20 }, dueDay: 31 });
    expect(told).toEqual(['Tới kỳ nộp thuế tháng 1 · 770k · hạn 10 ngày']);
  });

  it.each([30, 32, 60])('makes nothing due on day %i', (day) => {
    const sim = periodWorld();
    sim.day = day;
    sim.taxPeriod();
    expect(sim.taxes.due).toBeNull();
  });

  it('posts no income tax on a period without profit, and makes nothing due under 1k', () => {
    const sim = obligationWorld();
    sim.books.days = [result(1, { profit: -50 }), result(2, { profit: 50 })];
    sim.adjust('111', '3331', 'close.vat', 'Thuế GTGT', 0.9);
    sim.day = 31;
    sim.taxPeriod();
    expect([rows(sim, 'tax.cit'), sim.taxes.due]).toEqual([[], null]);
  });

  it('waives half of a first period after a closed business and files the notice', () => {
    const sim = obligationWorld();
    sim.adjust('111', '3331', 'close.vat', 'Thuế GTGT', 300);
    sim.adjust('111', '3334', 'tax.cit', 'Thuế TNDN', 100);
    sim.addPaper({ id: 'close.bankrupt.1', kind: 'close', org: 'x', title: 'y', day: 1 });
    sim.taxes.relief = 0.5;
    sim.day = 31;
    sim.taxPeriod();
    expect(rows(sim, 'tax.relief').map((r) => [r.amount, r.dr, r.cr])).toEqual([
      [150, '3331', '711'],
      [50, '3334', '711'],
    ]);
    expect(sim.papers.find((p) => p.id === 'tax.relief.31')).toMatchObject({ title: 'Thông báo giảm 50% thuế kỳ đầu', amount: 200 });
    expect(sim.papers[0].used).toBe(true);
    expect(sim.taxes).toMatchObject({ relief: 0, due: { vat: 150, cit: 50, pit: 0 } });
  });

  it('announces the taxes due on day 61 as month 2', () => {
    const sim = periodWorld();
    sim.day = 61;
    sim.taxPeriod();
    expect(sim.taxMonth()).toBe(2);
  });
});

describe('payTaxes', () => {
  it('pays each tax from cash with its month and keeps the receipt', () => {
    const sim = periodWorld();
    sim.taxPeriod();
    sim.day = 35;
    const told = notes(sim);
    expect(sim.payTaxes()).toBeNull();
    expect(rows(sim).slice(-3).map((r) => [r.key, r.text, r.amount, r.dr, r.cr])).toEqual([
      ['tax.3331', 'Nộp thuế GTGT tháng 1', 300, '3331', '111'],
      ['tax.3334', 'Tạm nộp thuế TNDN tháng 1', 450, '3334', '111'],
      ['tax.3335', 'Nộp thuế TNCN đã khấu trừ tháng 1', 20, '3335', '111'],
    ]);
    expect(sim.taxes).toEqual({
      due: null,
      dueDay: 0,
      paid: 1,
      history: [{ k: 1, day: 35, vat: 300, cit: 450, pit: 20, late: 0, lateDays: 0 }],
    });
    expect(told).toEqual(['Đã nộp thuế tháng 1 · 770k']);
    expect(sim.allPapers().find((p) => p.id === 'tax.1')).toMatchObject({
      title: 'Biên lai nộp thuế tháng 1',
      amount: 770,
      note: 'GTGT 300k · TNDN 450k · TNCN 20k',
    });
  });

  it.each<[string, (sim: Sim) => void, string]>([
    ['nothing is due', () => {}, 'Chưa tới kỳ nộp thuế tháng · còn 20 ngày'],
    ['cash is short', (sim) => ((sim.taxes.due = { vat: 300, cit: 0.5, pit: 0 }), (sim.taxes.dueDay = 11), (sim.coins = 300)), 'Cần 301k tiền mặt'],
  ])('changes nothing when %s', (_name, prepare, message) => {
    const sim = obligationWorld(1000);
    sim.day = 11;
    prepare(sim);
    const coins = sim.coins;
    expect(sim.payTaxes()).toBe(message);
    expect([sim.coins, sim.ledger.length]).toEqual([coins, 0]);
  });

  it('adds the late fee once the grace is over', () => {
    const sim = periodWorld();
    sim.taxPeriod();
    sim.day = 45;
    expect(sim.taxLate()).toEqual({ days: 4, fee: 770 * 0.0003 * 4 });
    sim.payTaxes();
    expect(rows(sim, 'tax.late')).toEqual([
      { key: 'tax.late', text: 'Tiền chậm nộp thuế 4 ngày (0,03%/ngày)', amount: 0.9, dr: '811', cr: '111' },
    ]);
    expect(sim.taxes.history[0]).toMatchObject({ late: 0.9, lateDays: 4 });
  });

  it('charges no late fee on the last day the game lets the player pay', () => {
    const sim = periodWorld();
    sim.taxPeriod();
    sim.day = 40;
    expect(sim.taxLate()).toEqual({ days: 0, fee: 0 });
  });
});

describe('taxGraceOnLoad', () => {
  it('gives a game loaded on day 40 with taxes due since day 31 four days, once', () => {
    const sim = periodWorld();
    sim.taxPeriod();
    sim.day = 40;
    sim.taxGraceOnLoad();
    expect([sim.taxes.dueDay, sim.taxForceIn()]).toEqual([34, 4]);
    sim.day = 43;
    sim.taxGraceOnLoad();
    expect(sim.taxes.dueDay).toBe(34);
  });
});

describe('payOwes', () => {
  it('pays dues of 500 and 300 from 600 in order and leaves 200 owed', () => {
    const sim = obligationWorld(600);
    sim.adjust('811', '3388', 'fine.attp', 'Phạt', 800);
    sim.owes.push(
      { key: 'fine.attp', text: 'tiền phạt lần 1 còn thiếu', amount: 500, acct: '3388' },
      { key: 'takeover.t1-0', text: 'tiền sang nhượng còn thiếu', amount: 300, acct: '3388' },
    );
    sim.payOwes();
    expect(sim.owes).toEqual([{ key: 'takeover.t1-0', text: 'tiền sang nhượng còn thiếu', amount: 200, acct: '3388' }]);
    expect(rows(sim).slice(1).map((r) => [r.text, r.amount, r.dr])).toEqual([
      ['Trả nợ: tiền phạt lần 1 còn thiếu', 500, '3388'],
      ['Trả nợ: tiền sang nhượng còn thiếu', 100, '3388'],
    ]);
    expect([sim.coins, balance(sim, '3388')]).toEqual([0, 200]);
  });
});

describe('an unpaid tax', () => {
  interface Seen {
    messages: string[];
    officer: Array<[number, number]>;
  }

  /** Runs the days from 31 on, stepping the officer's visits through each day's visiting hours. */
  function unpaidMonth(): { sim: Sim; seen: Seen } {
    const sim = periodWorld(0);
    const seen: Seen = { messages: [], officer: [] };
    sim.bus.on({ subject: 'game', verb: 'secretDone' }, (e) => {
      if (String(e.data.text).startsWith('Chi cục Thuế nhắn')) seen.messages.push(`${sim.day}: ${e.data.text}`);
    });
    sim.bus.on({ subject: 'game', verb: 'taxVisit' }, (e) => seen.officer.push([sim.day, Number(e.data.stage)]));
    sim.day = 30;
    sim.phase = 'summary';
    for (let day = 31; day <= 41 && sim.gameOver === null; day++) {
      sim.startDay();
      if (sim.gameOver !== null) break;
      sim.prep = null;
      setHour(sim, 9);
      stepUntil(sim, (dt) => sim.updateTaxVisit(dt), () => false, 45);
      if (sim.taxVisit) sim.answerTax('later');
      stepUntil(sim, (dt) => sim.updateTaxVisit(dt), () => sim.taxVisit === null, 60);
      sim.phase = 'summary';
    }
    return { sim, seen };
  }

  it('brings reminders on days 34 and 37, the officer on days 31 and 39, and ends the game at the start of day 41', () => {
    const { sim, seen } = unpaidMonth();
    expect(seen.officer).toEqual([
      [31, 1],
      [39, 4],
    ]);
    expect(seen.messages).toEqual([
      '34: Chi cục Thuế nhắn: thuế tháng 1 770k · hạn nộp còn 7 ngày',
      '37: Chi cục Thuế nhắn: thuế tháng 1 770k · hạn nộp còn 4 ngày',
    ]);
    expect(sim.day).toBe(40);
    expect(sim.gameOver).toBe('Nợ thuế 770k quá hạn 10 ngày chưa nộp — Chi cục Thuế cưỡng chế');
  });
});

describe('the tax officer', () => {
  /** The officer on the due day, stepped until he waits for the card. */
  function atTheCard(coins: number): Sim {
    const sim = periodWorld(coins);
    sim.taxPeriod();
    stepUntil(sim, (dt) => sim.updateTaxVisit(dt), () => sim.taxAsk, 60);
    return sim;
  }

  it('tells the month, the amount and the days left, then waits for the answer', () => {
    const sim = atTheCard(5000);
    const officer = sim.personById(sim.taxVisit?.pid);
    expect(officer?.say).toBe(
      'Thuế tháng 1 anh/chị phải nộp 770k. Hạn 10 ngày, còn 10 ngày, tự lên Chi cục nộp nghen.',
    );
    expect(officer?.sayKey).toBe('tax.');
    expect(sim.taxes.visit).toBe(1);
  });

  it('takes the taxes when the player pays him', () => {
    const sim = atTheCard(5000);
    expect(sim.answerTax('pay')).toBeNull();
    expect(sim.taxVisit?.answer).toBe('pay');
    expect(sim.taxes.due).toBeNull();
  });

  it('has a player without the cash sign a promise, and leaves displeased', () => {
    const sim = atTheCard(100);
    expect(sim.answerTax('pay')).toBe('Cần 770k tiền mặt');
    expect(sim.taxVisit?.answer).toBe('short');
    let signed = false;
    stepUntil(
      sim,
      (dt) => {
        sim.updateTaxVisit(dt);
        signed ||= sim.hero.work?.steps[0]?.label === 'Ký xác nhận hẹn nộp';
      },
      () => sim.taxVisit === null,
      90,
    );
    expect(signed).toBe(true);
    expect(sim.taxes.due).not.toBeNull();
  });

  it('ends cleanly when the officer disappears', () => {
    const sim = atTheCard(5000);
    const officer = sim.personById(sim.taxVisit?.pid);
    if (officer) officer.state = 'gone';
    sim.updateTaxVisit(1 / 60);
    expect([sim.taxVisit, sim.taxAsk]).toEqual([null, false]);
  });
});

describe('taxes paid while the officer talks', () => {
  it('send him off without the card, and leave the next due day’s visit to come', () => {
    const sim = periodWorld(5000);
    sim.taxPeriod();
    stepUntil(sim, (dt) => sim.updateTaxVisit(dt), () => sim.taxVisit?.sub === 1, 60);
    expect(sim.payTaxes()).toBeNull();
    let asked = false;
    stepUntil(
      sim,
      (dt) => {
        sim.updateTaxVisit(dt);
        asked ||= sim.taxAsk;
      },
      () => sim.taxVisit === null,
      90,
    );
    expect([asked, sim.taxes.visit]).toEqual([false, undefined]);

    sim.adjust('111', '3331', 'close.vat', 'Thuế GTGT', 300);
    sim.day = 61;
    sim.taxPeriod();
    const officers: number[] = [];
    sim.bus.on({ subject: 'game', verb: 'taxVisit' }, (e) => officers.push(Number(e.data.stage)));
    sim.updateTaxVisit(STEP);
    expect(officers).toEqual([1]);
  });
});
