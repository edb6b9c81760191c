import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { balance, gearOnBooks, notes, obligationWorld, openStall, rows, stepUntil } from './fixture';

/** A lot of xôi with a table, a sign and 30 portions, whose rent ran past its deadline on day 41. */
function overdueWorld(): Sim {
  const sim = obligationWorld(0);
  openStall(sim, 0, 'xoi', 1, 30);
  const slot = sim.slots[0];
  slot.tablesOut = 1;
  slot.standee = true;
  gearOnBooks(sim, 500, 100);
  sim.adjust('156', '4111', 'reconcile', 'Số dư đầu kỳ: hàng tồn', 300);
  sim.leases.from = { booth: 1, 'slot.0': 5 };
  sim.leases.debts.push({ place: 'slot.0', month: 1, amount: 1320, since: 35, ext: 0, asks: 0, seen: 0 });
  sim.adjust('6421', '3388', 'lease.slot.0', 'Tiền thuê chưa trả', 1320);
  sim.leases.tows.push('slot.0');
  sim.day = 41;
  return sim;
}

function towAway(sim: Sim): boolean {
  return stepUntil(
    sim,
    (dt) => {
      sim.updateTow(dt);
      sim.updateVehicles(dt);
    },
    () => sim.tow === null,
    200,
  );
}

describe('the tow', () => {
  it('clears the lot, keeps the gear against the debt and files the seizure', () => {
    const sim = overdueWorld();
    const told = notes(sim);
    sim.updateTow(1 / 60);
    expect(sim.tow).toMatchObject({ phase: 'come', items: 4, stock: 30, stockCost: 270 });
    expect(sim.slots[0].paused).toBe(true);
    expect(towAway(sim)).toBe(true);

    const slot = sim.slots[0];
    expect([slot.stallId, slot.tier, slot.stock, slot.tablesOut, slot.standee, slot.paused]).toEqual([
      null,
      1,
      0,
      0,
      false,
      false,
    ]);
    expect(rows(sim).slice(-4)).toEqual([
      { key: 'lease.slot.0', text: 'Mất 30 phần hàng tồn chỗ quầy Xôi (số 4) khi bị cưỡng chế', amount: 270, dr: '811', cr: '156' },
      { key: 'stall.0', text: 'Thanh lý quầy ô 1: xoá hao mòn luỹ kế', amount: 100, dr: '214', cr: '211' },
      { key: 'stall.0', text: 'Thanh lý quầy ô 1: giá trị còn lại', amount: 400, dr: '811', cr: '211' },
      { key: 'lease.slot.0', text: 'Chủ nhà giữ đồ nghề chỗ quầy Xôi (số 4) cấn trừ nợ tiền thuê', amount: 1320, dr: '3388', cr: '711' },
    ]);
    expect(balance(sim, '3388')).toBe(0);
    expect(balance(sim, '211')).toBe(0);
    expect(sim.books.assets['stall.0']).toBeUndefined();
    expect(sim.leases).toMatchObject({ debts: [], tows: [], from: { booth: 1 } });
    expect(told).toEqual([
      'Quá hạn tiền thuê — chủ nhà cho xe cẩu tới thu hồi chỗ quầy Xôi (số 4)',
      'Bị thu hồi chỗ quầy Xôi (số 4) vì nợ tiền thuê — đồ nghề bị giữ trừ nợ',
    ]);
    const shown = sim.allPapers().filter((p) => p.kind === 'tow' || p.kind === 'close');
    expect(shown.map((p) => [p.id, p.title, p.amount, p.note])).toEqual([
      [
        'tow.slot.0.41',
        'Biên bản thu hồi mặt bằng',
        1320,
        'chỗ quầy Xôi (số 4) · quá hạn tiền thuê, đồ nghề + hàng tồn giữ lại trừ nợ',
      ],
      [
        'close.tow.slot.0.41',
        'Giấy xác nhận chấm dứt hoạt động kinh doanh',
        undefined,
        'chỗ quầy Xôi (số 4) · lý do: bị thu hồi mặt bằng',
      ],
    ]);
  });

  it('drops a lot from the queue once its debt is paid, and waits while the lot is being set up', () => {
    const paid = overdueWorld();
    paid.leases.debts = [];
    paid.updateTow(1 / 60);
    expect([paid.tow, paid.leases.tows]).toEqual([null, []]);

    const building = overdueWorld();
    building.slots[0].setup = { phase: 'delivering', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 };
    building.updateTow(1 / 60);
    expect([building.tow, building.leases.tows]).toEqual([null, ['slot.0']]);
  });

  it.each<[string, (sim: Sim) => void]>([
    ['before 8:00', (sim) => (sim.clock = 0)],
    ['during a rent visit', (sim) => (sim.leaseVisit = { place: 'booth', month: 1, pid: 0, sub: 0, st: 0, answer: null, ok: false, side: 1 })],
    ['during the summary', (sim) => (sim.phase = 'summary')],
  ])('does not come %s', (_name, hold) => {
    const sim = overdueWorld();
    hold(sim);
    sim.updateTow(1 / 60);
    expect(sim.tow).toBeNull();
  });

  it('cancels the lot’s ingredient order not yet on its way, refunding one paid in an older save', () => {
    const sim = overdueWorld();
    sim.pending.push(
      { goodsId: '', slot: 0, qty: 20, eta: 30, dispatched: false, cost: 195 },
      { goodsId: '', slot: 0, qty: 20, eta: 30, dispatched: false, cost: 195, unpaid: true },
      { goodsId: '', slot: 0, qty: 20, eta: 2, dispatched: true, cost: 195, unpaid: true },
    );
    sim.updateTow(1 / 60);
    expect(sim.pending.map((o) => o.dispatched)).toEqual([true]);
    expect(rows(sim, 'stall.0').at(-1)).toEqual({
      key: 'stall.0',
      text: 'Huỷ đơn nhập nguyên liệu (bị thu hồi mặt bằng)',
      amount: 195,
      dr: '111',
      cr: '156',
    });
    expect(sim.coins).toBe(195);
  });
});

describe('sceneBusy', () => {
  it.each<[string, (sim: Sim) => void]>([
    ['a rent visit', (sim) => (sim.leaseVisit = { place: 'booth', month: 1, pid: 0, sub: 0, st: 0, answer: null, ok: false, side: 1 })],
    ['a tow', () => {}],
    ['a raid', (sim) => (sim.raid = { phase: 'arrive' } as Sim['raid'])],
    ['a cut-scene', (sim) => (sim.cutscene = { t: 0, dur: 5 } as Sim['cutscene'])],
    ['a live investor visit', (sim) => (sim.angelLive = () => true)],
  ])('holds the street during %s', (name, start) => {
    const sim = obligationWorld();
    start(sim);
    if (name === 'a tow') {
      openStall(sim, 0, 'xoi');
      sim.tow = { place: 'slot.0', slot: 0, phase: 'come', t: 0, truck: null, crew: [], owner: 0, items: 0, cx: 0, stock: 0, stockCost: 0, gripe: false, wait: 0 };
    }
    expect(sim.sceneBusy()).toBe(true);
  });

  it('leaves a quiet street free', () => {
    expect(obligationWorld().sceneBusy()).toBe(false);
  });
});
