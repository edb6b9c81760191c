import { describe, expect, it, vi } from 'vitest';
import { defaultWorldConfig } from '../../../shared';
import { livelinessAt, Sim } from '../../index';
import { STEP, tendStall, WHOLE_DAYS } from '../../__tests__';
import { openStall } from './sceneFixture';

// A food stall with its tables and sign out, played through the short days
// of its first weeks with nothing planned by hand: the raids, the gang and
// the fender-benders come when the world's own planners bring them, and the
// player answers every card (keeps selling after a tip-off, pays the fine
// and the demand) and pays the agent's bills and the taxes. Every planned raid and every due gang visit must reach
// the stall and the gang make its demand; the bumps are tried on their
// schedule and happen on a good share of the tries.

const SEED = 3;
/**
 * Raids are planned from day 4 at 0.15 a day and the gang from day 3 at a
 * chance that grows with the days since its last visit, so a raid is due
 * about a week in: on this street the first raid comes on day 8 and the
 * gang on day 9.
 */
const DAYS = 9;
const DAY_LENGTH = 130;
const FIRST_FENDER_TRY = 200;
const FENDER_WAIT = { shortest: 260, longest: 560 };
/** A bump holds the next try back for at most its 80 s. */
const LONGEST_BUMP = 80;

function street(): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_LENGTH }, SEED, { lively: livelinessAt(1), viewLeft: 400, viewRight: 1480 });
  openStall(sim, 0, 'caphe', { tier: 3, stock: 300, tablesOut: 3, standee: true });
  // Neighbours' offers and surprise visits hold the pavement for hours of these short days.
  vi.spyOn(sim, 'planOffer').mockImplementation(() => {});
  vi.spyOn(sim, 'planSurprises').mockImplementation(() => {});
  sim.coins = 3000;
  return sim;
}

describe('the trouble the street plans itself', () => {
  it('brings every planned raid and due gang to the stall and tries the bump on its schedule', () => {
    const sim = street();
    const tally = { raidsPlanned: 0, raids: 0, reached: 0, gangsDue: 0, gangs: 0, gangsCame: 0, demands: 0, fenderTries: 0, bumps: 0 };
    const reached = new Set<object>();
    const startRaid = sim.startRaid.bind(sim);
    vi.spyOn(sim, 'startRaid').mockImplementation(() => {
      startRaid();
      tally.raids++;
    });
    const spawnGang = sim.spawnGang.bind(sim);
    vi.spyOn(sim, 'spawnGang').mockImplementation(() => {
      tally.gangs++;
      spawnGang();
      if (sim.gang.lastDay === sim.day) tally.gangsCame++;
    });
    sim.bus.on({ subject: 'game', verb: 'extortion' }, () => void tally.demands++);
    sim.bus.on({ subject: 'game', verb: 'bonk' }, () => void tally.bumps++);
    const countPlans = () => {
      if (sim.raidPlan) tally.raidsPlanned++;
      if (sim.gang.todayAt > 0) tally.gangsDue++;
    };
    countPlans();
    while (sim.day <= DAYS && !sim.gameOver) {
      const fenderTimer = sim.fenderTimer;
      sim.update(STEP);
      if (sim.fenderTimer > fenderTimer) tally.fenderTries++;
      tendStall(sim, 1);
      if (sim.raid && sim.raid.phase !== 'arrive') reached.add(sim.raid);
      if (sim.raidWarn) sim.packUp(false);
      if (sim.raid?.phase === 'choice') sim.resolveRaid('fine');
      if (sim.incident) sim.resolveIncident(true);
      if (sim.crash?.phase === 'deal') sim.resolveCrash('full');
      if (sim.phase !== 'summary') continue;
      sim.slots[0].stock = 300;
      if (sim.taxes.due) sim.payTaxes();
      sim.startDay();
      countPlans();
    }
    tally.reached = reached.size;
    expect(sim.gameOver).toBeFalsy();
    // Each planned raid comes and its truck reaches the stall.
    expect(tally.raids).toBeGreaterThanOrEqual(1);
    expect([tally.raids, tally.reached]).toEqual([tally.raidsPlanned, tally.raidsPlanned]);
    // Each due gang visit comes, parks and makes its demand.
    expect(tally.gangs).toBeGreaterThanOrEqual(1);
    expect([tally.gangs, tally.gangsCame, tally.demands]).toEqual([tally.gangsDue, tally.gangsDue, tally.gangsDue]);
    // The bump is tried 200 s in and then every 260 to 560 s; a try bumps at most one pair.
    const tried = sim.elapsed - FIRST_FENDER_TRY;
    expect(tally.fenderTries).toBeGreaterThanOrEqual(Math.floor(tried / (FENDER_WAIT.longest + LONGEST_BUMP)) + 1);
    expect(tally.fenderTries).toBeLessThanOrEqual(Math.floor(tried / FENDER_WAIT.shortest) + 1);
    expect(tally.bumps).toBeLessThanOrEqual(tally.fenderTries);
  }, WHOLE_DAYS);
});
