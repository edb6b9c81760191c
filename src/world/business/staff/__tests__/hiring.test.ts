import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { bookProblems, openStall, recordEvents, tradeWorld } from './staffFixture';

describe('hiring at a lot', () => {
  it.each([
    ['a free lot', (): void => {}, 1, 'Ô chưa có quầy'],
    [
      'a lot under setup',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi');
        sim.slots[0].setup = { phase: 'delivering', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 };
      },
      1,
      'Quầy đang lắp đặt — khai trương xong mới thuê người',
    ],
    [
      'wages owed beyond the cash',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi');
        sim.coins = 99.5;
        sim.wageOwed = 100;
      },
      1,
      'Còn nợ lương 100k mà không đủ tiền mặt trả — chưa ai chịu vô làm',
    ],
    [
      'a lot at its limit',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi');
        sim.setStaff(0, 2);
      },
      3,
      'Quầy hết chỗ đứng',
    ],
    [
      'the same count below the limit',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi');
        sim.setStaff(0, 1);
      },
      1,
      null,
    ],
  ] as const)('answers for %s', (_, arrange, count, answer) => {
    const sim = tradeWorld();
    arrange(sim);
    expect(sim.setStaff(0, count)).toBe(answer);
  });

  it('hires up to the tier’s limit, takes true for one, and tells the street', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi');
    const events = recordEvents(sim);
    expect(sim.setStaff(0, 5)).toBeNull();
    expect(sim.slots[0].staff).toBe(2);
    expect(sim.workers.map((w) => w.id)).toEqual(['slot-0-0', 'slot-0-1']);
    expect(sim.setStaff(0, true)).toBeNull();
    expect(sim.workers.map((w) => w.id)).toEqual(['slot-0-0']);
    const staffing = events.filter((e) => e.subject === 'stall').map((e) => [e.verb, e.data.count]);
    expect(staffing).toEqual([
      ['staffed', 2],
      ['unstaffed', 1],
    ]);
  });

  it('settles the whole wage debt before anybody new starts, and never refuses a cut', () => {
    const sim = tradeWorld(500);
    openStall(sim, 0, 'xoi');
    sim.setStaff(0, 2);
    sim.wageOwed = 120;
    sim.unpaidDays = 2;
    sim.adjust('6421', '334', 'wage.accrue', 'Lương phải trả', 120);
    expect(sim.setStaff(0, 1)).toBeNull();
    expect(sim.wageOwed).toBe(120);
    expect(sim.setStaff(0, 2)).toBeNull();
    expect(sim.coins).toBe(380);
    expect(sim.wageOwed).toBe(0);
    expect(sim.unpaidDays).toBe(0);
    expect(sim.ledger.at(-1)).toMatchObject({ key: 'wage', text: 'Trả nợ lương nhân viên', amount: 120, dr: '334', cr: '111' });
    expect(bookProblems(sim)).toEqual([]);
  });
});

describe('hiring ticket sellers', () => {
  it('clamps to the stand level’s limit and stores the clamped count', () => {
    const sim = tradeWorld();
    const events = recordEvents(sim);
    expect(sim.setGoodsStaff('veso', 9)).toBeNull();
    expect(sim.goodsStaff.veso).toBe(2);
    expect(sim.workers.map((w) => w.id)).toEqual(['goods-veso-0', 'goods-veso-1']);
    expect(sim.setGoodsStaff('veso', false)).toBeNull();
    expect(sim.workers).toEqual([]);
    expect(events.filter((e) => e.subject === 'goods').map((e) => e.verb)).toEqual(['staffed', 'unstaffed']);
  });

  it('refuses a rise while wages are owed beyond the cash, and an unknown kind', () => {
    const sim = tradeWorld(10);
    sim.wageOwed = 40;
    expect(sim.setGoodsStaff('veso', 1)).toBe('Còn nợ lương 40k mà không đủ tiền mặt trả — chưa ai chịu vô làm');
    expect(sim.setGoodsStaff('nope', 1)).toBe('Không có loại hàng này');
    expect(sim.workers).toEqual([]);
  });
});
