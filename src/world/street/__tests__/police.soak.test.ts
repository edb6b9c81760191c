import { describe, expect, it, vi } from 'vitest';
import { defaultWorldConfig, Lcg, stringifyWorld } from '../../../shared';
import { checkBooks, livelinessAt, Sim } from '../../index';
import { STEP, WHOLE_DAYS } from '../../__tests__';
import { runAlike, storedSnapshot } from '../../save/__tests__';
import { openStall } from './sceneFixture';

// Eight short days on a busy street (the first flood among them) where every
// day plans the gang, a raid, a crash and a brawl, the cards answered at
// random by a scripted player. Every planned raid and every due gang visit
// reaches the stall however full the kerb, the fender-bender is tried on its
// schedule, every answer that moves cash books one entry of what it moved,
// the books hold every day, no police scene leaves its people behind, and a
// snapshot taken in the middle of a crash plays on as the original.

const SEED = 4242;
const DAYS = 8;
const DAY_LENGTH = 130;
const SCENE_KEYS: ReadonlySet<string> = new Set(['gang', 'raid', 'crash']);
const POLICE_CASTS: ReadonlySet<string> = new Set(['brawl', 'check', 'crash']);
const ALIKE_FOR = 20;
const FIRST_FENDER_TRY = 200;
const LONGEST_FENDER_WAIT = 560;

function street(): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_LENGTH }, SEED, { lively: livelinessAt(2), viewLeft: 400, viewRight: 1480 });
  openStall(sim, 0, 'caphe', { tier: 3, stock: 300, tablesOut: 3, standee: true });
  openStall(sim, 1, 'banhmi', { stock: 300 });
  // Neighbours' offers and surprise visits (now also by the co-owners behind the lots) stay off this street
  // of police scenes: a visit holds the pavement for hours of these short days.
  vi.spyOn(sim, 'planOffer').mockImplementation(() => {});
  vi.spyOn(sim, 'planSurprises').mockImplementation(() => {});
  sim.coins = 3000;
  return sim;
}

/** Today brings every police scene. */
function planAll(sim: Sim): void {
  sim.gang.todayAt = 8;
  sim.raidPlan = { day: sim.day, at: 10.5, warned: false };
  sim.sceneAt.crash = 12.5;
  sim.sceneAt.brawl = 15;
}

/** Plays the snapshot beside the original for a while; true when both end the same. */
function playsOn(sim: Sim): boolean {
  const copy = street();
  copy.restoreWorld(storedSnapshot(sim));
  const original = street();
  original.restoreWorld(storedSnapshot(sim));
  runAlike(original, copy);
  for (let t = 0; t < ALIKE_FOR; t += STEP) {
    original.update(STEP);
    copy.update(STEP);
  }
  return stringifyWorld(original.worldSnapshot()) === stringifyWorld(copy.worldSnapshot());
}

