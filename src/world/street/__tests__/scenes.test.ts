import { describe, expect, it, vi } from 'vitest';
import { livelinessAt, type Sim } from '../../index';
import type { Football } from '../scenes';
import type { BigScene } from '../plan/scenePlan';
import type { RandomEventType, StreetEvent } from '../streetEvents';
import { stored } from '../../save/__tests__';
import { newWorld, pinChance, putPerson, putVehicle, setHour, STEP, worldAt } from './sceneFixture';

const WEEKEND = 6;

/** Steps the big-scene plan through one day, each scene ending the moment it started; the starts of each kind. */
function startsInADay(sim: Sim): Record<BigScene, number> {
  const starts = { football: 0, brawl: 0, crash: 0 };
  vi.spyOn(sim, 'startFootball').mockImplementation(() => {
    starts.football += 1;
    sim.football = {} as Football;
  });
  vi.spyOn(sim, 'startBrawl').mockImplementation(() => {
    starts.brawl += 1;
    sim.brawl = {} as NonNullable<Sim['brawl']>;
  });
  vi.spyOn(sim, 'startCrash').mockImplementation(() => {
    starts.crash += 1;
    sim.crash = {} as NonNullable<Sim['crash']>;
  });
  vi.spyOn(sim, 'updateFootball').mockImplementation(() => {});
  vi.spyOn(sim, 'updateBrawl').mockImplementation(() => {});
  vi.spyOn(sim, 'updateCrash').mockImplementation(() => {});
  sim.planScenes();
  for (let h = 5; h < 21.9; h += 0.05) {
    setHour(sim, h);
    sim.football = null;
    sim.brawl = null;
    sim.crash = null;
    sim.updateScenes(STEP);
  }
  return starts;
}

describe('the big scenes’ day plan', () => {
  it.each([
    ['quiet', 0, 0, { football: 1, brawl: 1, crash: 1 }],
    ['busy, capped to quiet', 2, 0, { football: 3, brawl: 1, crash: 1 }],
    ['busy', 2, 2, { football: 3, brawl: 3, crash: 3 }],
  ] as const)('on a %s street each big scene starts at most its daily cap: %j', (_name, level, cap, starts) => {
    // Every chance succeeds, so only the caps and the latest hours hold the scenes back.
    const sim = newWorld(5, { lively: livelinessAt(level, cap) });
    sim.day = WEEKEND;
    pinChance(sim);
    expect(startsInADay(sim)).toEqual(starts);
  });

  it('plans a weekend morning match’s second one 5.5 to 7 h later, before 17.6', () => {
    const sim = newWorld(5, { lively: livelinessAt(1) });
    sim.day = WEEKEND;
    setHour(sim, 8.5);
    pinChance(sim, 0.5);
    sim.sceneAgain('football', [5.5, 7], 17.6, 0.85);
    expect(sim.sceneAt.football).toBeCloseTo(8.5 + 6.25, 9);
    expect(sim.sceneCount.football).toBe(1);
  });

  it.each([0, 0.3, 0.54])('after a load at 18:30 (draws %s) drops the match and moves the morning brawl to 18.6–19.0', (r) => {
    const sim = worldAt(18.5, 3);
    const save = stored(sim.save());
    const later = newWorld(9);
    pinChance(later, r);
    later.load(save);
    expect(later.hour).toBeCloseTo(18.5, 6);
    expect(later.sceneAt.football).toBe(-1);
    expect(later.sceneAt.brawl).toBeGreaterThanOrEqual(18.6);
    expect(later.sceneAt.brawl).toBeLessThanOrEqual(19.0);
  });
});

describe('the scene gate', () => {
  const blockers: Array<[string, (sim: Sim) => void]> = [
    ['the title’s demo world', (sim) => (sim.demo = true)],
    ['the tutorial', (sim) => (sim.intro = { step: 0, t: 0, tu: 0, porters: [], truck: null, again: false })],
    ['the morning set-up', (sim) => (sim.prep = {} as NonNullable<Sim['prep']>)],
    ['the day’s closing', (sim) => (sim.phase = 'closing')],
    ['a raid', (sim) => (sim.raid = {} as NonNullable<Sim['raid']>)],
    ['a prize ceremony', (sim) => (sim.ceremony = {} as NonNullable<Sim['ceremony']>)],
    ['an investor on stage', (sim) => vi.spyOn(sim, 'angelLive').mockReturnValue(true)],
    ['a property-deal visit', (sim) => (sim.dealVisit = {} as NonNullable<Sim['dealVisit']>)],
  ];

  it('is open on an ordinary open day', () => {
    expect(worldAt(12).sceneOk()).toBe(true);
  });

  it.each(blockers)('keeps a due match from starting during %s', (_name, block) => {
    const sim = worldAt(12);
    block(sim);
    const start = vi.spyOn(sim, 'startFootball');
    sim.sceneAt.football = 11;
    sim.updateScenes(STEP);
    expect(sim.sceneOk()).toBe(false);
    expect(start).not.toHaveBeenCalled();
  });
});

