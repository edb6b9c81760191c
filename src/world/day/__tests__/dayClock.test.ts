import { describe, expect, it, vi } from 'vitest';
import type { GameEvent } from '../../../shared';
import { Sim, type Person, type Worker } from '../../index';
import { newWorld, runToSummary, setHour, STEP, WHOLE_DAYS } from '../../__tests__';

function record(sim: Sim): GameEvent[] {
  const events: GameEvent[] = [];
  sim.bus.on({ subject: 'game' }, (e) => events.push(e));
  return events;
}

function summaryWorld(day = 1): Sim {
  const sim = newWorld();
  sim.day = day;
  sim.phase = 'summary';
  return sim;
}

function worker(over: Partial<Worker> = {}): Worker {
  return {
    id: 'slot-0-0',
    slot: 0,
    goodsId: null,
    index: 0,
    x: 1300,
    y: 1222,
    dir: 1,
    pose: 'idle',
    task: null,
    work: null,
    servingId: null,
    dishId: null,
    look: { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'apron' },
    name: 'Lan',
    rid: 12,
    hunger: 0,
    tired: 0,
    shift: 'off',
    shiftTimer: 0,
    ...over,
  };
}

describe('clock', () => {
  it.each([
    [0, 5],
    [191, 13.5],
    [382, 22],
    [1e6, 22],
  ])('at clock %d the hour is %d', (clock, hour) => {
    const sim = newWorld();
    sim.clock = clock;
    expect(sim.hour).toBeCloseTo(hour, 9);
  });

  it('runs 382 / 17 seconds to a game hour', () => {
    const sim = newWorld();
    expect(sim.secondsPerHour).toBeCloseTo(22.470588, 6);
    expect(sim.hoursPerSecond * sim.secondsPerHour).toBeCloseTo(1, 12);
  });

  it.each([
    [22.47, false],
    [22.471, true],
    [359.52, true],
    [359.53, false],
  ])('selling at clock %d is %s', (clock, selling) => {
    const sim = newWorld();
    sim.clock = clock;
    expect(sim.selling).toBe(selling);
  });

  it('never sells outside the open phase', () => {
    const sim = newWorld();
    setHour(sim, 12);
    sim.phase = 'closing';
    expect(sim.selling).toBe(false);
  });
});

describe('phases', () => {
  it('closes an empty street in the step in which the day runs out', () => {
    const sim = newWorld();
    const events = record(sim);
    sim.clock = 382 - STEP / 2;
    sim.update(STEP);
    expect(sim.phase).toBe('summary');
    expect(events.map((e) => [e.verb, e.id, e.data])).toEqual([
      ['closing', '1', { day: 1 }],
      ['storyMoney', '1', { amount: 0 }],
      ['dayEnded', '1', { day: 1, wages: 0 }],
    ]);
  });

  it('runs the open phase until the clock reaches the day’s length', () => {
    const sim = newWorld();
    let before = 0;
    while (sim.phase === 'open') {
      before = sim.clock;
      sim.update(STEP);
    }
    expect(before).toBeLessThan(382);
    expect(sim.clock).toBeGreaterThanOrEqual(382);
  }, WHOLE_DAYS);

  it('waits for buyers and staff, sends the buyers away after 12 s and ends the day after 30 s', () => {
    const sim = newWorld();
    const buyer = { kind: 'stall', state: 'ordered' } as Person;
    sim.people.push(buyer);
    sim.workers.push(worker({ shift: 'working' }));
    const upset = vi.spyOn(sim, 'acqUpset');
    const away = vi.spyOn(sim, 'sendAway');
    sim.phase = 'closing';
    sim.closingTimer = 0;
    for (let i = 0; i < 719; i++) sim.stepClosing(STEP);
    expect(upset).not.toHaveBeenCalled();
    sim.stepClosing(0.1);
    expect(upset).toHaveBeenCalledWith(buyer, 0.5);
    expect(away).toHaveBeenCalledWith(buyer, false);
    sim.closingTimer = 29.99;
    sim.stepClosing(STEP);
    expect(sim.phase).toBe('summary');
    expect(sim.workers[0].shift).toBe('off');
  });
});

