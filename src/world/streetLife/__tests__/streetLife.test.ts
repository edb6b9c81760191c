import { describe, expect, it, vi } from 'vitest';
import { openStall, putPerson, streetAt, walk } from './streetFixture';

describe('doors', () => {
  it.each([
    ['behind a lowered shutter', 1192, 1.6, 4.2],
    ['from a home door', 2286, 0, 2.2],
  ])('a resident coming out %s waits %s s and holds the door %s s', (_what, door, wait, held) => {
    const sim = streetAt(5);
    sim.viewLeft = door - 500;
    sim.viewRight = door + 500;
    vi.spyOn(sim, 'visibleDoors').mockReturnValue([door]);
    let p;
    for (let i = 0; i < 50 && !p; i++) {
      sim.doors.clear();
      sim.spawnResident();
      p = sim.people.find((o) => o.state === 'exiting');
    }
    expect(p).toMatchObject({ state: 'exiting', fade: 0, doorX: door, wait });
    expect(sim.doors.get(door)).toBe(held);
    walk(sim, wait + 0.1);
    expect(p?.fade).toBeGreaterThan(0);
  });
});

describe('a walker bound for a door behind a lowered shutter after the shops close', () => {
  it.each([
    ['a resident (a night story visitor) goes in', 'resident', true],
    ['a visitor who does not live there turns away', 'visitor', false],
  ] as const)('%s', (_case, kind, goesIn) => {
    const sim = streetAt(20);
    // The stationery shop of t0-1 has closed by 20:00, with its people living behind the shutter.
    const door = 1704;
    sim.viewLeft = door - 500;
    sim.viewRight = door + 500;
    const p = putPerson(sim, kind, { state: 'walking', x: door + 200, doorX: door, stopX: door });
    walk(sim, 12);
    const wentIn = p.doorX === door && (p.state === 'entering' || p.state === 'gone');
    expect([wentIn, p.doorX]).toEqual(goesIn ? [true, door] : [false, null]);
  });
});

describe('suppliers', () => {
  it('unload at the lot, restock it up to its capacity and collect the bill from the hero', () => {
    const sim = streetAt(12);
    const slot = openStall(sim, 0, 'caphe', { stock: 5 });
    sim.pending = [{ goodsId: '', slot: 0, qty: 40, eta: 0, dispatched: true, cost: 60 }];
    const collect = vi.spyOn(sim, 'collectSupplyBill').mockReturnValue({ paid: 20, owed: 40 });
    const p = putPerson(sim, 'supplier', {
      state: 'unloading',
      slotIndex: 0,
      qty: 40,
      bill: 60,
      holding: 'crate',
      x: sim.counterX(slot) + 200,
      y: sim.config.standY,
    });
    walk(sim, 4);
    expect(slot.stock).toBe(Math.min(sim.tierOf(slot).stockCap, 45));
    expect(sim.pending).toEqual([]);
    expect(p.state).toBe('collecting');
    walk(sim, 12);
    expect(collect).toHaveBeenCalledWith(0, 60);
    expect(sim.hero.say).toBe('Đây 20k, còn thiếu 40k mai trả nha.');
    expect(p.state).not.toBe('collecting');
  });
});

describe('intent labels', () => {
  it.each([
    [{ kind: 'animal', species: 'rat' }, '§rat|'],
    [{ kind: 'stall', state: 'served', slotIndex: 0 }, '§cook|Đang làm món'],
    [{ kind: 'stall', state: 'toStall', slotIndex: 0 }, '§food|Tới Cà phê'],
    [{ kind: 'stall', state: 'toStall', slotIndex: 0, uniform: 'csgt' }, '§food|CSGT ghé ăn uống'],
    [{ kind: 'goods', state: 'walking', bulk: 80 }, '§bulk|Lấy sỉ 80 tờ'],
    [{ kind: 'goods', state: 'waving', fume: 2 }, '§angry|Chờ lâu!'],
    [{ kind: 'passer', state: 'crossWait' }, '§light|Chờ qua đường'],
    [{ kind: 'passer', state: 'walking', route: { tx: 0, ty: 0, pts: [], stuck: 2 } }, '§think|Tìm đường khác'],
    [{ kind: 'passer', state: 'walking' }, '§walk|Đi ngang'],
    [{ kind: 'passer', state: 'walking', mounted: true }, '§|'],
    [{ kind: 'bus', state: 'busWait' }, '§bus|Chờ xe buýt'],
    [{ kind: 'supplier', slotIndex: -2 }, '§broom|Đổ rác'],
  ] as const)('%j shows %s', (over, intent) => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    const p = putPerson(sim, over.kind, { ...over } as object);
    expect(sim.intentOf(p)).toBe(intent);
  });
});
