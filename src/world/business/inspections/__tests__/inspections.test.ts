import { describe, expect, it } from 'vitest';
import { Sim } from '../../../index';
import type { DayResult } from '../../books';
import { balance, notes, obligationWorld, openStall, rows, stepUntil } from '../../leases/__tests__';
import type { InspectVisit } from '../index';

/** A food stall at tier 3 on lot 0, with the week's closed days worth `revenue` of sales. */
function inspectedWorld(coins = 5000, revenue = 4000): Sim {
  const sim = obligationWorld(coins);
  openStall(sim, 0, 'comtam', 3);
  sim.day = 10;
  const day = (d: number, r: number): DayResult => ({ day: d, revenue: r, other: 0, cogs: 0, wages: 0, admin: 0, otherExp: 0, tax: 0, profit: r });
  sim.books.days = [day(2, 900), day(4, revenue / 2), day(9, revenue / 2)];
  return sim;
}

function visitFor(sim: Sim, strike: number): InspectVisit {
  return { pid: [], slot: 0, sub: 1, st: 0, fine: sim.inspectFine(strike), strike };
}

describe('fines', () => {
  it('counts the revenue of the last seven closed days and today’s sales', () => {
    const sim = inspectedWorld();
    expect(sim.revenue7()).toBe(4000);
    sim.adjust('111', '511', 'stall.0', 'Bán', 250);
    expect(sim.revenue7()).toBe(4250);
  });

  it('fines 500, 1000 and 1800 on a week of 4000, comes back 2 and 1 days later, and the third ends the game', () => {
    const sim = inspectedWorld();
    const told = notes(sim);
    sim.inspect = { next: 10, strikes: 0 };
    const fines = [1, 2, 3].map((strike) => {
      const visit = visitFor(sim, strike);
      sim.inspectPenalty(visit, 0);
      return [visit.fine, sim.inspect?.next, sim.gameOver];
    });
    expect(fines).toEqual([
      [500, 12, null],
      [1000, 11, null],
      [1800, 11, 'Vi phạm an toàn thực phẩm 3 lần — bị xử phạt và cưỡng chế'],
    ]);
    expect(rows(sim, 'fine.attp').map((r) => [r.text, r.amount, r.dr, r.cr])).toEqual([
      ['Nộp phạt vi phạm an toàn thực phẩm lần 1', 500, '811', '111'],
      ['Nộp phạt vi phạm an toàn thực phẩm lần 2', 1000, '811', '111'],
      ['Nộp phạt vi phạm an toàn thực phẩm lần 3', 1800, '811', '111'],
    ]);
    expect(told).toContain('Đoàn kiểm tra an toàn thực phẩm: phạt 1.800k (lần 3)');
    expect(sim.papers[0]).toEqual({
      id: 'fine.attp.10.1',
      kind: 'fine',
      org: 'Đoàn kiểm tra liên ngành an toàn thực phẩm',
      title: 'Quyết định xử phạt vi phạm hành chính về an toàn thực phẩm (lần 1)',
      day: 10,
      amount: 500,
      note:
        'Quầy Cơm tấm: người chế biến chưa có giấy xác nhận tập huấn kiến thức ATTP (căn cứ NĐ 115/2018/NĐ-CP Điều 15, sửa bởi NĐ 124/2021) · 300k + 5% doanh thu 7 ngày',
    });
  });

  it('books the part beyond the cash as a payable and a due paid later', () => {
    const sim = inspectedWorld(120.6);
    sim.inspect = { next: 10, strikes: 0 };
    sim.inspectPenalty(visitFor(sim, 1), 0);
    expect(sim.coins).toBeCloseTo(0.6, 9);
    expect(rows(sim, 'fine.attp').map((r) => [r.text, r.amount, r.dr, r.cr])).toEqual([
      ['Nộp phạt vi phạm an toàn thực phẩm lần 1', 120, '811', '111'],
      ['Phạt vi phạm an toàn thực phẩm lần 1 (chưa nộp đủ)', 380, '811', '3388'],
    ]);
    expect(sim.owes).toEqual([{ key: 'fine.attp', text: 'tiền phạt an toàn thực phẩm lần 1 còn thiếu', amount: 380, acct: '3388' }]);
    expect(balance(sim, '3388')).toBe(380);
  });

  it('does nothing without a plan', () => {
    const sim = inspectedWorld();
    sim.inspectPenalty(visitFor(sim, 1), 0);
    expect(sim.ledger).toEqual([]);
  });
});