describe('the shared event slot', () => {
  function eventWorld(): { sim: Sim; started: RandomEventType[] } {
    const sim = worldAt(12);
    const started: RandomEventType[] = [];
    vi.spyOn(sim, 'startEvent').mockImplementation((type) => {
      started.push(type);
      sim.ev = { type, phase: 'go', t: 0, x: 1000, cast: [], helpers: [] };
      return true;
    });
    vi.spyOn(sim, 'updateStreetEvent').mockImplementation(() => {});
    sim.evAt = { snatch: 11, stall: 11, lion: 11, wedding: 11, tiktok: 11 };
    return { sim, started };
  }

  it('runs one event at a time, in the order snatch, stall, lion, wedding, tiktok', () => {
    const { sim, started } = eventWorld();
    sim.updateEvents(STEP);
    sim.updateEvents(STEP);
    expect(started).toEqual(['snatch']);
    expect(sim.evAt).toEqual({ snatch: -1, stall: 11, lion: 11, wedding: 11, tiktok: 11 });
    sim.endEvent();
    sim.updateEvents(STEP);
    expect(started).toEqual(['snatch', 'stall']);
  });

  it.each([
    ['a crash', (sim: Sim) => (sim.crash = {} as NonNullable<Sim['crash']>)],
    ['a brawl', (sim: Sim) => (sim.brawl = {} as NonNullable<Sim['brawl']>)],
    ['a roadside check', (sim: Sim) => (sim.check = {} as NonNullable<Sim['check']>)],
  ])('starts none during %s; the due events wait', (_name, block) => {
    const { sim, started } = eventWorld();
    block(sim);
    sim.updateEvents(STEP);
    expect(started).toEqual([]);
    expect(sim.evAt.snatch).toBe(11);
  });

  it('tries an event that could not start again 0.3 h later, and no more after 20:00', () => {
    const sim = worldAt(12);
    vi.spyOn(sim, 'startEvent').mockReturnValue(false);
    sim.evAt = { snatch: 11, stall: -1, lion: -1, wedding: -1, tiktok: -1 };
    sim.updateEvents(STEP);
    expect(sim.evAt.snatch).toBeCloseTo(sim.hour + 0.3, 9);
    setHour(sim, 20.2);
    sim.updateEvents(STEP);
    expect(sim.evAt.snatch).toBe(-1);
  });

  it('ends an event sparing the people another scene holds, even one cast for an event', () => {
    const sim = worldAt(12);
    const walker = putPerson(sim, 'npc', { cast: 'event', state: 'npc', dir: 1 });
    const player = putPerson(sim, 'passer', { cast: 'football', state: 'scene' });
    const pupil = putPerson(sim, 'passer', { body: 'kid', cast: 'event', state: 'walking' });
    const extra = putPerson(sim, 'npc', { cast: 'event', state: 'npc' });
    const sweeper = putPerson(sim, 'sweeper', { state: 'sweeping' });
    sweeper.kf = { mode: 'class', t: 3, x0: 0, y0: 0, x1: 0, y1: 0, kids: [pupil.id] };
    const van = putVehicle(sim, 'xetai', { scripted: true, state: 'parked' });
    const ev: StreetEvent = { type: 'wedding', phase: 'go', t: 0, x: 700, cast: [walker.id, player.id, pupil.id, extra.id], temp: [extra.id], helpers: [], veh: van.id };
    sim.ev = ev;
    sim.endEvent();
    expect(sim.ev).toBeNull();
    expect(walker).toMatchObject({ cast: undefined, state: 'leaving', dir: 1 });
    expect(player).toMatchObject({ cast: 'football', state: 'scene' });
    expect(pupil).toMatchObject({ cast: 'event', state: 'walking' });
    expect(extra.state).toBe('gone');
    expect(van.state).toBe('gone');
  });

  it('lets the stalled rider of a motorbike ride off on it when the event ends', () => {
    const sim = worldAt(12);
    const bike = putVehicle(sim, 'xemay', { state: 'parked', speed: 0 });
    const rider = putPerson(sim, 'passer', { cast: 'event', state: 'npc', vehicleId: bike.id });
    bike.riderId = rider.id;
    sim.ev = { type: 'stall', phase: 'go', t: 0, x: 700, cast: [rider.id], helpers: [], actor: rider.id, veh: bike.id };
    sim.endEvent();
    expect(rider).toMatchObject({ cast: undefined, mounted: true, state: 'riding' });
    expect(bike.state).toBe('moving');
  });
});
