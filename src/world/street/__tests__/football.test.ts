import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../../../shared';
import { Sim } from '../../index';
import type { Ball } from '../scenes';
import { newWorld, openStall, setHour, STEP, streetAt } from './sceneFixture';

function ball(over: Partial<Ball>): Ball {
  return { x: 0, y: 0, z: 0, vx: 0, vy: 0, vz: 0, held: null, last: null, spin: 0, ...over };
}

function bonks(sim: Sim): GameEvent[] {
  const seen: GameEvent[] = [];
  sim.bus.on({ subject: 'game', verb: 'ballBonk' }, (e) => seen.push(e));
  return seen;
}

describe('the football', () => {
  it('falls at the world’s gravity and is played by kids under the world’s nicknames', () => {
    expect(Sim.GRAVITY).toBe(1100);
    expect(Sim.KID_NICKS).toEqual(['Tí', 'Tèo', 'Bin', 'Su', 'Bo', 'Mít', 'Ốc', 'Cu Tủn']);
    const sim = streetAt(16);
    sim.startFootball();
    const nicks = sim.football?.kids.map((k) => k.nick) ?? [];
    expect(nicks.length).toBeGreaterThanOrEqual(3);
    for (const nick of nicks) expect(Sim.KID_NICKS).toContain(nick);
  });

  it.each([
    ['kicked hard', 400, 0.55 * 400, 1],
    ['rolling slowly', 100, 0.55 * 100, 0],
  ])('%s into a counter bounces back at 0.55 of its speed, with "ballBonk" only when fast', (_name, speed, back, bonked) => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    const zone = sim.counterZones()[0];
    const seen = bonks(sim);
    const b = ball({ x: zone.left - 4, y: sim.config.stallY, vx: speed, z: 10 });
    sim.ballBounce(b);
    expect(b.vx).toBeCloseTo(-back, 9);
    expect(b.x).toBe(zone.left - 8);
    expect(b.vz).toBeGreaterThanOrEqual(60);
    expect(seen).toHaveLength(bonked);
  });

  it('flies over a counter lower than the ball', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    const zone = sim.counterZones()[0];
    const b = ball({ x: zone.left - 4, y: sim.config.stallY, vx: 400, z: 200 });
    sim.ballBounce(b);
    expect(b.vx).toBe(400);
  });

  it.each([
    ['a counter', 230, (sim: Sim) => sim.counterX(openStall(sim, 0, 'caphe'))],
    ['a brawl', 700, (sim: Sim) => (sim.brawl = { x: 1300 } as NonNullable<Sim['brawl']>).x],
    ['a crash', 700, (sim: Sim) => (sim.crash = { x: 1300 } as NonNullable<Sim['crash']>).x],
  ])('finds its pitch more than %s px from %s', (_name, clear, put) => {
    const sim = streetAt(16);
    const x = put(sim);
    sim.startFootball();
    expect(Math.abs((sim.football?.x0 ?? x) - x)).toBeGreaterThan(clear);
  });
});

describe('a street football match', () => {
  /** A match at 16:00 played by the whole world until it is over; what it went through. */
  function playMatch(seed: number): { sim: Sim; phases: string[]; events: string[] } {
    const sim = newWorld(seed, { viewLeft: 2200, viewRight: 3280 });
    setHour(sim, 15.9);
    sim.sceneAt.football = 15.95;
    const phases: string[] = [];
    const events: string[] = [];
    sim.bus.on({ subject: 'game' }, (e) => {
      if (['football', 'ballHit', 'ballBonk', 'kidTouch'].includes(e.verb)) events.push(e.verb);
    });
    for (let i = 0; i < 440 / STEP; i++) {
      sim.update(STEP);
      const phase = sim.football?.phase;
      if (phase && phases[phases.length - 1] !== phase) phases.push(phase);
      if (phases.length > 0 && !sim.football) break;
    }
    return { sim, phases, events };
  }

  it.each([20260925, 7])('seed %i: the kids gather, play and go home, and nobody stays cast for it', (seed) => {
    const { sim, phases, events } = playMatch(seed);
    expect(events[0]).toBe('football');
    expect(phases.slice(0, 2)).toEqual(['gather', 'play']);
    expect(phases[phases.length - 1]).toBe('disperse');
    expect(sim.football).toBeNull();
    expect(sim.people.filter((p) => p.cast === 'football')).toEqual([]);
    // A mother who comes calls, storms over and scolds before she leads her kid home.
    if (phases.includes('call')) expect(phases.slice(2, 5)).toEqual(['call', 'storm', 'scold']);
  }, 120_000);
});
