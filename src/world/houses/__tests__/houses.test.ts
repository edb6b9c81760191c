import { describe, expect, it, vi } from 'vitest';
import type { House, Sim } from '../../index';
import { newWorld, setHour, worldAt } from '../../__tests__';
import { houseAtDoor } from '../houses';

const ALL = [0, 20000] as const;

function house(sim: Sim, key: string): House {
  const found = sim.houses(...ALL).find((h) => h.key === key);
  if (!found) throw new Error(`no house ${key}`);
  return found;
}

function flood(sim: Sim, level: number): void {
  Object.defineProperty(sim, 'tideLv', { get: () => level, configurable: true });
}

describe('the row of houses', () => {
  it('builds the corner house and two lots per ordinary block, in street order', () => {
    const keys = newWorld()
      .houses(...ALL)
      .map((h) => h.key);
    expect(keys.slice(0, 7)).toEqual(['c', 't0-0', 't0-1', 't1-0', 't1-1', 't2-0', 't2-1']);
    expect(keys).not.toContain('t3-0');
    expect(keys.at(-1)).toBe('t13-1');
  });

  it('keeps only the houses overlapping the range asked for', () => {
    const sim = newWorld();
    sim.viewLeft = 2000;
    sim.viewRight = 3080;
    expect(sim.houses().map((h) => h.key)).toEqual(['t0-1', 't1-0', 't1-1', 't2-0']);
  });

  it('finds every house that overlaps a range, wherever the range starts and ends', () => {
    const sim = newWorld();
    const all = sim.houses(-Infinity, Infinity);
    for (let left = -700; left < sim.reachX; left += 97) {
      for (const width of [1, 250, 1300, 4400]) {
        const right = left + width;
        expect(sim.houses(left, right)).toEqual(all.filter((h) => h.x < right && h.x + h.w > left));
      }
    }
  });

  it('gives the corner house the repair shop, its shop front and its door', () => {
    const corner = house(newWorld(), 'c');
    expect(corner).toMatchObject({ no: 2, use: 'shop', shopX: 448, shopW: 273, door: 584.5, homeDoor: null });
    expect(corner.shop.id).toBe('suaxe');
  });

  it('never leaves a block-0 house empty by its hash, but does elsewhere, and empties vacated houses', () => {
    const sim = newWorld();
    const vacant = sim
      .houses(...ALL)
      .filter((h) => h.vacant)
      .map((h) => h.key);
    expect(vacant).toEqual(['t4-1', 't5-0', 't11-0']);
    sim.vacated.push('t0-0');
    expect(house(sim, 't0-0').vacant).toBe(true);
    expect(sim.shopWindows(house(sim, 't11-0'))).toEqual([]);
  });
});

describe('stalls in front of shops', () => {
  it('a tier-1 counter in front of the middle of a 452-px front hides 260 px; the door moves aside', () => {
    const sim = newWorld();
    Object.assign(sim.slots[0], { stallId: 'xoi', x: 1062 });
    const h = house(sim, 't0-0');
    expect(h.locked).toEqual([1062, 1322]);
    expect(h.door).toBe(1014);
  });

  it('locks the whole front when no side of it stays 90 px wide, and shows the front as let out', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi', x: 3034 });
    const h = house(sim, 't2-0');
    expect(h.locked).toEqual([3014, 3314]);
    expect(sim.shopOpen(h)).toBe(false);
    expect(sim.shopClosedNote(h)).toEqual(['CHO THUÊ QUENVALE', 'tạm nghỉ bán']);
  });

  it('lets a shop-tier stall rent the house it stands in', () => {
    const sim = worldAt(9);
    Object.assign(sim.slots[0], { stallId: 'xoi', tier: 3 });
    const h = house(sim, 't0-0');
    expect(sim.houseRented(h)).toBe(true);
    expect(h.locked).toBeNull();
    expect([sim.shopOpen(h), sim.shopClosedNote(h), sim.gearOf(h)]).toEqual([false, null, []]);
  });
});

