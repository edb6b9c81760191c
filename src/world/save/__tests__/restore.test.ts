import { describe, expect, it } from 'vitest';
import { Sim } from '../../index';
import { loaded, stored, storedSnapshot, watchedWorld } from './saveFixture';

describe('restoring a snapshot', () => {
  it('takes the snapshot’s street, money and clock', () => {
    const original = watchedWorld(21);
    original.coins = 321;
    original.clock = 140;
    const look = { shirt: 1, pants: 2, head: 'hair', accent: 3, top: 'tee' };
    original.people.push(original.newPerson('passer', null, look, 900, 1250, 1));
    const other = watchedWorld(22);
    other.restoreWorld(storedSnapshot(original));
    expect([other.coins, other.clock, other.people.length]).toEqual([321, 140, 1]);
    expect(other.people[0].id).toBe(original.people[0].id);
  });

  it.each([
    ['the prototype', '{"__proto__": {"coins": 999, "update": 1}}'],
    ['the constructor', '{"constructor": {"prototype": {"coins": 999}}}'],
    ['a prototype key', '{"prototype": {"coins": 999}}'],
    ['an operation', '{"update": 5, "save": "x"}'],
    ['a getter', '{"hour": 3, "selling": true}'],
  ])('a snapshot naming %s leaves the world and its class alone', (_label, json) => {
    const sim = watchedWorld(23);
    sim.restoreWorld(JSON.parse(json));
    expect(Object.getPrototypeOf(sim)).toBe(Sim.prototype);
    expect(sim.constructor).toBe(Sim);
    expect(typeof sim.update).toBe('function');
    expect(typeof sim.save).toBe('function');
    expect(sim.coins).toBe(sim.config.startCoins);
    expect(({} as Record<string, unknown>).coins).toBeUndefined();
    expect(sim.hour).toBe(5);
  });

  it('transient fields are neither written nor read', () => {
    const original = watchedWorld(24);
    const other = watchedWorld(25);
    const rand = other.rand;
    const record = storedSnapshot(original) as Record<string, unknown>;
    for (const name of ['demo', 'viewLeft', 'rand', 'meetT']) expect(record).not.toHaveProperty(name);
    other.restoreWorld({ ...record, demo: true, viewLeft: 5000, rand: 1 });
    expect([other.demo, other.viewLeft, other.rand]).toEqual([false, 400, rand]);
  });

  it.each([
    ['the same day length', 382, 120],
    ['a shorter saved day', 191, 240],
    ['no day length', undefined, 240],
    ['a day length that is not positive', -3, 240],
  ])('a snapshot with %s at clock 120 restores at %d', (_label, dayLen, clock) => {
    const sim = watchedWorld(26);
    sim.restoreWorld({ clock: 120, dayLen });
    expect(sim.clock).toBe(clock);
    expect(sim.dayLen).toBe(382);
  });

  it('negative cash of a snapshot becomes wages owed', () => {
    const sim = watchedWorld(27);
    sim.restoreWorld({ coins: -7, dayLen: 382 });
    expect([sim.coins, sim.wageOwed]).toEqual([0, 7]);
  });

  it('a loaded save with its snapshot ends up on the snapshot’s clock', () => {
    const original = watchedWorld(28);
    original.clock = 77.5;
    const copy = loaded(stored(original.save()));
    copy.restoreWorld(storedSnapshot(original));
    expect(copy.clock).toBe(77.5);
  });
});
