import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { putPerson } from '../../../__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import type { StageVisit } from '../stage';

/** Marks the pavement visits as running (their records' contents do not matter to the stage). */
function running(sim: Sim, visits: readonly StageVisit[]): void {
  for (const visit of visits) (sim as unknown as Record<StageVisit, unknown>)[visit] = { phase: 'talk', t: 0 };
}

describe('the stage a visit holds', () => {
  it.each([
    [600, true],
    [640, true],
    [700, false],
  ])('hushes a bystander %d px away: %s', (dx, quiet) => {
    const sim = socialWorld(1000, 12);
    sim.holdStage(2000, sim.config.walkY, [7], 1 / 60);
    expect(sim.hushed(2000 + dx, 99)).toBe(quiet);
    expect(sim.hushed(2000, 7)).toBe(false);
  });

  it('drops the point with the cast unless a visit still plays there', () => {
    const sim = socialWorld(1000, 12);
    sim.holdStage(2000, sim.config.walkY, [7], 1 / 60);
    sim.dropStage();
    expect([sim.stageCast, sim.angelStageNow]).toEqual([[], null]);
  });

  it.each([
    ['angelVisit', [], true],
    ['angelVisit', ['offerVisit', 'dealVisit'], true],
    ['offerVisit', [], true],
    ['offerVisit', ['angelVisit'], false],
    ['dealVisit', ['offerVisit'], false],
    ['dealVisit', ['angelVisit'], false],
    ['dealVisit', [], true],
  ] as const)('a running %s holds the stage beside %j: %s', (visit, others, holds) => {
    const sim = socialWorld(1000, 12);
    running(sim, [visit, ...others]);
    sim.holdVisitStage(visit, 2000, sim.config.walkY, [7], 1 / 60);
    expect([sim.angelStageNow !== null, sim.stageCast]).toEqual(holds ? [true, [7]] : [false, []]);
  });

  it('keeps the point, without its cast, when dropped while a pavement visit runs', () => {
    const sim = socialWorld(1000, 12);
    running(sim, ['offerVisit']);
    sim.holdStage(2000, sim.config.walkY, [7], 1 / 60);
    sim.dropStage();
    expect([sim.stageCast, sim.angelStageNow]).toEqual([[], { x: 2000, y: sim.config.walkY }]);
  });

  it.each([
    ['no visit', null, false],
    ['the investor talking', { phase: 'talk', t: 0 }, true],
    ['the investor still coming', { phase: 'coming', t: 0 }, false],
    ['the investor leaving for a while', { phase: 'leaving', t: 2 }, false],
  ] as const)('lets the stage go at the step’s start with %s: kept %s', (_what, angel, kept) => {
    const sim = socialWorld(1000, 12);
    sim.holdStage(2000, sim.config.walkY, [7], 1 / 60);
    sim.angelVisit = angel as Sim['angelVisit'];
    sim.renewStage();
    expect(sim.angelStageNow !== null).toBe(kept);
    expect(sim.stageCast).toEqual(kept ? [7] : []);
  });

  it('moves walking bystanders aside and silences their talk, leaving its cast alone', () => {
    const sim = socialWorld(1000, 12);
    const x = sim.config.crossWidth + 2000;
    const walker = putPerson(sim, 'passer', { x: x + 100, y: sim.config.walkY, state: 'walking', fade: 1, say: 'Ơ kìa', sayTimer: 2 });
    const cast = putPerson(sim, 'passer', { x: x - 50, y: sim.config.walkY, state: 'walking', fade: 1 });
    sim.holdStage(x, sim.config.walkY, [cast.id], 1 / 60);
    expect(walker.react?.kind).toBe('yield');
    expect(walker.say).toBeNull();
    expect(Math.abs((walker.react?.ax ?? 0) - x)).toBeGreaterThanOrEqual(300);
    expect(cast.react).toBeUndefined();
  });

  it('prefers the player’s own x for a quiet spot when nobody busy is near', () => {
    const sim = socialWorld(1000, 12);
    const x = sim.config.crossWidth + 2000;
    expect(sim.quietSpot(x, 0, 260, -260)).toBe(x);
    for (let i = 0; i < 3; i++) putPerson(sim, 'stall', { x: x + 10 * i, state: 'ordered' });
    expect(sim.quietSpot(x, 0, 260, -260)).toBe(x + 260);
  });

  it('mirrors a spot to step aside to that would fall off the street', () => {
    const sim = socialWorld(1000, 12);
    const p = putPerson(sim, 'passer', {});
    const edge = sim.config.crossWidth + 100;
    const away = 300 + (p.id % 7) * 22;
    expect(sim.yieldSpot(p, edge, -1)).toBe(edge + away);
    expect(sim.yieldSpot(p, edge + 1000, -1)).toBe(edge + 1000 - away);
  });

  it('holds while the tax officer is before his last beat, and lets go after', () => {
    const sim = socialWorld(1000, 12);
    sim.taxVisit = { pid: 1, sub: 2, st: 0, stage: 1, answer: null };
    expect(sim.angelLive()).toBe(true);
    sim.taxVisit.sub = 4;
    expect(sim.angelLive()).toBe(false);
  });
});
