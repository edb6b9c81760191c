import { describe, expect, it } from 'vitest';
import { customerKinds } from '../../../content';
import type { HotspotKind } from '../../street/crowds';
import { drive, plainLook, putPerson, putRider, putVehicle, streetAt } from '../../streetLife/__tests__/streetFixture';

const front = (v: { x: number; length: number; dir: number }) => v.x + (v.dir * v.length) / 2;

describe('the stop line', () => {
  it.each([
    [100, 'stops before the line'],
    [10, 'drives on'],
  ])('a car %i px before the line at 200 px/s on yellow %s', (gap, outcome) => {
    const sim = streetAt(10);
    const line = sim.config.stopLineRight;
    const car = putVehicle(sim, 'oto', { speed: 200 });
    car.x = line - gap - car.length / 2;
    sim.elapsed = 9.5;
    drive(sim, 1.6);
    expect(sim.light).toBe('red');
    if (outcome === 'drives on') {
      expect(front(car)).toBeGreaterThan(line);
    } else {
      expect(front(car)).toBeLessThanOrEqual(line - 8 + 0.5);
      expect(car.speed).toBe(0);
    }
  });
});

describe('following', () => {
  it('a car closing on a standing car creeps up and stops a margin behind it', () => {
    const sim = streetAt(10);
    const ahead = putVehicle(sim, 'oto', { x: 3000, halt: 60, speed: 0 });
    const car = putVehicle(sim, 'oto', { x: 2400, speed: 300 });
    drive(sim, 2);
    expect(car.speed).toBeLessThan(60);
    drive(sim, 13);
    const gap = ahead.x - car.x - (ahead.length + car.length) / 2;
    expect(car.speed).toBeLessThan(1);
    expect(gap).toBeGreaterThanOrEqual(29.5);
    expect(gap).toBeLessThan(40);
  });

  it('a siren makes the cars ahead of it pull over toward the kerb and slow to 0.35 of their speed', () => {
    const sim = streetAt(10);
    const car = putVehicle(sim, 'oto', { x: 3000, speed: 0 });
    const siren = putVehicle(sim, 'xecanhsat', { x: 2500, siren: true, speed: 0 });
    drive(sim, 1);
    expect(car.yielding).toBe(true);
    expect(car.y).toBeGreaterThan(sim.config.laneNearY + 50);
    const cruise = 440 * (0.88 + 0.3 * (car.hurry ?? 0));
    expect(car.speed).toBeCloseTo(0.35 * cruise, 0);
    expect(siren.yielding).toBe(false);
  });

  it('a car swerves round a fender-bender ahead in its direction, and back to its line once the wreck is cleared', () => {
    const sim = streetAt(10);
    const wreck = putVehicle(sim, 'xemay', { x: 3000, halt: 60, speed: 0, fender: true });
    const car = putVehicle(sim, 'oto', { x: 2700, speed: 0 });
    const oncoming = putVehicle(sim, 'oto', { dir: -1, x: 3300, speed: 0 });
    drive(sim, 0.5);
    expect(car.lat).toBe(-82);
    expect(car.y).toBeLessThan(sim.config.laneNearY - 20);
    expect(oncoming.lat).toBe(0);
    wreck.fender = false;
    drive(sim, 0.1);
    expect(car.lat).toBe(0);
  });
});