describe('the shared house records', () => {
  it('follow every change of the lots and of the vacated list made after they were read', () => {
    const sim = newWorld();
    const before = house(sim, 't0-0');
    const changes: Array<[string, () => void, Partial<House>]> = [
      ['a counter set out', () => Object.assign(sim.slots[0], { stallId: 'xoi', x: 1062 }), { locked: [1062, 1322], door: 1014 }],
      ['the counter moved', () => (sim.slots[0].x = 1100), { locked: [1100, 1360] }],
      ['the lot grown to a shop', () => (sim.slots[0].tier = 3), { locked: null, door: before.door }],
      ['back to a stall', () => (sim.slots[0].tier = 1), { locked: [1100, 1360] }],
      ['the stall gone', () => (sim.slots[0].stallId = null), { locked: null, door: before.door }],
      ['the house vacated', () => sim.vacated.push('t0-0'), { vacant: true }],
      ['the vacated list replaced', () => (sim.vacated = []), { vacant: false }],
    ];
    for (const [what, change, expected] of changes) {
      change();
      expect({ what, ...house(sim, 't0-0') }).toMatchObject({ what, ...expected });
      expect(sim.houseByKey('t0-0')).toBe(house(sim, 't0-0'));
    }
    expect(house(sim, 't0-0')).toEqual(before);
  });
});

describe('the corner house', () => {
  it('stops being a shop once the ticket trade reaches the agency level', () => {
    const sim = worldAt(9);
    expect(sim.shopOpen(house(sim, 'c'))).toBe(true);
    expect(sim.visibleDoors()).toEqual([584.5]);
    expect(sim.cornerIsHome()).toBe(true);
    sim.goodsLevels.set('veso', 2);
    const corner = house(sim, 'c');
    expect(sim.houseRented(corner)).toBe(true);
    expect(sim.shopOpen(corner)).toBe(false);
    expect(sim.shopClosedNote(corner)).toBeNull();
    expect(sim.shutterHome(corner)).toBe(false);
    expect(sim.visibleDoors()).toEqual([]);
    expect(sim.homeSpot()).toEqual({ x: 475, y: 1222 });
  });
});

describe('opening hours', () => {
  it('splits the spans around lunch and shifts them by the house’s offset', () => {
    const sim = newWorld();
    const windows = sim.shopWindows(house(sim, 't2-1'));
    expect(windows).toHaveLength(2);
    expect(windows[0][0]).toBeCloseTo(7.15, 9);
    expect(windows[0][1]).toBeCloseTo(12.15, 9);
    expect(windows[1][0]).toBeCloseTo(13.15, 9);
    expect(windows[1][1]).toBeCloseTo(20.15, 9);
  });

  it('opens the corner house from 5:00 without an offset', () => {
    const sim = newWorld();
    expect(sim.shopWindows(house(sim, 'c'))).toEqual([
      [5, 11.5],
      [13, 19],
    ]);
  });

  it.each([
    [6.5, ['CHƯA MỞ CỬA', 'mở lúc 7:15']],
    [9, null],
    [12.5, ['NGHỈ TRƯA', '13:15 mở lại']],
    [20.5, ['ĐÃ ĐÓNG CỬA', 'mai mở 7:15']],
  ])('the barber of t2-1 at %d h shows %j', (h, note) => {
    const sim = worldAt(h);
    const barber = house(sim, 't2-1');
    expect(sim.shopOpen(barber)).toBe(note === null);
    expect(sim.shopClosedNote(barber)).toEqual(note);
  });

  it('names a break after 14:30 a pause, and closes everything in the summary', () => {
    const sim = worldAt(15);
    expect(sim.shopClosedNote(house(sim, 't4-0'))).toEqual(['TẠM NGHỈ', '16:00 mở lại']);
    sim.phase = 'summary';
    setHour(sim, 12);
    expect(sim.shopClosedNote(house(sim, 't4-0'))).toEqual(['ĐÃ ĐÓNG CỬA', 'mai mở 6:00']);
  });

  it('has no note for homes, and keeps the demo world’s shops at 9:00', () => {
    const sim = worldAt(21.9);
    expect(sim.shopClosedNote(house(sim, 't1-0'))).toBeNull();
    sim.demo = true;
    expect(sim.shopOpen(house(sim, 't2-1'))).toBe(true);
  });

  it('stops serving in a window’s last 0.35 hour and during a power cut at the door', () => {
    const sim = worldAt(11.5);
    const barber = house(sim, 't2-1');
    expect(sim.shopServing(barber)).toBe(true);
    setHour(sim, 12);
    expect([sim.shopOpen(barber), sim.shopServing(barber)]).toEqual([true, false]);
    setHour(sim, 11.5);
    sim.powerJob = { x: 3750, truck: null, crew: [], t: 0, fixed: false, done: false, step: 'cut', outage: { x0: 3700, x1: 3800 }, spark: 0, repair: 1 };
    expect(sim.shopServing(barber)).toBe(false);
    expect(sim.powerOutAt(3699)).toBe(false);
  });

  it('closes the same four shops in five in every flood above 0.5', () => {
    const openKeys = (sim: Sim) =>
      sim
        .houses(...ALL)
        .filter((h) => sim.shopOpen(h))
        .map((h) => h.key);
    const a = worldAt(9);
    expect(openKeys(a)).toHaveLength(11);
    flood(a, 0.6);
    const b = worldAt(9.5);
    b.day = 30;
    flood(b, 0.9);
    expect(openKeys(a)).toEqual(['t0-1']);
    expect(openKeys(b)).toEqual(['t0-1']);
    flood(a, 0.5);
    expect(openKeys(a)).toHaveLength(11);
  });
});

