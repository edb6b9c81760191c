import { describe, expect, it } from 'vitest';
import type { Person, Sim } from '../../index';
import { putPerson, STEP, streetAt } from './sceneFixture';

function run(sim: Sim, seconds: number, until: () => boolean = () => false): void {
  for (let t = 0; t < seconds && !until(); t += STEP) {
    sim.elapsed += STEP;
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    sim.updateScenes(STEP);
  }
}

/** A street with only the given walkers in view. */
function walkers(xs: number[], seed?: number): { sim: Sim; people: Person[] } {
  const sim = streetAt(10, seed);
  const people = xs.map((x) => putPerson(sim, 'passer', { x, state: 'walking', exitX: 99999 }));
  return { sim, people };
}

describe('the brawl', () => {
  it('with nobody else in view, the second fighter walks in from off-screen on the far side', () => {
    const { sim, people } = walkers([700]);
    sim.startBrawl();
    const b = sim.brawl;
    expect(b?.a).toBe(people[0].id);
    const other = sim.personById(b?.b);
    expect(other && other.x > sim.viewRight).toBe(true);
    expect(other?.y).toBe(sim.config.walkY);
  });

  it('starts nothing with no adult in view', () => {
    const { sim } = walkers([]);
    sim.startBrawl();
    expect(sim.brawl).toBeNull();
  });

  it('an officer walking past during the argument ends it before any blow, and the truck comes for the arrest', () => {
    const { sim } = walkers([900, 1000]);
    sim.startBrawl();
    run(sim, 30, () => sim.brawl?.phase === 'argue');
    putPerson(sim, 'passer', { uniform: 'cop', x: 1300, state: 'walking' });
    run(sim, 1);
    const b = sim.brawl;
    expect(b?.phase).toBe('police');
    expect(b?.turn).toBe(0);
    expect(b?.truck).not.toBeNull();
  });

  it('casts exactly one caller, at most one filmer, two separators and two yellers', () => {
    const { sim } = walkers([900, 960, ...Array.from({ length: 12 }, (_, k) => 700 + 50 * k)]);
    sim.startBrawl();
    run(sim, 12, () => sim.brawl?.phase === 'fight');
    run(sim, 1);
    const b = sim.brawl;
    if (!b) throw new Error('no brawl');
    const kinds = b.watchers.map((id) => sim.personById(id)?.react?.kind);
    expect(b.watchers.length).toBeLessThanOrEqual(11);
    expect(kinds.filter((k) => k === 'call')).toHaveLength(1);
    expect(kinds.filter((k) => k === 'live')).toHaveLength(1);
    expect(kinds.filter((k) => k === 'stop')).toHaveLength(2);
    expect(kinds.filter((k) => k === 'yell')).toHaveLength(2);
    expect(sim.personById(b.caller)?.react?.kind).toBe('call');
  });

  it('a fighter’s dog is given to the nearest resident onlooker, who says so', () => {
    // A seed whose fight ends in the arrest while the onlooker is still near.
    const { sim, people } = walkers([900, 1000], 4);
    const pet = putPerson(sim, 'animal', { species: 'dog', followId: people[0].id, state: 'following', x: 860 });
    sim.startBrawl();
    const b = sim.brawl;
    if (!b) throw new Error('no brawl');
    b.a = people[0].id;
    // Comes by once the fight has its two, so the brawl cannot take him for the second.
    const keeper = putPerson(sim, 'passer', { x: 800, state: 'walking', rid: 33, exitX: 99999, fade: 1 });
    const said: string[] = [];
    run(sim, 150, () => {
      if (keeper.sayKey) said.push(keeper.sayKey);
      return pet.followId === keeper.id || sim.brawl === null;
    });
    expect(pet.followId).toBe(keeper.id);
    expect(said).toContain('arrest.petKeep');
  });

  it('eight companions and two officers: the second officer walks the surplus to the station', () => {
    const { sim, people } = walkers([900, 1000]);
    const [a] = people;
    for (let k = 0; k < 8; k++) putPerson(sim, 'passer', { state: 'following', followId: a.id, x: 880 - 10 * k, stopX: 34 });
    sim.startBrawl();
    const b = sim.brawl;
    if (!b) throw new Error('no brawl');
    expect(b.kin.length).toBeGreaterThanOrEqual(8);
    run(sim, 200, () => sim.brawl?.phase === 'load');
    expect(sim.brawl?.phase).toBe('load');
    run(sim, 0.5);
    const second = sim.brawl?.cops[1];
    const walking = sim.brawl?.kin.filter((k) => k.of === second) ?? [];
    expect(walking.length).toBeGreaterThanOrEqual(1);
    run(sim, 60, () => sim.brawl?.phase === 'leave');
    expect(sim.brawl?.boarded.length).toBeLessThanOrEqual(sim.brawl ? 2 + sim.brawl.kin.length + 2 : 0);
    for (const k of walking) expect(sim.brawl?.boarded.includes(k.id)).toBe(false);
  });

  it('ends with both fighters taken and nobody left in its cast', () => {
    const { sim } = walkers([900, 1000]);
    sim.startBrawl();
    run(sim, 400, () => sim.brawl === null);
    expect(sim.brawl).toBeNull();
    expect(sim.people.filter((p) => p.cast === 'brawl' && p.state !== 'gone')).toEqual([]);
    expect(sim.lastBrawlAt).toBeGreaterThan(0);
  });
});