describe('what slows the street down', () => {
  const crowd = (dx: number, watchers: number, kind: HotspotKind = 'danger') => ({ dx, watchers, kind });
  it.each([
    ['nothing', [], [], 1],
    ['a crowd of three just ahead', [crowd(100, 3)], [], 0.85],
    ['a crowd of two', [crowd(100, 2)], [], 1],
    ['a crowd round something fun', [crowd(100, 5, 'fun')], [], 1],
    ['a crowd 400 px away', [crowd(400, 3)], [], 1],
    ['a work zone', [], [{ dx: 200, own: false }], 0.78],
    ['its own work zone', [], [{ dx: 200, own: true }], 1],
    ['a crowd and a work zone', [crowd(-100, 4)], [{ dx: 0, own: false }], 0.85 * 0.78],
  ])('a car cruises past %s at that share of its speed', (_, crowds, zones, share) => {
    const sim = streetAt(10);
    const car = putVehicle(sim, 'oto', { x: 4000, speed: 1000 });
    sim.hotspotsNow = crowds.map((c, i) => ({ key: `c${i}`, x: car.x + c.dx, y: 1600, kind: c.kind, topic: 'fight', power: 1, watchers: c.watchers }));
    sim.workZonesNow = zones.map((z, i) => ({ key: `z${i}`, x: car.x + z.dx, r: 300, cast: [], truck: z.own ? car.id : null }));
    drive(sim, 1 / 60);
    const cruise = 440 * (0.88 + 0.3 * (car.hurry ?? 0));
    expect(car.speed).toBeCloseTo(share * cruise, 6);
  });
});

describe('the kerb search', () => {
  it.each([
    ['an empty kerb', [] as number[], 2000, false, 2000],
    ['a car parked on the wanted spot', [2000], 2000, false, 1640],
    ['the corner, unforced', [], 825, false, 1040],
    ['the corner, forced', [], 825, true, 840],
    ['the bus stop', [], 6680, false, null],
  ])('%s gives the first free spot', (_what, parked, x, forced, expected) => {
    const sim = streetAt(10);
    for (const at of parked) putVehicle(sim, 'oto', { x: at, targetX: at, state: 'parked', speed: 0 });
    expect(sim.parkSpot(x, 200, Infinity, forced)).toBe(expected);
  });

  it('never parks inside a ban, and a driver with nowhere to park is not spawned', () => {
    const sim = streetAt(10);
    const stop = 936 + 5120 + 640;
    for (let x = stop - 700; x <= stop + 700; x += 50) {
      const spot = sim.parkSpot(x, 380);
      if (spot !== null) expect(Math.abs(spot - stop)).toBeGreaterThanOrEqual(520 + 190);
    }
    const def = customerKinds.get('chuxe');
    const before = [sim.people.length, sim.vehicles.length];
    expect(sim.spawnPerson('stall', def, plainLook, 'oto', false, stop - 16 - 0.4 * 240, stop)).toBeNull();
    expect([sim.people.length, sim.vehicles.length]).toEqual(before);
  });

  it('a customer by car parks at its spot and gets off', () => {
    const sim = streetAt(10);
    const parked: unknown[] = [];
    sim.bus.on({ subject: 'vehicle', verb: 'parked' }, (e) => parked.push(e.data.x));
    const p = sim.spawnPerson('stall', customerKinds.get('chuxe'), plainLook, 'oto', false, 2400, 2400);
    const car = sim.vehicleById(p?.vehicleId);
    // 2400 + 0.4 × 240 rounds up to 2520; the driveway of block 1 bans the spots up to 2600.
    expect(car).toMatchObject({ dir: -1, y: sim.config.laneFarY, targetX: 2640 });
    drive(sim, 12);
    expect(car).toMatchObject({ state: 'parked', x: 2640, y: sim.config.parkY, speed: 0 });
    expect(parked).toEqual([2640]);
    expect(p?.state).toBe('dismounting');
  });
});