describe('sidewalk gear', () => {
  it.each([
    ['t0-0', ['crate', 'crate', 'stool']],
    ['t0-1', ['rack']],
    ['t2-0', ['sack', 'sack', 'sack']],
    ['t2-1', ['sign', 'stool']],
    ['t4-0', ['table', 'table']],
    ['c', []],
    ['t1-0', []],
    ['t11-0', []],
  ])('%s sets out %j', (key, kinds) => {
    const sim = worldAt(9);
    expect(sim.gearOf(house(sim, key)).map((g) => g.kind)).toEqual(kinds);
  });

  it('places the pieces by the shop front and keeps them clear of the player’s counters', () => {
    const sim = worldAt(9);
    const grocer = house(sim, 't0-0');
    expect(sim.gearOf(grocer)).toEqual([
      { kind: 'crate', x: 1002, y: 1228 },
      { kind: 'crate', x: 1036, y: 1232 },
      { kind: 'stool', x: 1382, y: 1228 },
    ]);
    Object.assign(sim.slots[1], { stallId: 'che', x: 1570 });
    expect(sim.gearOf(grocer).map((g) => g.x)).toEqual([1002, 1036]);
    sim.slots[1].stallId = null;
    expect(sim.gearOf(grocer).map((g) => g.x)).toEqual([1002, 1036, 1382]);
  });

  it('puts the gear out while open unless packed, seized or taken', () => {
    const sim = worldAt(9);
    const grocer = house(sim, 't0-0');
    expect(sim.gearOut(grocer, 0)).toBe(true);
    const state = sim.gearState('t0-0');
    expect(state).toEqual({ seizedUntil: -1, packed: false, taken: 0 });
    state.taken = 1;
    expect([sim.gearOut(grocer, 0), sim.gearOut(grocer, 1), sim.firstGearOut(grocer)]).toEqual([false, true, 1]);
    state.seizedUntil = 2;
    expect([sim.gearOut(grocer, 1), sim.firstGearOut(grocer)]).toEqual([false, Infinity]);
    sim.day = 2;
    expect(sim.gearOut(grocer, 1)).toBe(true);
    state.packed = true;
    expect([sim.gearOut(grocer, 1), sim.firstGearOut(grocer)]).toEqual([false, Infinity]);
    state.packed = false;
    setHour(sim, 23);
    expect([sim.gearOut(grocer, 1), sim.firstGearOut(grocer)]).toEqual([false, Infinity]);
  });
});