describe('eight days of trouble at the stall', () => {
  it('books each scene’s cash once, keeps the books whole and leaves no police cast behind', () => {
    const sim = street();
    const player = new Lcg(7);
    const pick = <T>(options: readonly T[]): T => options[Math.floor(player.next() * options.length)];
    const problems: string[] = [];
    const seen = new Set<string>();
    const snapshots = new Map<string, boolean>();
    planAll(sim);
    const tally = { raids: 0, trucks: 0, cleanPasses: 0, gangVisits: 0, demands: 0, fenderTries: 0, fenders: 0 };
    const reached = new Set<object>();
    const startRaid = sim.startRaid.bind(sim);
    vi.spyOn(sim, 'startRaid').mockImplementation(() => {
      const clean = sim.count('raid/clean');
      startRaid();
      tally.raids++;
      if (sim.raid) tally.trucks++;
      else if (sim.count('raid/clean') > clean) tally.cleanPasses++;
    });
    const spawnGang = sim.spawnGang.bind(sim);
    vi.spyOn(sim, 'spawnGang').mockImplementation(() => {
      tally.gangVisits++;
      spawnGang();
    });
    sim.bus.on({ subject: 'game', verb: 'extortion' }, () => void tally.demands++);
    sim.bus.on({ subject: 'game', verb: 'bonk' }, () => void tally.fenders++);
    const answer = (what: string, expected: number, act: () => void): void => {
      const before = sim.ledger.length;
      const cash = sim.coins;
      act();
      const entries = sim.ledger.slice(before).filter((e) => SCENE_KEYS.has(e.key));
      const moved = Math.round(cash - sim.coins);
      if (entries.length !== (expected > 0 ? 1 : 0) || (expected > 0 && entries[0].amount !== expected) || moved !== expected) {
        problems.push(`day ${sim.day} ${what}: ${moved} moved, ${entries.map((e) => e.amount).join('+')} booked, ${expected} expected`);
      }
      seen.add(what);
    };
    while (sim.day <= DAYS) {
      const fenderTimer = sim.fenderTimer;
      sim.update(STEP);
      if (sim.fenderTimer > fenderTimer) tally.fenderTries++;
      if (sim.raid && sim.raid.phase !== 'arrive') reached.add(sim.raid);
      if (sim.raidWarn) sim.packUp(player.next() < 0.3);
      if (sim.incident) {
        const choice = pick([true, false, 'police'] as const);
        const paid = choice === true ? Math.max(0, Math.min(sim.coins, sim.incident.amount)) : 0;
        answer(`gang ${choice}`, paid, () => sim.resolveIncident(choice));
      }
      if (sim.raid?.phase === 'choice') {
        const choice = pick(['fine', 'refuse'] as const);
        const paid = choice === 'fine' ? Math.max(0, Math.min(sim.coins, sim.raid.fine)) : 0;
        answer(`raid ${choice}`, paid, () => sim.resolveRaid(choice));
      }
      if (sim.crash?.phase === 'deal') {
        const choice = pick(['full', 'half', 'meds', 'police'] as const);
        answer(`crash ${choice}`, Math.max(0, Math.min(sim.coins, sim.crash.damage)), () => sim.resolveCrash(choice));
      }
      if (!snapshots.has('crash') && sim.crash?.phase === 'hero') snapshots.set('crash', playsOn(sim));
      for (const scene of ['crash', 'brawl', 'raid', 'gangFight', 'check'] as const) if (sim[scene]) seen.add(scene);
      if (sim.phase !== 'summary') continue;
      const books = checkBooks(sim.books, sim.ledger, sim);
      if (books.length > 0) problems.push(`day ${sim.day} books: ${books.join('; ')}`);
      const held = sim.policeCast();
      for (const p of sim.people) {
        if (p.state === 'gone' || !p.cast || !POLICE_CASTS.has(p.cast)) continue;
        if (!held.cast.has(p.id) && !held.boarded.includes(p.id)) problems.push(`day ${sim.day}: ${p.cast} cast #${p.id} left behind`);
      }
      sim.startDay();
      planAll(sim);
    }
    expect(problems).toEqual([]);
    expect(Object.fromEntries(snapshots)).toEqual({ crash: true });
    // Each day's raid comes: its truck reaches the stall, or the packed stalls pass it clean.
    expect(tally.raids).toBe(DAYS);
    expect(tally.trucks + tally.cleanPasses).toBe(tally.raids);
    expect(reached.size).toBe(tally.trucks);
    // Each day's gang comes (after the water on a flood day) and makes its demand.
    expect([tally.gangVisits, tally.demands]).toEqual([DAYS, DAYS]);
    // The fender-bender is tried 200 s in and then every 260 to 560 s, one scene at most a try.
    expect(tally.fenderTries).toBeGreaterThanOrEqual(Math.floor((sim.elapsed - FIRST_FENDER_TRY) / LONGEST_FENDER_WAIT));
    expect(tally.fenders).toBeLessThanOrEqual(tally.fenderTries);
    for (const scene of ['crash', 'brawl']) expect(seen).toContain(scene);
  }, WHOLE_DAYS);
});