describe('double parking', () => {
  /** Cars parked at the kerb every 400 px over the stretch. */
  function fullKerb(sim: ReturnType<typeof streetAt>, from: number, to: number): void {
    for (let x = from; x <= to; x += 400) putVehicle(sim, 'oto', { x, targetX: x, y: sim.config.parkY, dir: -1, state: 'parked', speed: 0 });
  }

  it.each([
    ['a free kerb', false, [] as number[], 2000, { x: 2000, double: false }],
    ['a full kerb', true, [], 2000, { x: 2000, double: true }],
    ['a full kerb with a truck double-parked there', true, [2000], 2000, { x: 2520, double: true }],
    ['the bus stop', false, [], 936 + 5120 + 640, null],
  ])('%s: the truck’s stop', (_what, full, doubled, x, expected) => {
    const sim = streetAt(10);
    if (full) fullKerb(sim, 1200, 3200);
    for (const at of doubled) putVehicle(sim, 'xecanhsat', { x: at, targetX: at, dir: -1, state: 'parked', speed: 0, doubleParked: true });
    expect(sim.kerbStop(x, 470)).toEqual(expected);
  });

  it('a vehicle sent to double-park stands in its lane with its hazard lights on, and rides off without them', () => {
    const sim = streetAt(10);
    const driver = putPerson(sim, 'police', { state: 'riding' });
    const truck = putVehicle(sim, 'xecanhsat', { dir: -1, x: 2800, targetX: 2000, speed: 0, riderId: driver.id, doubleParked: true });
    drive(sim, 12);
    expect(truck).toMatchObject({ state: 'parked', x: 2000, y: sim.config.laneFarY, blink: true });
    driver.vehicleId = truck.id;
    sim.releaseVehicle(driver);
    drive(sim, 0.5);
    expect([truck.state, truck.doubleParked, truck.blink]).toEqual(['moving', undefined, false]);
  });

  it('clears away a double-parked vehicle whose rider has left the world, and keeps one at the kerb', () => {
    const sim = streetAt(10);
    const lane = putVehicle(sim, 'xemay', { dir: -1, x: 2000, targetX: 2000, state: 'parked', speed: 0, doubleParked: true });
    const kerb = putVehicle(sim, 'xemay', { dir: -1, x: 2400, targetX: 2400, y: sim.config.parkY, state: 'parked', speed: 0 });
    drive(sim, 1 / 60);
    expect([lane.state, kerb.state]).toEqual(['gone', 'parked']);
  });

  it('the lane’s traffic goes round a double-parked truck without stopping, and the other lane keeps its line', () => {
    const sim = streetAt(10);
    const driver = putPerson(sim, 'police', { state: 'npc' });
    const truck = putVehicle(sim, 'xecanhsat', { dir: -1, x: 2000, targetX: 2000, state: 'parked', speed: 0, doubleParked: true, riderId: driver.id });
    const car = putVehicle(sim, 'oto', { dir: -1, x: 3000, speed: 300 });
    const other = putVehicle(sim, 'oto', { dir: 1, x: 1200, speed: 300 });
    let alongside = Infinity;
    let slowest = Infinity;
    for (let t = 0; t < 6; t += 1 / 60) {
      drive(sim, 1 / 60);
      if (Math.abs(car.x - truck.x) < (truck.length + car.length) / 2) alongside = Math.min(alongside, car.y - sim.config.laneFarY);
      if (car.x > truck.x) slowest = Math.min(slowest, car.speed);
    }
    expect(car.x).toBeLessThan(truck.x - truck.length);
    expect(alongside).toBeGreaterThan(50);
    expect(slowest).toBeGreaterThan(200);
    expect(other.lat).toBe(0);
  });
});

