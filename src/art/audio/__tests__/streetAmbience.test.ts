import { afterEach, describe, expect, it, vi } from 'vitest';
import { birdLevel, cityLevel } from '../ambience';
import type { SoundPerson, SoundVehicle } from '../soundWorld';
import { param, soundRig, testWorld } from './soundRig';

afterEach(() => vi.restoreAllMocks());

function bike(id: number, x: number, speed = 200): SoundVehicle {
  return { id, defId: 'xemay', state: 'moving', x, dir: 1, speed };
}

function animal(id: number, species: string, x: number, fields: Partial<SoundPerson> = {}): SoundPerson {
  return { id, x, state: 'walk', species, breed: null, say: null, ...fields };
}

describe('street ambience', () => {
  it('leaves the city hum at 0.4 of its dry level in full rain, and lets the rain in', () => {
    const rig = soundRig();
    rig.frame();
    const city = param(rig.scape.graph!.city.gain);
    const dry = city.aim;
    expect(dry).toBeCloseTo(0.05, 12);
    rig.world.weather.rain = 1;
    rig.frame();
    expect(city.aim / dry).toBeCloseTo(0.4, 12);
    const g = rig.scape.graph!;
    expect([param(g.rainHiss.gain).aim, param(g.rainMid.gain).aim, param(g.rainBody.gain).aim]).toEqual([0.12, 0.07, 0.16]);
    expect(param(g.rainBodyLp.frequency).aim).toBe(2000);
  });

  it.each([
    [3, 0.4],
    [6.5, 0.7],
    [12, 1],
    [20, 0.56],
    [23.5, 0.35],
  ])('hums at level %s at %s h', (hour, level) => expect(cityLevel(hour)).toBeCloseTo(level, 12));

  it.each([
    [4.9, 0],
    [5, 1],
    [8, 1],
    [8.75, 0.5],
    [9.5, 0],
    [12, 0],
  ])('has birds at level %s at %s h', (hour, level) => expect(birdLevel(hour)).toBeCloseTo(level, 12));

  it.each([
    ['birds at dawn', 6, 'bird'],
    ['crickets at night', 20, 'cricket'],
  ] as const)('keeps %s quiet in hard rain', (_name, hour, sound) => {
    const rig = soundRig(testWorld({ hour }));
    const played = vi.spyOn(rig.scape.shots!, sound);
    for (let i = 0; i < 400; i++) rig.frame(0.05);
    expect(played).toHaveBeenCalled();
    played.mockClear();
    rig.world.weather.rain = 1;
    for (let i = 0; i < 400; i++) rig.frame(0.05);
    expect(played).not.toHaveBeenCalled();
  });

  it('gives the three nearest moving engines a voice and none to a vehicle 1000 px off a 600 px view', () => {
    const world = testWorld({
      viewLeft: 700,
      viewRight: 1300,
      vehicles: [
        bike(1, 1000 + 999),
        bike(2, 1000 - 1000),
        bike(3, 1000 + 100),
        { ...bike(4, 1000), state: 'parked' },
        { ...bike(5, 1000), defId: 'xedap' },
        bike(6, 1000 - 300),
        bike(7, 1000 + 500),
      ],
    });
    const rig = soundRig(world);
    rig.frame();
    const bound = () => rig.scape.graph!.engines.map((v) => v.vehicleId).sort((a, b) => a - b);
    expect(bound()).toEqual([3, 6, 7]);
    world.vehicles = [bike(1, 1000 + 999), bike(2, 1000 - 1000), bike(3, 1000 + 100)];
    rig.frame();
    expect(bound()).toEqual([-1, 1, 3]);
    const voice = rig.scape.graph!.engines.find((v) => v.vehicleId === -1)!;
    expect(param(voice.amp.gain).aim).toBe(0);
  });

  it('pitches an engine by its load and bends it as it passes', () => {
    const world = testWorld({ vehicles: [bike(1, 540, 0)] });
    const rig = soundRig(world);
    rig.frame();
    const voice = rig.scape.graph!.engines.find((v) => v.vehicleId === 1)!;
    expect(param(voice.osc.frequency).aim).toBeCloseTo(92 * 0.72, 9);
    world.vehicles = [{ ...bike(1, 540 + 260), speed: 1e6 }];
    rig.frame();
    // Full load (capped at 1.2) and moving away to the right: the pitch drops by 7 %.
    expect(param(voice.osc.frequency).aim).toBeCloseTo(92 * (0.72 + 0.45 * 1.2) * 0.93, 9);
  });

  it('rolls a shutter up for a door that opens and down for one that closes, but not twice within 1.2 s', () => {
    const world = testWorld({ doors: new Map([[300, 5]]) });
    const rig = soundRig(world);
    const shutter = vi.spyOn(rig.scape.shots!.kit.ctx, 'createBufferSource');
    rig.frame();
    expect(shutter).not.toHaveBeenCalled();
    world.doors.set(600, 5);
    rig.frame();
    expect(rig.fresh().length).toBeGreaterThan(0);
    rig.frame(1);
    world.doors.delete(300);
    rig.frame();
    expect(rig.fresh()).toHaveLength(0);
    rig.frame(0.3);
    world.doors.delete(600);
    rig.frame();
    // down: the rattling noise, its rattle and the landing thud
    expect(rig.fresh()).toHaveLength(3);
  });

  it.each([
    ['a rat', animal(1, 'rat', 540, { say: 'chít' }), 'squeak', [1]],
    ['a yelping dog', animal(1, 'dog', 540, { say: 'ẳng', sayKey: 'pet.yelp', breed: 'corgi' }), 'yelp', [1, 'corgi']],
    ['a hurt cat', animal(1, 'cat', 540, { say: 'ngoao', sayKey: 'pet.yelpCat' }), 'meow', [1.2, true]],
    ['a hissing cat', animal(1, 'cat', 540, { say: 'khè', sayKey: 'pet.hiss' }), 'hiss', [1]],
    ['a cat', animal(1, 'cat', 540, { say: 'meo' }), 'meow', [1, false]],
    ['a whining dog', animal(1, 'dog', 540, { say: 'ư ử', sayKey: 'animal.dog' }), 'whine', [0.8]],
    ['a barking dog', animal(1, 'dog', 540, { say: 'gâu', sayKey: 'pet.bark', breed: 'muc' }), 'bark', [1, 'muc', 3]],
    ['a dog', animal(1, 'dog', 540, { say: 'gâu' }), 'bark', [1, null, 2]],
    ['the noodle seller', { ...animal(1, 'x', 540, { say: 'cốc cốc', sayKey: 'noodle.knock' }), species: null }, 'knock', [1]],
  ] as const)('gives %s its voice when it starts a line', (_name, person, sound, heard) => {
    const world = testWorld({ people: [] });
    const rig = soundRig(world);
    const played = vi.spyOn(rig.scape.shots!, sound);
    world.people = [person];
    rig.frame();
    expect(played).toHaveBeenCalledTimes(1);
    // (time, pan, distance factor, ...): the animal stands at the centre.
    const [, pan, g, ...rest] = played.mock.calls[0] as unknown[];
    expect([pan, g]).toEqual([0, heard[0]]);
    expect(rest).toEqual(heard.slice(1));
    rig.frame();
    expect(played).toHaveBeenCalledTimes(1);
  });

  it('keeps an animal far off screen silent', () => {
    const rig = soundRig();
    const bark = vi.spyOn(rig.scape.shots!, 'bark');
    rig.world.people = [animal(1, 'dog', 540 + 1100, { say: 'gâu' })];
    rig.frame();
    expect(bark).not.toHaveBeenCalled();
  });

  it('beats the lion-dance drum every 0.2 s while the lion dances and every 0.34 s on its way', () => {
    const world = testWorld({ ev: { type: 'lion', phase: 'come', lion: { x: 540 } } });
    const rig = soundRig(world);
    // The rig's first update already struck beat 0.
    const beat = vi.spyOn(rig.scape.shots!, 'drumBeat');
    const gaps = () => {
      const times = beat.mock.calls.map((call) => call[0]);
      return times.slice(1).map((t, i) => t - times[i]);
    };
    for (let i = 0; i < 200; i++) rig.frame(0.01);
    expect(gaps().every((gap) => Math.abs(gap - 0.34) <= 0.01 + 1e-9)).toBe(true);
    world.ev = { type: 'lion', phase: 'dance', lion: { x: 540 } };
    rig.frame(0.34);
    beat.mockClear();
    for (let i = 0; i < 200; i++) rig.frame(0.01);
    expect(gaps().every((gap) => Math.abs(gap - 0.2) <= 0.01 + 1e-9)).toBe(true);
    expect(beat.mock.calls.length).toBeGreaterThanOrEqual(9);
    const beats = beat.mock.calls.map((call) => call[3]);
    expect(beats.slice(1).every((b, i) => b === (beats[i] + 1) % 8)).toBe(true);
  });

  it('rolls thunder in a storm and drips on a wet street', () => {
    const rig = soundRig(testWorld({ weather: { rain: 0.9, wet: 0.8 } }));
    const thunder = vi.spyOn(rig.scape.shots!, 'thunder');
    const drip = vi.spyOn(rig.scape.shots!, 'drip');
    for (let i = 0; i < 14 * 20; i++) rig.frame(0.05);
    expect(thunder).toHaveBeenCalledWith(expect.any(Number), 0.9);
    expect(drip.mock.calls.length).toBeGreaterThan(5);
  });

  it('lets a busy engine honk now and then, but not in a demo world', () => {
    for (const demo of [false, true]) {
      const rig = soundRig(testWorld({ demo, vehicles: [bike(1, 600)] }));
      const horn = vi.spyOn(rig.scape.shots!, 'horn');
      for (let i = 0; i < 21 * 20; i++) rig.frame(0.05);
      expect(horn.mock.calls.length).toBe(demo ? 0 : 1);
    }
  });
});
