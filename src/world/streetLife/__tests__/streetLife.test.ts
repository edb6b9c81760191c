import { describe, expect, it, vi } from 'vitest';
import { extortionAmount } from '../index';
import { openStall, putPerson, streetAt, walk } from './streetFixture';

describe('the gang', () => {
  it.each([
    [333, 50],
    [1000, 150],
    [0, 50],
    [2345, 350],
  ])('asks %i k of cash for %i k', (cash, amount) => {
    expect(extortionAmount(cash)).toBe(amount);
  });

  it('the first member makes the demand at the hero and scares the waiting customers away', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    sim.coins = 1000;
    const hero = sim.hero;
    const first = putPerson(sim, 'gang', { state: 'demanding', stopX: 0, x: hero.x + 300, y: hero.y });
    const second = putPerson(sim, 'gang', { state: 'demanding', stopX: 1, x: hero.x + 400, y: hero.y });
    const buyer = putPerson(sim, 'goods', { state: 'waving', x: hero.x - 100, goodsId: 'veso' });
    walk(sim, 4);
    expect(sim.incident).toEqual({ kind: 'extortion', amount: 150, gangIds: [first.id, second.id] });
    expect(sim.angelTrouble).toEqual({ day: 1, kind: 'gang' });
    expect(first.dir).toBe(-1);
    expect(buyer.state).toBe('leaving');
    expect(buyer.angry).toBe(false);
  });
});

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

describe('the scrap collector', () => {
  it('never rummages a bin within 25 s of the last one', () => {
    const sim = streetAt(12);
    const collector = putPerson(sim, 'passer', { vendor: 'vechai', x: 1000, y: sim.config.walkY + 24, wait: 100, exitX: 1e5 });
    sim.bins = Array.from({ length: 40 }, (_, i) => {
      const x = 1100 + i * 120;
      return { id: 900 + i, home: x, x, y: sim.config.curbY - 34, fill: 1, carriedBy: null };
    });
    const starts: number[] = [];
    let before: string | null = null;
    for (let t = 0; t < 120; t += 1 / 60) {
      // The camera follows him down the street.
      sim.viewLeft = collector.x - 540;
      sim.viewRight = collector.x + 540;
      sim.elapsed += 1 / 60;
      sim.updatePeople(1 / 60);
      if (collector.action === 'rummage' && before !== 'rummage') starts.push(sim.elapsed);
      before = collector.action;
    }
    expect(starts.length).toBeGreaterThanOrEqual(2);
    for (let i = 1; i < starts.length; i++) expect(starts[i] - starts[i - 1]).toBeGreaterThan(25);
  });
});

describe('animals', () => {
  it('a cat begs at a diner but runs 320 px from a sweeper even then', () => {
    const sim = streetAt(12);
    const cat = putPerson(sim, 'animal', { species: 'cat', x: 2000, y: sim.config.walkY });
    putPerson(sim, 'stall', { state: 'served', x: 2200, y: sim.config.standY });
    sim.clock = 20 * ((3 - (cat.id % 3) + 1) % 3);
    expect(sim.animalBrain(cat)).toMatchObject({ act: 'sit', say: 'animal.cat', x: 2150 });
    putPerson(sim, 'sweeper', { x: 1900 });
    expect(sim.animalBrain(cat)).toMatchObject({ x: 2320, y: sim.config.walkY - 20, act: 'sit', run: true });
  });

  it('shelters under the eaves in the rain', () => {
    const sim = streetAt(12);
    sim.weather.rain = 0.5;
    const dog = putPerson(sim, 'animal', { species: 'dog', x: 2000 });
    expect(sim.animalBrain(dog)).toMatchObject({ x: 2000, y: sim.config.facadeY + 18, act: 'lie' });
  });
});

describe('street vendors', () => {
  it('a passer-by called over buys a bag from the vendor and walks on', () => {
    const sim = streetAt(12);
    const vendor = putPerson(sim, 'passer', { vendor: 'banhmi', x: 2000, dir: 1, exitX: 9000, action: 'chat' });
    const buyer = putPerson(sim, 'passer', { x: 1800, state: 'vendorBuy', followId: vendor.id });
    const memories: string[] = [];
    vi.spyOn(sim, 'remember').mockImplementation((_p, kind, extra) => memories.push(`${kind}:${extra}`));
    walk(sim, 8);
    expect(buyer).toMatchObject({ state: 'walking', holding: 'bag', followId: null });
    expect(memories).toEqual(['boughtVendor:banhmi']);
    expect(vendor).toMatchObject({ action: 'rest', dir: 1 });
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