describe('end of day', () => {
  it('keeps the day, its profit row and covers the small stand', () => {
    const sim = newWorld();
    runToSummary(sim);
    expect(sim.lastDay).toBe(sim.today);
    expect(sim.shopDays).toEqual([{ day: 1, v: sim.shopProfit(sim.today) }]);
    expect(sim.boothCover).toBe(1);
  }, WHOLE_DAYS);

  it('counts unpaid days while wages are owed and lets the staff quit at the third', () => {
    const sim = newWorld();
    const events = record(sim);
    const setStaff = vi.spyOn(sim, 'setStaff');
    sim.slots[0].stallId = 'xoi';
    sim.slots[0].staff = 1;
    sim.wageOwed = 100;
    sim.coins = 30.7;
    for (let day = 1; day <= 3; day++) {
      sim.phase = 'open';
      sim.endDay();
    }
    expect(sim.unpaidDays).toBe(3);
    // Each close pays what the cash allows: 30 % of it is kept back until two
    // closes have gone unpaid, then the whole of it goes.
    expect(events.filter((e) => e.verb === 'wageOwed').map((e) => e.data)).toEqual([
      { owed: 79, days: 1, kept: 10 },
      { owed: 73, days: 2, kept: 4 },
    ]);
    expect(sim.coins).toBeCloseTo(0.7, 9);
    expect(setStaff).toHaveBeenCalledWith(0, 0);
    expect(sim.slots[0].staff).toBe(0);
    expect(events.find((e) => e.verb === 'staffQuit')?.data).toEqual({ owed: 70 });
    sim.wageOwed = 0;
    sim.endDay();
    expect(sim.unpaidDays).toBe(0);
    expect(events.filter((e) => e.verb === 'dayEnded').map((e) => e.data.wages)).toEqual([21, 6, 3, 0]);
  });

  it('tells the landlord of a lot with litter piled around its counter', () => {
    const sim = newWorld();
    const hurt = vi.spyOn(sim, 'landlordHurt');
    sim.slots[1].stallId = 'che';
    const cx = sim.counterX(sim.slots[1]);
    for (const dx of [-250, -10, 40, 255]) sim.litter.push({ id: 0, x: cx + dx, y: 0, kind: 0, claimed: false });
    sim.endDay();
    expect(hurt).toHaveBeenCalledWith(1, 1.5, 'dirty');
    sim.litter.pop();
    hurt.mockClear();
    sim.endDay();
    expect(hurt).not.toHaveBeenCalled();
  });
});

describe('start of day', () => {
  it('does nothing outside the summary or once the game is over', () => {
    const open = newWorld();
    open.startDay();
    expect(open.day).toBe(1);
    const over = summaryWorld();
    over.gameOver = 'hết';
    over.startDay();
    expect([over.day, over.phase]).toEqual([1, 'summary']);
  });

  it('opens the next day and resets the morning', () => {
    const sim = summaryWorld(4);
    const events = record(sim);
    sim.clock = 390;
    sim.lottery.soldToday = 30;
    sim.lottery.drawn = true;
    sim.expiredToday = { veso: true };
    sim.reputation.set(0, 1.5);
    sim.scaredUntil = 200;
    sim.sweptAt = 12;
    sim.neighborGear.set('t1-0', { seizedUntil: 9, packed: true, taken: 2 });
    sim.workers.push(
      worker({ shift: 'off', servingId: 7, work: { steps: [], step: 0, t: 0 } }),
      worker({ id: 'slot-0-1', index: 1, shift: 'off', task: { kind: 'stall', slot: 0 } }),
    );
    const gain = vi.spyOn(sim.soc, 'gain');
    sim.startDay();
    expect([sim.day, sim.clock, sim.phase]).toEqual([5, 0, 'open']);
    expect(sim.today).toEqual({ day: 5, bySlot: {}, goods: {}, wages: 0, rewards: 0 });
    expect(sim.expiredToday).toEqual({});
    expect(sim.lottery).toMatchObject({ soldToday: 0, drawn: false });
    expect(sim.rep(0)).toBeCloseTo(1.3, 9);
    expect(sim.rep(1)).toBe(1);
    expect([sim.scaredUntil, sim.sweptAt, sim.sweepExtra]).toEqual([-1, -1, 0]);
    expect(sim.sweepAt).toBeGreaterThanOrEqual(7);
    expect(sim.sweepAt).toBeLessThan(17);
    expect(sim.powerAt === -1 || (sim.powerAt >= 8 && sim.powerAt < 16)).toBe(true);
    expect(sim.neighborGear.get('t1-0')).toEqual({ seizedUntil: 9, packed: false, taken: 0 });
    // Even posts come in from the left, odd ones from the right, each from off
    // screen beside its own post: the second stands 70 px left of the counter.
    const secondPost = sim.counterX(sim.slots[0]) - 70;
    expect(sim.workers.map((w) => [w.shift, w.x, w.y, w.task, w.work, w.servingId])).toEqual([
      ['arriving', -380, 1470, null, null, null],
      ['arriving', secondPost + 700, 1470, null, null, null],
    ]);
    expect(gain).toHaveBeenCalledWith(12, 'help', 2, 5);
    // Day 5 is past the investor's first day, with links left: he is planned for 8:30 to 18:00.
    expect(sim.angel.at).toBeGreaterThanOrEqual(8.5);
    expect(sim.angel.at).toBeLessThan(18);
    expect(events.map((e) => [e.verb, e.id, e.data])).toEqual([['dayStarted', '5', { day: 5 }]]);
  });

  it('pays the morning’s rent share in and books it', () => {
    const sim = summaryWorld();
    sim.rentShare = 35;
    sim.startDay();
    expect(sim.coins).toBe(55);
    expect(sim.ledger.at(-1)).toMatchObject({
      kind: 'thu',
      key: 'rent',
      text: 'Tiền thuê nhà chia từ căn hùn vốn',
      amount: 35,
      dr: '111',
      cr: '711',
    });
  });

  it('drops morning litter at lots waiting for their tables', () => {
    const sim = summaryWorld();
    const drop = vi.spyOn(sim, 'dropLitter');
    sim.slots[0].stallId = 'xoi';
    sim.startDay();
    expect(drop).toHaveBeenCalledTimes(2);
    const cx = sim.counterX(sim.slots[0]);
    for (const [x, y] of drop.mock.calls) {
      expect(Math.abs(x - cx)).toBeLessThanOrEqual(190);
      expect(y).toBeGreaterThanOrEqual(1266);
      expect(y).toBeLessThan(1316);
    }
  });
});

