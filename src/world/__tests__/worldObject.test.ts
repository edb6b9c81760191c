import { describe, expect, it } from 'vitest';
import { defaultWorldConfig } from '../../shared';
import type { CustomerKind } from '../../content';
import { DEFAULT_SEED, Sim } from '../index';
import { simMethods } from '../extendSim';
import { newWorld, putPerson, setHour } from './worldFixture';

/** The generator as its formula states it, in exact integer arithmetic. */
function reference(seed: number, n: number): number[] {
  let state = BigInt(seed >>> 0);
  const out: number[] = [];
  for (let i = 0; i < n; i++) {
    state = (state * 1664525n + 1013904223n) % 4294967296n;
    out.push(Number(state) / 4294967296);
  }
  return out;
}

describe('random numbers', () => {
  it.each([
    [0, [1013904223, 1196435762, 3519870697]],
    [20260925, [1746881656, 1983227255, 3316958314]],
    [4294967295, [1012239698, 806866057, 579071060]],
  ])('seed %d draws the states %j', (seed, states) => {
    expect(reference(seed, 3)).toEqual(states.map((s) => s / 4294967296));
  });

  it.each([0, DEFAULT_SEED, -1])('the world with seed %d draws the generator’s sequence', (seed) => {
    const sim = newWorld(seed);
    const draws = [sim.rand(), sim.rand(), sim.rand()];
    // Construction may already have drawn; the world's draws continue the same sequence.
    const sequence = reference(seed, 500);
    const at = sequence.indexOf(draws[0]);
    expect(at).toBeGreaterThanOrEqual(0);
    expect(sequence.slice(at, at + 3)).toEqual(draws);
  });

  it('two worlds of one seed draw alike; the seed is kept as an unsigned integer', () => {
    const a = newWorld(99);
    const b = newWorld(99);
    expect([a.rand(), a.rand()]).toEqual([b.rand(), b.rand()]);
    expect(newWorld(-1).seed).toBe(4294967295);
    expect(new Sim().seed).toBe(20260925);
  });
});

describe('construction', () => {
  it('lays out the first lots, stocks the goods and places the hero at the stand', () => {
    const sim = newWorld();
    expect(sim.slots.map((s) => [s.index, s.x, s.cost, s.stallId, s.tier])).toEqual([
      [0, 1192, 120, null, 1],
      [1, 1704, 216, null, 1],
    ]);
    expect(sim.stock.get('veso')).toBe(20);
    expect(sim.goodsLevels.get('veso')).toBe(0);
    expect(sim.goodsTimers.get('veso')).toBe(2);
    expect(sim.hero).toMatchObject({ x: 680, y: 1252, dir: 1, pose: 'idle', task: null, work: null, atSlot: null });
    expect(sim.hero).toMatchObject({ say: 'Vé số đây!', sayTimer: 2.5, timer: 0 });
    expect(sim.hero.carried.size).toBe(0);
    expect(sim.today).toEqual({ day: 1, bySlot: {}, goods: {}, wages: 0, rewards: 0 });
    expect([sim.coins, sim.dayLen, sim.day, sim.clock, sim.phase, sim.playerName]).toEqual([20, 382, 1, 0, 'open', 'Tavin']);
  });

  it('copies the configuration it is given', () => {
    const config = { ...defaultWorldConfig, startCoins: 75, dayLength: 200, initialSlots: 3 };
    const sim = new Sim(config);
    expect(sim.config).not.toBe(config);
    expect([sim.coins, sim.dayLen, sim.slots.length]).toEqual([75, 200, 3]);
  });

  it('skips the landmark blocks and stops adding lots at 18', () => {
    const sim = newWorld();
    expect(sim.slotX(6)).toBe(1192 + 4 * 1024);
    expect(sim.maxSlots()).toBe(18);
    for (let i = 0; i < 30; i++) {
      for (const slot of sim.slots) slot.stallId = 'xoi';
      sim.ensureFreeSlots();
    }
    expect(sim.slots).toHaveLength(18);
  });
});