describe('people in the road', () => {
  it('a driver waits 12 s for a person standing in its lane, then drives on, and waits again from 16 s', () => {
    const sim = streetAt(10);
    const car = putVehicle(sim, 'oto', { x: 2000 });
    putPerson(sim, 'npc', { x: 2400, y: sim.config.laneNearY, state: 'npc' });
    putPerson(sim, 'npc', { x: 9000, y: sim.config.laneNearY, state: 'npc' });
    drive(sim, 11);
    const waitingAt = car.x;
    expect(car.speed).toBe(0);
    expect(waitingAt).toBeLessThan(2400 - car.length / 2 - 50);
    drive(sim, 4);
    expect(car.x).toBeGreaterThan(waitingAt + 50);
    drive(sim, 18);
    expect(car.speed).toBe(0);
    expect(car.x).toBeLessThan(9000 - car.length / 2 - 50);
  });

  it('traffic stops before the zebra while a pedestrian crosses', () => {
    const sim = streetAt(10);
    const [from, to] = sim.config.zebra;
    const car = putVehicle(sim, 'oto', { dir: -1, x: 1500, speed: 300 });
    putPerson(sim, 'passer', { x: (from + to) / 2, y: sim.config.laneFarY, state: 'crossWait' });
    sim.elapsed = 0.5;
    drive(sim, 5);
    expect(car.x - car.length / 2).toBeGreaterThanOrEqual(to + 9);
    expect(car.speed).toBe(0);
  });
});

describe('the bus', () => {
  it('dwells 7 s at the stop, waits for its boarding riders and leaves to the left', () => {
    const sim = streetAt(10);
    const stop = 936 + 5120 + 640;
    sim.viewLeft = stop - 540;
    sim.viewRight = stop + 540;
    sim.busTimer = 0;
    sim.busRiderTimer = 1000;
    const rider = putPerson(sim, 'bus', { x: stop - 40, y: sim.config.curbY - 58, state: 'busWait', stopX: stop - 40 });
    sim.updateCityLife(1 / 60);
    const bus = sim.vehicles.find((v) => v.defId === 'xebuyt');
    expect(bus).toMatchObject({ dir: -1, targetX: stop + 60, y: sim.config.laneFarY });
    for (let t = 0; t < 30 && bus?.state !== 'parked'; t += 1 / 60) {
      sim.elapsed += 1 / 60;
      sim.updateVehicles(1 / 60);
    }
    expect(bus?.state).toBe('parked');
    let parkedFor = 0;
    for (let t = 0; t < 20 && bus?.state === 'parked'; t += 1 / 60) {
      sim.elapsed += 1 / 60;
      sim.updateCityLife(1 / 60);
      sim.updateVehicles(1 / 60);
      sim.updatePeople(1 / 60);
      parkedFor += 1 / 60;
    }
    expect(parkedFor).toBeGreaterThanOrEqual(7);
    expect(rider.state).toBe('gone');
    expect(bus).toMatchObject({ state: 'moving' });
    expect(bus?.exitX).toBeLessThan(sim.viewLeft);
  });
});

describe('riding', () => {
  it('a parked rider gets off by kind: customers and suppliers dismount, ticket buyers wave from the saddle', () => {
    const sim = streetAt(10);
    const cases = [
      ['stall', {}, 'dismounting'],
      ['goods', {}, 'waving'],
      ['supplier', { slotIndex: 0 }, 'dismounting'],
      ['supplier', { slotIndex: -1, goodsId: 'veso' }, 'delivering'],
    ] as const;
    for (const [kind, over, state] of cases) {
      const v = putVehicle(sim, 'xemay', { x: 3000, state: 'parked', speed: 0 });
      const p = putRider(sim, kind, v, over);
      sim.onParked(p, v);
      expect([kind, p.state]).toEqual([kind, state]);
    }
  });

  it('getting off takes 0.7 s and leaves the customer beside the bike, heading for the counter', () => {
    const sim = streetAt(10);
    const v = putVehicle(sim, 'xemay', { x: 3000, state: 'parked', speed: 0, y: sim.config.parkY });
    const p = putRider(sim, 'stall', v, { state: 'dismounting' });
    let steps = 0;
    while (p.mounted && steps < 120) {
      sim.updatePeople(1 / 60);
      steps++;
    }
    expect(steps).toBeGreaterThanOrEqual(42);
    expect(steps).toBeLessThanOrEqual(43);
    expect(p).toMatchObject({ mounted: false, state: 'toStall', x: 3000 - 30, y: sim.config.parkY - 70 });
  });
});
