import { describe, expect, it } from 'vitest';
import { policeYard } from '../../../shared';
import type { Person, Sim } from '../../index';
import { putPerson, putVehicle, STEP, streetAt } from './sceneFixture';

function dog(sim: Sim, owner: Person): Person {
  return putPerson(sim, 'animal', { species: 'dog', followId: owner.id, state: 'following', x: owner.x - 40 });
}

describe('the police truck', () => {
  it('comes out of the yard first, and from beyond the view while the yard’s truck is out', () => {
    const sim = streetAt(10);
    const yard = policeYard(sim.config).x;
    sim.viewLeft = yard - 2000;
    sim.viewRight = yard - 900;
    const first = { x: yard - 1500, truck: null as number | null };
    const second = { x: yard - 1300, truck: null as number | null };
    sim.callPolice(first);
    sim.callPolice(second);
    const yardTruck = sim.vehicleById(first.truck);
    const farTruck = sim.vehicleById(second.truck);
    expect(yardTruck?.x).toBe(yard);
    expect(yardTruck?.yard?.mode).toBe('out');
    expect(sim.policeOut).toBe(first.truck);
    expect(farTruck?.x).toBe(Math.max(sim.viewRight + 500, second.x + 1400));
    expect([farTruck?.dir, farTruck?.y, farTruck?.siren]).toEqual([-1, sim.config.laneFarY, true]);
  });

  it('from beyond the view when the yard lies more than 6000 px away', () => {
    const sim = streetAt(10);
    const far = { x: policeYard(sim.config).x - 6100, truck: null as number | null };
    sim.callPolice(far);
    expect(sim.policeOut).toBeNull();
    expect(sim.vehicleById(far.truck)?.yard).toBeUndefined();
  });
});

describe('officers on foot', () => {
  it.each([
    ['an off-duty officer', { uniform: 'cop' as const }, true],
    ['a traffic officer directing', { kind: 'police' as const, state: 'directing' as const }, true],
    ['one already in a scene', { uniform: 'cop' as const, cast: 'brawl' }, false],
    ['a mounted one', { uniform: 'cop' as const, mounted: true }, false],
    ['raid crew', { kind: 'police' as const, state: 'directing' as const, raid: true }, false],
    ['a civilian', {}, false],
  ] as Array<[string, Partial<Person>, boolean]>)('%s can be enlisted: %s', (_name, over, found) => {
    const sim = streetAt(10);
    const p = putPerson(sim, over.kind ?? 'passer', { x: 1000, state: 'walking', ...over });
    expect(sim.officerNear(900, sim.config.walkY) === p).toBe(found);
  });

  it('takes the nearest in x within range', () => {
    const sim = streetAt(10);
    putPerson(sim, 'passer', { uniform: 'cop', x: 1700 });
    const near = putPerson(sim, 'passer', { uniform: 'militia', x: 1300 });
    expect(sim.officerNear(900, sim.config.walkY)).toBe(near);
    expect(sim.officerNear(900, sim.config.walkY, 300)).toBeUndefined();
  });
});

describe('companions and pets', () => {
  it('a suspect’s dog goes to a resident bystander rather than a stranger, who says so', () => {
    const sim = streetAt(10);
    const owner = putPerson(sim, 'passer', { x: 900, state: 'scene', cast: 'brawl' });
    const pet = dog(sim, owner);
    const stranger = putPerson(sim, 'npc', { x: 880, state: 'walking' });
    const resident = putPerson(sim, 'passer', { x: 1300, state: 'walking', rid: 12 });
    stranger.rid = undefined;
    sim.handPet(pet, owner);
    expect(pet.followId).toBe(resident.id);
    expect(resident.sayKey).toBe('arrest.petKeep');
  });

  it('with nobody within 650 px the dog walks off', () => {
    const sim = streetAt(10);
    const owner = putPerson(sim, 'passer', { x: 900, state: 'scene', cast: 'brawl' });
    const pet = dog(sim, owner);
    putPerson(sim, 'passer', { x: 1600, state: 'walking', rid: 12 });
    sim.handPet(pet, owner);
    expect([pet.followId, pet.state]).toEqual([null, 'leaving']);
  });

  it.each([
    [true, 'arrest.kidBoardMa'],
    [false, 'arrest.kidBoard'],
  ])('a kid whose lead is a woman: %s boards saying %s', (female, key) => {
    const sim = streetAt(10);
    const truck = putVehicle(sim, 'xecanhsat', { x: 1000, dir: -1, state: 'parked' });
    const lead = putPerson(sim, 'passer', { x: 1100, female });
    const kid = putPerson(sim, 'passer', { body: 'kid', x: 1150, y: sim.config.parkY - 40 });
    let boarded = [lead.id];
    for (let t = 0; t < 10 && !boarded.includes(kid.id); t += STEP) {
      boarded = sim.kinBoard(kid, lead, boarded, truck, 0, STEP);
    }
    expect(boarded).toContain(kid.id);
    expect(kid.sayKey).toBe(key);
  });
});

describe('the custody check', () => {
  it('frees a companion of someone who rode away on the truck after 5 s', () => {
    const sim = streetAt(10);
    const taken = putPerson(sim, 'passer', { state: 'gone' });
    sim.custody.add(taken.id);
    const pal = putPerson(sim, 'passer', { state: 'following', followId: taken.id });
    for (let s = 1; s <= 4; s++) expect(sim.guardCustody(1)).toBe(0);
    expect(pal.state).toBe('following');
    expect(sim.guardCustody(1)).toBe(1);
    expect([pal.state, pal.followId]).toEqual(['leaving', null]);
  });

  it('frees someone still cast by a police scene that no longer holds it, and forgets timers not met', () => {
    const sim = streetAt(10);
    const left = putPerson(sim, 'passer', { state: 'scene', cast: 'crash' });
    sim.guardCustody(3);
    left.cast = undefined;
    left.state = 'walking';
    sim.guardCustody(1);
    expect(sim.orphanT.size).toBe(0);
    left.cast = 'crash';
    for (let s = 0; s < 4; s++) sim.guardCustody(1);
    expect(left.cast).toBe('crash');
    expect(sim.guardCustody(1)).toBe(1);
    expect([left.cast, left.state]).toEqual([undefined, 'leaving']);
  });

  it('keeps the last 200 once custody passes 400', () => {
    const sim = streetAt(10);
    for (let id = 1; id <= 401; id++) sim.custody.add(100000 + id);
    sim.guardCustody(1);
    expect(sim.custody.size).toBe(200);
    expect(sim.custody.has(100401)).toBe(true);
    expect(sim.custody.has(100201)).toBe(false);
  });
});