describe('operations', () => {
  it.each([
    ['npcWalk', () => simMethods({ npcWalk: () => false })],
    ['tideHero', () => simMethods({ tideHero: () => false })],
    ['tideParty', () => simMethods({ tideParty: () => false })],
    ['update', () => simMethods({ update: () => {} })],
  ] as const)('refuses a second body for %s and keeps the first', (name, registerAgain) => {
    const first = Sim.prototype[name];
    expect(registerAgain).toThrow(`world method registered twice: ${name}`);
    expect(Sim.prototype[name]).toBe(first);
  });
});

describe('events and counters', () => {
  it('counts under subject/verb and, for a text kind, subject/verb/kind', () => {
    const sim = newWorld();
    const heard: unknown[] = [];
    sim.bus.on({}, (e) => heard.push(e));
    sim.elapsed = 12.5;
    sim.emit('stall', 'built', 0);
    sim.emit('stall', 'built', 3, { kind: 'xoi' });
    sim.emit('money', 'earned', 7, { kind: 2 });
    expect(sim.count('stall/built')).toBe(2);
    expect(sim.count('stall/built/xoi')).toBe(1);
    expect(sim.count('money/earned')).toBe(1);
    expect(sim.count('money/earned/2')).toBe(0);
    expect(sim.count('never/emitted')).toBe(0);
    expect(heard[0]).toEqual({ subject: 'stall', verb: 'built', id: '0', at: 12.5, data: {} });
  });
});

describe('lookups', () => {
  it('finds people and vehicles by id until the clean-up drops them', () => {
    const sim = newWorld();
    const a = putPerson(sim, 'npc');
    const gone = putPerson(sim, 'npc', { state: 'gone' });
    expect(sim.personById(a.id)).toBe(a);
    expect(sim.personById(gone.id)).toBe(gone);
    expect(sim.personLive(gone.id)).toBeUndefined();
    sim.cleanup();
    expect(sim.personById(gone.id)).toBeUndefined();
    expect(sim.personById(null)).toBeUndefined();
    expect(sim.vehicleById(undefined)).toBeUndefined();
  });

  it('lets the first record of a duplicated id win', () => {
    const sim = newWorld();
    const first = putPerson(sim, 'npc');
    sim.people.push({ ...first, name: 'copy' });
    expect(sim.personById(first.id)).toBe(first);
  });
});

describe('people', () => {
  const plain = { shirt: 0xffffff, pants: 0, head: 'hairLong', accent: 0, top: 'tee' };

  it('a person without a customer kind has the defaults and is never grumpy', () => {
    const sim = newWorld();
    const p = sim.newPerson('npc', null, plain, 10, 20, -1);
    expect(p).toMatchObject({ patience: 30, patienceMax: 30, tipRate: 0, body: 'adult', gait: 'walk', grumpy: false });
    expect(p).toMatchObject({ state: 'walking', x: 10, y: 20, dir: -1, slotIndex: -1, fade: 1, defId: null });
  });

  it('draws grumpiness first and takes the kind’s patience, shortened for a grumpy one', () => {
    const sim = newWorld();
    const kind = { id: 'k', grumpy: 1, patience: 40, tipRate: 0.2, body: 'elder', gait: 'jog' } as CustomerKind;
    const twin = newWorld();
    twin.rand();
    // A scene extra takes no resident identity, whose draws would follow the grumpiness.
    const p = sim.newPerson('npc', kind, plain, 0, 0, 1);
    expect(p).toMatchObject({ grumpy: true, patience: 30, tipRate: 0.2, body: 'elder', gait: 'jog', defId: 'k' });
    expect(sim.rand()).toBe(twin.rand());
  });

  it('shares one id sequence with the vehicles', () => {
    const sim = newWorld();
    const a = sim.newPerson('npc', null, plain, 0, 0, 1);
    const vehicleId = sim.nextId++;
    const b = sim.newPerson('npc', null, plain, 0, 0, 1);
    expect([a.id, vehicleId, b.id]).toEqual([1, 2, 3]);
  });
});

