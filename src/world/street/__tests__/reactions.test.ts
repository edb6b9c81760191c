import { describe, expect, it } from 'vitest';
import type { Person, Sim } from '../../index';
import type { Reaction } from '../crowds';
import { openStall, pinChance, putPerson, putVehicle, reactFor, STEP, streetAt, sureStreet, whenSaid } from './sceneFixture';

function reacting(sim: Sim, react: Omit<Reaction, 't'>, over: Partial<Person> = {}): Person {
  return putPerson(sim, 'passer', { react: { ...react, t: react.t0 }, ...over });
}

describe('reactions', () => {
  it.each([
    ['a ball on the head', { kind: 'hit', t0: 4.4, head: true }, 'ball.hitHead', 0.7],
    ['a ball on the body', { kind: 'hit', t0: 4.4 }, 'ball.hitBody', 0.7],
    ['the curse after a ball', { kind: 'hit', t0: 4.4 }, 'ball.curse', 2.4],
    ['play blocked', { kind: 'block', t0: 2.8 }, 'ball.block', 0.1],
    ['a splash', { kind: 'splash', t0: 3.5 }, 'rain.splash', 0.1],
    ['a gust', { kind: 'gust', t0: 6.2, n: 1 }, 'rain.gust', 0.05],
    ['the fall in the gust', { kind: 'gust', t0: 6.2, n: 1 }, 'rain.fall', 1.1],
    ['the curse after the gust', { kind: 'gust', t0: 6.2 }, 'rain.curse', 4.5],
    ['a lot closed while waiting', { kind: 'lost', t0: 3.2, foe: 1 }, 'lost.waiting', 0.4],
    ['a lot closed on the way', { kind: 'lost', t0: 3.2 }, 'lost.closed', 0.4],
    ['the switch to another lot', { kind: 'lost', t0: 3.2, n: 1 }, 'lost.switch', 2],
    ['a crash', { kind: 'flee', t0: 60 }, 'crash.scream', 0.05],
  ] as const)('%s: "%s" at %s s', (_name, react, key, at) => {
    const sim = sureStreet(12);
    const p = reacting(sim, { x: 900, y: 1470, ...react });
    const said = whenSaid(sim, p, key, at + 1);
    expect(said).not.toBeNull();
    expect(said as number).toBeGreaterThanOrEqual(at);
    expect(said as number).toBeLessThan(at + 2 * STEP);
  });

  it('ends every reaction at its time and drops its pose', () => {
    const sim = sureStreet(12);
    const p = reacting(sim, { kind: 'block', t0: 2.8, x: 900 });
    const lasted = reactFor(sim, p, 10);
    expect(lasted).toBeCloseTo(2.8, 1);
    expect([p.react, p.scene]).toEqual([undefined, undefined]);
  });

  it('ends each shelter 0.8 to 2.8 s after the rain falls below 0.22, with "rain.stop" now and then', () => {
    const sim = streetAt(12);
    const shelterers = Array.from({ length: 12 }, (_, i) =>
      reacting(sim, { kind: 'shelter', t0: 60, x: 900 + 50 * i, ax: 900 + 50 * i, ay: 1200, stay: true }, { x: 900 + 50 * i, y: 1200 }),
    );
    sim.weather.rain = 0.2;
    const ends = shelterers.map((p) => reactFor(sim, p, 10));
    expect(Math.min(...ends)).toBeGreaterThanOrEqual(0.8);
    expect(Math.max(...ends)).toBeLessThanOrEqual(2.8 + STEP);
    expect(Math.max(...ends) - Math.min(...ends)).toBeGreaterThan(0.5);
  });

  it('keeps a shelter while it still rains', () => {
    const sim = streetAt(12);
    const p = reacting(sim, { kind: 'shelter', t0: 60, x: 900, ax: 900, ay: 1200, stay: true }, { x: 900, y: 1200 });
    sim.weather.rain = 0.3;
    reactFor(sim, p, 5);
    expect(p.react).toMatchObject({ kind: 'shelter', stay: true });
  });
});

describe('customers of a lot that stopped serving', () => {
  function closedLot(): { sim: Sim } {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe', { paused: true });
    openStall(sim, 1, 'banhmi');
    return { sim };
  }

  it.each([
    ['on foot, switching when the draw allows', false, 0, { slotIndex: 1, state: 'toStall' }, { n: 1, foe: 1 }],
    ['on foot, going when it does not', false, 0.9, { slotIndex: -1, state: 'leaving' }, { foe: 1 }],
    ['with a parked motorbike, never switching', true, 0, { slotIndex: -1, state: 'back' }, { foe: 1 }],
  ] as const)('%s', (_name, parked, r, after, lost) => {
    const { sim } = closedLot();
    pinChance(sim, r);
    const bike = parked ? putVehicle(sim, 'xemay', { state: 'parked', x: 1500, y: sim.config.parkY }) : null;
    const p = putPerson(sim, 'stall', { slotIndex: 0, state: 'ordered', x: 1320, y: sim.config.standY, vehicleId: bike?.id ?? null });
    sim.checkLostTargets();
    expect(p).toMatchObject(after);
    expect(p.react).toMatchObject({ kind: 'lost', x: sim.counterX(sim.slots[0]), ...lost });
    if (!('n' in lost)) expect(p.react?.n).toBeUndefined();
  });

  it('lets a rider heading for a parking place drive on', () => {
    const { sim } = closedLot();
    const bike = putVehicle(sim, 'xemay', { targetX: 1400 });
    const p = putPerson(sim, 'stall', { slotIndex: 0, state: 'riding', mounted: true, vehicleId: bike.id });
    sim.checkLostTargets();
    expect(p.slotIndex).toBe(-1);
    expect(bike.targetX).toBeNull();
    expect(p.react).toBeUndefined();
  });
});