describe('game over', () => {
  it.each([
    [12, null],
    [13, 'Nợ đại lý 2001k quá 10 ngày chưa trả'],
  ])('with the agent debt counted from day 3, day %d ends the game with %s', (day, text) => {
    const sim = summaryWorld(day);
    sim.agentDebt = 2000.3;
    sim.debtDay = 3;
    sim.startDay();
    expect(sim.gameOver).toBe(text);
    expect(sim.day).toBe(text ? day : day + 1);
    expect(sim.phase).toBe(text ? 'summary' : 'open');
  });

  it.each([
    [13, null],
    [14, 'Nợ thuế 1.235k quá hạn 10 ngày chưa nộp — Chi cục Thuế cưỡng chế'],
  ])('with taxes due since day 5, day %d ends the game with %s', (day, text) => {
    const sim = summaryWorld(day);
    sim.taxes.due = { vat: 1000, cit: 200, pit: 34.2 };
    sim.taxes.dueDay = 5;
    sim.startDay();
    expect(sim.gameOver).toBe(text);
  });

  it('spares a player in the prologue', () => {
    const sim = summaryWorld(20);
    sim.prologue = { id: 'debt', fired: 0, collapsed: false, debt: 0, spent: 0 };
    sim.debtDay = 1;
    sim.taxes.due = { vat: 1, cit: 0, pit: 0 };
    sim.startDay();
    expect(sim.gameOver).toBeNull();
  });

  it('ends the game on a lease that cannot go on, back in the summary', () => {
    const sim = summaryWorld(6);
    vi.spyOn(sim, 'leaseDay').mockReturnValue('Chủ nhà lấy lại mặt bằng');
    sim.startDay();
    expect([sim.gameOver, sim.phase, sim.day]).toEqual(['Chủ nhà lấy lại mặt bằng', 'summary', 7]);
  });

  it('counts the days left on the agent debt', () => {
    const sim = newWorld();
    expect(sim.debtDaysLeft()).toBeNull();
    sim.day = 5;
    sim.debtDay = 3;
    expect(sim.debtDaysLeft()).toBe(8);
  });
});

describe('profit chart', () => {
  it('takes each lot’s profit after wages and the ticket trade’s after refunds', () => {
    const sim = newWorld();
    const v = sim.shopProfit({
      day: 2,
      bySlot: {
        0: { stallId: 'xoi', revenue: 100.4, served: 5, lost: 0, tips: 0, cost: 30, soldOut: 0, wage: 10 },
        1: { stallId: 'gone.kind', revenue: 50, served: 1, lost: 0, tips: 0, cost: 0, soldOut: 0 },
      },
      goods: { veso: { sold: 20, revenue: 200, cost: 68, lost: 0, expired: 0, expiredCost: 0, refund: 10, wage: 12 } },
      wages: 0,
      rewards: 0,
    });
    expect(v).toEqual({ '0:xoi': { p: 60, c: 40 }, veso: { p: 130, c: 70 } });
  });

  it('shows six closed days and today while open, the last seven in the summary', () => {
    const sim = newWorld();
    sim.day = 9;
    sim.shopDays = [2, 3, 4, 5, 6, 7, 8].map((day) => ({ day, v: {} }));
    expect(sim.shopChart().map((d) => [d.day, d.live])).toEqual([
      [3, false],
      [4, false],
      [5, false],
      [6, false],
      [7, false],
      [8, false],
      [9, true],
    ]);
    sim.phase = 'summary';
    expect(sim.shopChart().map((d) => d.day)).toEqual([2, 3, 4, 5, 6, 7, 8]);
  });
});