describe('reputation and day statistics', () => {
  it('reads an unrated lot as 1 and keeps bumps within 0.3..1.6', () => {
    const sim = newWorld();
    expect(sim.rep(5)).toBe(1);
    sim.bumpRep(5, 2);
    expect(sim.rep(5)).toBe(1.6);
    sim.bumpRep(5, -5);
    expect(sim.rep(5)).toBe(0.3);
  });

  it('creates a lot’s and a goods kind’s record of the day on first use', () => {
    const sim = newWorld();
    sim.slots[1].stallId = 'che';
    sim.slotStats(1).revenue += 5;
    expect(sim.today.bySlot[1]).toEqual({ stallId: 'che', revenue: 5, served: 0, lost: 0, tips: 0, cost: 0, soldOut: 0 });
    expect(sim.slotStats(0).stallId).toBe('');
    expect(sim.goodsStats('veso')).toEqual({ sold: 0, revenue: 0, cost: 0, lost: 0, expired: 0, expiredCost: 0 });
  });
});

describe('weather-driven values', () => {
  function weathered(kind: string, h: number, rain = 0, wet = 0): Sim {
    const sim = newWorld();
    Object.assign(sim.weather, { kind, rain, wet });
    setHour(sim, h);
    return sim;
  }

  it.each([
    ['nang', 13, 0, 1],
    ['thuong', 13, 0, 0.45],
    ['lanh', 13, 0, 0.1],
    ['giong', 13, 0, 0.3],
    ['nang', 13, 0.5, 0.5],
    ['nang', 10, 0, 0],
    ['nang', 16, 0, 0],
  ])('heat on a %s day at %d h in rain %d is %d', (kind, h, rain, heat) => {
    expect(weathered(kind, h, rain).heat).toBeCloseTo(heat, 9);
  });

  it.each([
    ['lanh', 5, 0, 1],
    ['thuong', 5, 0, 0.3],
    ['thuong', 7.5, 0, 0.15],
    ['thuong', 12, 1, 0.25],
    ['thuong', 20, 0, 0.2],
  ])('coolness on a %s day at %d h with wet %d is %d', (kind, h, wet, cool) => {
    expect(weathered(kind, h, 0, wet).coolness).toBeCloseTo(cool, 9);
  });

  it.each(['banhmi', 'comtron', 'comtam', 't.taphoa'])('a stall kind outside the two lists, %s, is never swayed', (stall) => {
    for (const sim of [weathered('nang', 13), weathered('lanh', 6, 0.8, 1), weathered('giong', 19, 1, 1)]) {
      expect(sim.weatherDemand(stall)).toBe(1);
    }
  });

  it('drinks rise in the heat and warm snacks in the cold and rain', () => {
    const hot = weathered('nang', 13);
    expect(hot.weatherDemand('nuocmia')).toBeCloseTo(1 + 0.8 - 0.35 * hot.coolness, 9);
    const cold = weathered('lanh', 6, 0.4, 1);
    expect(cold.weatherDemand('bapxao')).toBeCloseTo(1 + 0.45 * cold.coolness + 0.25 * 0.4, 9);
  });

  it.each([
    [12, 1],
    [7, 0.25 + 0.75 * 1],
    [22, 0.25 + 0.75 * Math.exp(-(((22 - 18.8) / 1.3) ** 2))],
  ])('appetite at %d h is %d', (h, value) => {
    expect(newWorld().appetite(h)).toBeCloseTo(value, 9);
  });
});

describe('crowd and the street’s edges', () => {
  it.each([
    [5, 0.45],
    [5.5, 0.65],
    [12, 1],
    [19.25, 0.775],
    [21, 0.2],
  ])('at %d h the street is %d full', (h, crowd) => {
    const sim = newWorld();
    setHour(sim, h);
    expect(sim.baseCrowd()).toBeCloseTo(crowd, 9);
  });

  it('is full in the demo world, thin in the summary, and scaled by the knobs', () => {
    const sim = newWorld();
    sim.phase = 'summary';
    expect(sim.baseCrowd()).toBe(0.18);
    sim.demo = true;
    sim.perfCrowd = 0.5;
    sim.crowdTrim = 0.9;
    expect(sim.crowd()).toBeCloseTo(0.45, 9);
  });

  it.each([
    [1, 800, 1500],
    [1, 500, 1460],
    [-1, 500, -380],
    [-1, -200, -900],
  ])('enters from side %d near %d at %d', (dir, x, out) => {
    expect(newWorld().offscreenX(dir, x)).toBe(out);
  });
});