describe('inspectDay', () => {
  it.each<[string, (sim: Sim) => void, boolean]>([
    ['a food stall at tier 3', () => {}, true],
    ['a food stall at tier 2', (sim) => (sim.slots[0].tier = 2), false],
    ['only a retail stall', (sim) => (sim.slots[0].stallId = 't.taphoa'), false],
    ['the course not open', (sim) => (sim.attpClassOpen = false), false],
    ['the certificate', (sim) => (sim.attpDone = true), false],
  ])('with %s plans a visit: %s', (_name, prepare, planned) => {
    const sim = inspectedWorld();
    sim.attpClassOpen = true;
    const told = notes(sim);
    prepare(sim);
    sim.inspectDay();
    expect(sim.inspect).toEqual(planned ? { next: 13, strikes: 0 } : null);
    expect(told.length).toBe(planned ? 1 : 0);
  });

  it('clears a plan once the certificate is held, and keeps one while the course is closed', () => {
    const sim = inspectedWorld();
    sim.inspect = { next: 12, strikes: 1 };
    sim.inspectDay();
    expect(sim.inspect).toEqual({ next: 12, strikes: 1 });
    sim.addPaper({ id: 'attp', kind: 'attp', org: 'Trạm y tế phường Hoa Sữa', title: 'Giấy xác nhận', day: 10 });
    expect(sim.hasAttp()).toBe(true);
    sim.inspectDay();
    expect(sim.inspect).toBeNull();
  });
});

describe('the inspectors’ visit', () => {
  function play(sim: Sim, seconds = 90): string[] {
    const said: string[] = [];
    const last = new Map<number, string | null>();
    stepUntil(
      sim,
      (dt) => {
        sim.updateInspect(dt);
        for (const id of sim.inspectVisit?.pid ?? []) {
          const p = sim.personById(id);
          if (p?.say && last.get(id) !== p.say) said.push(p.say);
          last.set(id, p?.say ?? null);
        }
      },
      () => sim.inspectVisit === null && said.length > 0,
      seconds,
    );
    return said;
  }

  it('comes on its day, writes up the violation and fines the business', () => {
    const sim = inspectedWorld();
    sim.inspect = { next: 10, strikes: 0 };
    const said = play(sim);
    expect(said).toEqual([
      'Đoàn kiểm tra an toàn thực phẩm phường đây. Cho xem giấy xác nhận tập huấn kiến thức an toàn thực phẩm.',
      'Nguyên liệu nhập ở đâu, có hoá đơn chứng từ không?',
      'Người chế biến chưa được tập huấn kiến thức an toàn thực phẩm, đoàn xin lập biên bản.',
      'Phạt 500k. Lần sau tới kiểm tra lại, nhớ đi học tập huấn ở trạm y tế!',
    ]);
    expect(sim.inspect).toEqual({ next: 12, strikes: 1, visit: 10 });
    expect(sim.coins).toBe(4500);
  });

  it('leaves without a fine when the certificate came meanwhile', () => {
    const sim = inspectedWorld();
    sim.inspect = { next: 10, strikes: 1 };
    stepUntil(sim, (dt) => sim.updateInspect(dt), () => sim.inspectVisit?.sub === 1, 60);
    sim.attpDone = true;
    const said = play(sim);
    expect(said.at(-1)).toBe('À, có giấy tập huấn rồi thì thôi. Giữ vệ sinh cho tốt nha!');
    expect(said[0]).toBe('Đoàn kiểm tra quay lại. Anh/chị cho xem giấy xác nhận tập huấn kiến thức an toàn thực phẩm giúp.');
    expect([sim.inspect, sim.coins]).toEqual([null, 5000]);
  });

  it.each<[string, (sim: Sim) => void]>([
    ['before its day', (sim) => (sim.inspect = { next: 11, strikes: 0 })],
    ['a second time on one day', (sim) => (sim.inspect = { next: 10, strikes: 0, visit: 10 })],
    ['after 16:00', (sim) => ((sim.inspect = { next: 10, strikes: 0 }), (sim.clock = sim.config.dayLength))],
  ])('does not come %s', (_name, prepare) => {
    const sim = inspectedWorld();
    prepare(sim);
    sim.updateInspect(1 / 60);
    expect(sim.inspectVisit).toBeNull();
  });

  it('ends at once when the lot loses its stall', () => {
    const sim = inspectedWorld();
    sim.inspect = { next: 10, strikes: 0 };
    sim.updateInspect(1 / 60);
    sim.slots[0].stallId = null;
    sim.updateInspect(1 / 60);
    expect(sim.inspectVisit).toBeNull();
  });
});