describe('doors', () => {
  it('opens home doors always and shop doors only at the door while open', () => {
    const sim = worldAt(9);
    expect(sim.doorUsable(2286)).toBe(true);
    expect(sim.doorUsable(3752)).toBe(true);
    expect(sim.doorUsable(3760)).toBe(false);
    setHour(sim, 12.5);
    expect(sim.doorUsable(3752)).toBe(false);
    expect(sim.doorUsable(3752, true)).toBe(true);
    expect(sim.doorUsable(4500)).toBe(true);
  });

  it('names the house at each shop and home door, following a door a stall moves aside', () => {
    const sim = newWorld();
    const atDoor = (x: number) => sim.houses(x - 600, x + 600).find((h) => h.door === x || h.homeDoor === x);
    const doorsNow = () => sim.houses(...ALL).flatMap((h) => [h.door, h.homeDoor ?? h.door]);
    for (const door of doorsNow()) expect(houseAtDoor(sim, door)).toBe(atDoor(door));
    expect(houseAtDoor(sim, 1014)).toBeUndefined();
    Object.assign(sim.slots[0], { stallId: 'xoi', x: 1062 });
    expect(houseAtDoor(sim, 1014)?.key).toBe('t0-0');
    for (const door of doorsNow()) expect(houseAtDoor(sim, door)).toBe(atDoor(door));
  });

  it.each([
    [4, 40, false],
    [4, -60, false],
    [4, 61, true],
    [3, 40, true],
    [2, 40, true],
  ])('a tier-%i stall %i px from a home’s middle leaves its home door usable: %s', (tier, dx, usable) => {
    const sim = worldAt(9);
    const home = sim.houses(...ALL).find((h) => h.use === 'home')!;
    Object.assign(sim.slots[1], { stallId: 'che', tier, x: home.center + dx });
    expect(sim.doorUsable(home.homeDoor!)).toBe(usable);
  });

  it('shows the mall door twice while the mall is open and in view', () => {
    const sim = worldAt(10);
    sim.viewLeft = 11000;
    sim.viewRight = 12080;
    expect(sim.visibleDoors()).toEqual([11176, 11176]);
    setHour(sim, 21.6);
    expect(sim.visibleDoors()).toEqual([]);
  });
});

describe('shoppers', () => {
  it('sends a resident to a serving shop in view, stopping by its door', () => {
    const sim = worldAt(9);
    sim.viewLeft = 2900;
    sim.viewRight = 3980;
    const spawned = sim.newPerson('resident', null, { shirt: 0, pants: 0, head: 'hair', accent: 0, top: 'tee' }, 0, 0, 1);
    const spawn = vi.spyOn(sim, 'spawnPerson').mockReturnValue(spawned);
    sim.spawnShopper();
    expect(spawn).toHaveBeenCalledTimes(1);
    const [kind, def, , vehicle] = spawn.mock.calls[0];
    expect([kind, vehicle, def?.passerOnly]).toEqual(['resident', 'bo', false]);
    const shop = [house(sim, 't2-0'), house(sim, 't2-1')].find((h) => h.door === spawned.doorX);
    expect(shop).toBeDefined();
    expect(spawned).toMatchObject({ qty: 3, goodsId: shop?.shop.id });
    expect(spawned.stopX).toBeGreaterThanOrEqual((shop?.shopX ?? 0) + 30);
    expect(Math.abs(spawned.stopX - (shop?.door ?? 0))).toBeLessThanOrEqual(60);
  });

  it('turns shoppers back from a door with three inside', () => {
    const sim = worldAt(9);
    sim.viewLeft = 3400;
    sim.viewRight = 4480;
    for (let i = 0; i < 3; i++) sim.people.push({ doorX: 3752, state: 'shopping' } as never);
    const spawn = vi.spyOn(sim, 'spawnPerson');
    sim.spawnShopper();
    expect(spawn).not.toHaveBeenCalled();
  });
});
