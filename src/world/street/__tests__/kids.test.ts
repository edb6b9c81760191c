import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../../../shared';
import { livelinessAt, type Person, type Sim } from '../../index';
import { newWorld, pinChance, putPerson, reactFor, setHour, streetAt, sureStreet } from './sceneFixture';

function kid(sim: Sim, over: Partial<Person> = {}): Person {
  return putPerson(sim, 'passer', { body: 'kid', state: 'walking', ...over });
}

function events(sim: Sim, verb: string): GameEvent[] {
  const seen: GameEvent[] = [];
  sim.bus.on({ subject: 'game', verb }, (e) => seen.push(e));
  return seen;
}

describe('kids', () => {
  it('beg a free adult for lucky money, who answers', () => {
    const sim = sureStreet(12);
    const adult = putPerson(sim, 'passer', { x: 800, state: 'walking', female: true });
    const beggar = kid(sim, { x: 700, react: { kind: 'kid', n: 1, t: 9, t0: 9, foe: adult.id } });
    const touches = events(sim, 'kidTouch');
    reactFor(sim, beggar, 1.5);
    expect(adult.react).toMatchObject({ kind: 'kid', n: 101, foe: beggar.id, stay: true });
    expect(beggar.say).toContain('Cô');
    expect(touches.map((e) => e.data.kind)).toEqual(['beg']);
  });

  it('give up begging on arrival when the adult has started reacting to something else', () => {
    const sim = sureStreet(12);
    const adult = putPerson(sim, 'passer', { x: 800, state: 'walking', react: { kind: 'gust', t: 6, t0: 6.2, n: 1 } });
    const beggar = kid(sim, { x: 700, react: { kind: 'kid', n: 1, t: 9, t0: 9, foe: adult.id } });
    const lasted = reactFor(sim, beggar, 6);
    expect(lasted).toBeLessThan(2);
    expect(adult.react?.kind).toBe('gust');
  });

  it.each([
    ['a lone kid with nobody ahead does nothing', 1, 0],
    ['two kids walking together play tag', 2, 2],
  ])('%s', (_name, kids, tagging) => {
    const sim = sureStreet(12);
    const leader = kid(sim, { x: 900, dir: 1 });
    for (let i = 1; i < kids; i++) kid(sim, { x: 880, state: 'following', followId: leader.id });
    sim.kidPlayT = 0;
    sim.updateKids(0.01);
    expect(sim.people.filter((p) => p.react?.kind === 'kid' && p.react.n === 3)).toHaveLength(tagging);
  });

  it('start plays at the chosen level’s pace even on a capped device', () => {
    const sim = newWorld(1, { lively: livelinessAt(2, 0) });
    setHour(sim, 12);
    kid(sim);
    sim.kidPlayT = 5;
    sim.updateKids(1);
    expect(sim.kidPlayT).toBeCloseTo(5 - 1.7, 9);
  });

  it.each([
    ['alone walks off the street', false, { state: 'leaving' }, 1],
    ['with its parent there tugs at the parent instead', true, { state: 'walking' }, 0],
  ])('left standing 8 s, a kid %s', (_name, withParent, after, unstuck) => {
    const sim = streetAt(12);
    const parent = withParent ? putPerson(sim, 'passer', { x: 900 }) : null;
    const child = kid(sim, { x: 880, idleT: 8, followId: parent?.id ?? null, state: 'walking' });
    const seen = events(sim, 'kidUnstuck');
    sim.kidGuard(child);
    expect(child).toMatchObject(after);
    expect(seen).toHaveLength(unstuck);
    if (parent) expect(child.react).toMatchObject({ kind: 'kid', n: 5, foe: parent.id });
  });

  it('release a kid cast for a match that is over', () => {
    const sim = streetAt(12);
    const player = kid(sim, { cast: 'football', state: 'scene' });
    sim.kidGuard(player);
    expect(player).toMatchObject({ cast: undefined, state: 'leaving' });
  });

  it('bump into an adult, who staggers and grumbles', () => {
    const sim = streetAt(12);
    pinChance(sim);
    const adult = putPerson(sim, 'passer', { x: 760, state: 'walking' });
    const runner = kid(sim, { x: 700, react: { kind: 'kid', n: 2, t: 5, t0: 5, foe: adult.id } });
    reactFor(sim, runner, 1);
    expect(adult.react).toMatchObject({ kind: 'kid', n: 102, foe: runner.id });
    expect(runner.sayKey).toBe('kid.bumpSorry');
  });
});
