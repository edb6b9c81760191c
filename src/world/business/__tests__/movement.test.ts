import { describe, expect, it, vi } from 'vitest';
import type { WorkSeq } from '../../index';
import { openStall, person, tradeWorld } from './tradeFixture';

describe('counter zones', () => {
  const cartWorld = () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 1);
    return sim;
  };

  it('makes a zone for every owned counter, and a walk-in one for the agency', () => {
    const sim = cartWorld();
    openStall(sim, 1, 'xoi', 3);
    sim.goodsLevels.set('veso', 2);
    expect(sim.buildCounterZones()).toEqual([
      { left: 485, right: 875, frontY: 1232, walkIn: true },
      { left: 1204, right: 1440, frontY: 1232, walkIn: false },
      { left: 1549, right: 1859, frontY: 1232, walkIn: true },
    ]);
  });

  it.each<[string, [number, number, number, number], { x: number; y: number }]>([
    ['goes along its side to the nearer end first', [1300, 1300, 1300, 1200], { x: 1170, y: 1300 }],
    ['then rounds the end behind the front', [1170, 1300, 1300, 1200], { x: 1170, y: 1214 }],
    ['rounds the end in front when coming out', [1474, 1200, 1300, 1300], { x: 1474, y: 1252 }],
    ['needs no detour crossing at the left end exactly', [1204, 1300, 1204, 1200], { x: 1204, y: 1200 }],
    ['needs no detour crossing at the right end exactly', [1440, 1300, 1440, 1200], { x: 1440, y: 1200 }],
    ['needs no detour on its own side of the front', [1300, 1300, 1500, 1350], { x: 1500, y: 1350 }],
  ])('a walk %s', (_name, [x0, y0, x1, y1], point) => {
    expect(cartWorld().waypoint(x0, y0, x1, y1)).toEqual(point);
  });

  it('walks into a shop front when asked to skip the walk-in zones', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 3);
    const cx = sim.counterX(sim.slots[0]);
    expect(sim.waypoint(cx, 1300, cx, 1200, true)).toEqual({ x: cx, y: 1200 });
    expect(sim.waypoint(cx, 1300, cx, 1200).x).not.toBe(cx);
  });
});

describe('moving the hero and the staff', () => {
  it('steps the hero at his pace and reports arrival only at the target', () => {
    const sim = tradeWorld();
    sim.hero.x = 0;
    sim.hero.y = 1400;
    expect(sim.moveHero(100, 1400, 0.125)).toBe(false);
    expect([sim.hero.x, sim.hero.dir]).toEqual([50, 1]);
    expect(sim.moveHero(100, 1400, 0.125)).toBe(true);
    expect(sim.hero.x).toBe(100);
  });

  it('trips a hurrying hero now and then, and he gets up to the street’s laughter', () => {
    const sim = tradeWorld();
    sim.hero.x = 0;
    sim.hero.y = 1400;
    const bystander = person(sim, 'passer', { x: 100, y: 1450 });
    vi.spyOn(sim, 'rand').mockReturnValue(0);
    const talk = vi.spyOn(sim, 'talk');
    const emit = vi.spyOn(sim, 'emit');
    sim.moveHero(500, 1400, 0.1);
    expect(sim.hero.stumble).toBe(0);
    expect(emit).toHaveBeenCalledWith('game', 'tripped', 'hero', { x: 0, y: 1400, dir: 1, item: 'tickets', dish: null });
    expect(sim.moveHero(500, 1400, 0.1)).toBe(false);
    expect(sim.hero.x).toBe(0);
    expect(sim.updateStumble(sim.hero, 2.2)).toBe(true);
    expect(talk).toHaveBeenCalledWith(sim.hero, 'trip.self');
    expect(talk).toHaveBeenCalledWith(bystander, 'trip.laugh', 0.8);
    expect(sim.updateStumble(sim.hero, 1.2)).toBe(false);
    expect(sim.hero.stumble).toBeNull();
  });

  it.each<[string, (sim: ReturnType<typeof tradeWorld>) => void]>([
    ['in the demo world', (sim) => (sim.demo = true)],
    ['while the day closes', (sim) => (sim.phase = 'closing')],
  ])('never trips anyone %s', (_name, prepare) => {
    const sim = tradeWorld();
    prepare(sim);
    vi.spyOn(sim, 'rand').mockReturnValue(0);
    expect(sim.tripRoll(1)).toBe(false);
  });

  it('runs a work sequence through its steps', () => {
    const sim = tradeWorld();
    const work: WorkSeq = {
      steps: [
        { kind: 'offer', label: 'a', time: 0.35 },
        { kind: 'tear', label: 'b', time: 0.3 },
        { kind: 'hand', label: 'c', time: 0.4 },
      ],
      step: 0,
      t: 0,
    };
    expect(sim.advance(work, 0.7)).toBe(false);
    expect(work.step).toBe(2);
    expect(work.t).toBeCloseTo(0.05, 10);
    expect(sim.advance(work, 0.36)).toBe(true);
  });

  it('places a ticket seller beside a mounted buyer, spread from the other sellers', () => {
    const sim = tradeWorld();
    const rider = person(sim, 'goods', { x: 1000, mounted: true });
    const seller = { x: 1200, index: 2, goodsId: 'veso' } as unknown as Parameters<typeof sim.handoverSpot>[0];
    expect(sim.handoverSpot(seller, rider)).toEqual({ x: 1158, y: 1638 });
  });
});

describe('pops over the street', () => {
  it('shows a keyed pop once within its gap, and never off the view', () => {
    const sim = tradeWorld();
    const drama = vi.spyOn(sim, 'drama');
    sim.shopDrama('tip.0', 'TIỀN BO!', 500, 900, 0xd99a1e, 25, 0.08, 38);
    sim.shopDrama('tip.0', 'TIỀN BO!', 500, 900, 0xd99a1e, 25, 0.08, 38);
    sim.shopDrama('tip.1', 'TIỀN BO!', 5000, 900, 0xd99a1e, 25, 0.08, 38);
    expect(drama).toHaveBeenCalledTimes(1);
    expect(drama).toHaveBeenCalledWith('TIỀN BO!', 500, 900, 0.08, 0xd99a1e, 38);
    sim.elapsed += 25;
    sim.shopDrama('tip.0', 'TIỀN BO!', 500, 900, 0xd99a1e, 25, 0.08, 38);
    expect(drama).toHaveBeenCalledTimes(2);
  });

  it('lets a walking bystander comment on a pop, unkindly on a walk-out', () => {
    const sim = tradeWorld();
    const walker = person(sim, 'passer', { state: 'walking', x: 600, sayTimer: 0 });
    const talk = vi.spyOn(sim, 'talk');
    sim.shopDrama('walk.0', 'BỎ ĐI!', 500, 900, 0xd9544d, 20, 0.2, 44);
    expect(talk).toHaveBeenCalledWith(walker, 'shop.gawkBad', 0.6);
  });
});
