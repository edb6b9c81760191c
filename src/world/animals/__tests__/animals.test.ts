import { describe, expect, it } from 'vitest';
import { putPerson, streetAt } from '../../streetLife/__tests__/streetFixture';

describe('animals', () => {
  it('a cat begs at a diner but runs 320 px from a sweeper even then', () => {
    const sim = streetAt(12);
    const cat = putPerson(sim, 'animal', { species: 'cat', x: 2000, y: sim.config.walkY });
    putPerson(sim, 'stall', { state: 'served', x: 2200, y: sim.config.standY });
    sim.clock = 20 * ((3 - (cat.id % 3) + 1) % 3);
    expect(sim.animalBrain(cat)).toMatchObject({ act: 'sit', say: 'animal.cat', x: 2150 });
    putPerson(sim, 'sweeper', { x: 1900 });
    expect(sim.animalBrain(cat)).toMatchObject({ x: 2320, y: sim.config.walkY - 20, act: 'sit', run: true });
  });

  it('shelters under the eaves in the rain', () => {
    const sim = streetAt(12);
    sim.weather.rain = 0.5;
    const dog = putPerson(sim, 'animal', { species: 'dog', x: 2000 });
    expect(sim.animalBrain(dog)).toMatchObject({ x: 2000, y: sim.config.facadeY + 18, act: 'lie' });
  });

  it('begs at the nearest diner, and minds only a sweeper on the street and within reach', () => {
    const sim = streetAt(12);
    const dog = putPerson(sim, 'animal', { species: 'dog', x: 2000, y: sim.config.walkY });
    sim.clock = 20 * ((3 - (dog.id % 3) + 1) % 3);
    putPerson(sim, 'stall', { state: 'served', x: 2300, y: sim.config.standY });
    putPerson(sim, 'stall', { state: 'dining', seated: true, x: 1800, y: sim.config.standY });
    putPerson(sim, 'stall', { state: 'dining', seated: false, x: 1950, y: sim.config.standY });
    putPerson(sim, 'sweeper', { x: 2100, state: 'gone' });
    putPerson(sim, 'sweeper', { x: 2160 });
    expect(sim.animalBrain(dog)).toMatchObject({ x: 1850, act: 'sit', say: 'animal.dog', why: 'beg' });
    // Two 20 s later is the dog's third that it does not beg.
    sim.clock += 40;
    expect(sim.animalBrain(dog)?.why).not.toBe('beg');
    putPerson(sim, 'sweeper', { x: 1880 });
    expect(sim.animalBrain(dog)).toMatchObject({ x: 2320, why: 'sweeper' });
  });
});
