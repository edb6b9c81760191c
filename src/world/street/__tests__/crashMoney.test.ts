import { describe, expect, it } from 'vitest';
import type { Sim } from '../../index';
import type { Crash } from '../scenes';
import { CRASH_TEXTS } from '../crash/settlement';
import { loaded, stored } from '../../save/__tests__';
import { openStall, pinChance, putPerson, streetAt } from './sceneFixture';

/** A crash of that damage into the first lot, its card open. */
export function dealing(sim: Sim, damage: number): Crash {
  openStall(sim, 0, 'caphe');
  const driver = putPerson(sim, 'passer', { state: 'scene', cast: 'crash', name: 'Tuấn' });
  const crash: Crash = {
    phase: 'deal', t: 0, style: 'brake', s: 0, st: 0, slot: 0, bike: -1, driver: driver.id,
    x: 700, y: sim.config.standY + 46, startY: sim.config.laneNearY, victims: [], falls: [],
    damage, medical: 0, truck: null, cops: [], boarded: [], kin: [], age: 0,
  };
  sim.crash = crash;
  return crash;
}

function nextDay(sim: Sim): void {
  sim.phase = 'summary';
  sim.startDay();
}

describe('the crash card', () => {
  it('offers the damage, half, nothing and 1.2 times the damage', () => {
    const sim = streetAt(10);
    dealing(sim, 201);
    expect(sim.crashOffer()).toEqual({ full: 201, half: 101, meds: 0, police: 241 });
  });

  it.each([
    ['meds', 0.999, 'pay', 0],
    ['half', 0.799, 'pay', 100],
    ['half', 0.8, 'police', 240],
    ['full', 0.449, 'pay', 200],
    ['full', 0.45, 'police', 240],
    ['police', 0, 'police', 240],
  ] as const)('%s with a draw of %f goes to %s for %i k', (choice, draw, phase, amount) => {
    const sim = streetAt(10);
    sim.coins = 1000;
    const crash = dealing(sim, 200);
    pinChance(sim, draw);
    const before = sim.ledger.length;
    sim.resolveCrash(choice);
    expect([crash.phase, crash.amount, Boolean(crash.resisted)]).toEqual([phase, amount, phase === 'police' && choice !== 'police']);
    expect(sim.coins).toBe(800);
    expect(sim.ledger.slice(before)).toMatchObject([{ kind: 'chi', key: 'crash', amount: 200, text: CRASH_TEXTS.repair }]);
    expect(crash.truck !== null).toBe(phase === 'police');
  });

  it('meds raise the lot’s standing by 0.15 up to 1.6', () => {
    const sim = streetAt(10);
    dealing(sim, 200);
    sim.reputation.set(0, 1.5);
    sim.resolveCrash('meds');
    expect(sim.rep(0)).toBe(1.6);
  });

  it('a repair above the cash takes only the cash', () => {
    const sim = streetAt(10);
    sim.coins = 90;
    dealing(sim, 200);
    sim.resolveCrash('police');
    expect(sim.coins).toBe(0);
  });

  it('ignores an answer outside the card', () => {
    const sim = streetAt(10);
    sim.coins = 500;
    const crash = dealing(sim, 200);
    crash.phase = 'hero';
    sim.resolveCrash('full');
    expect([sim.coins, crash.phase]).toEqual([500, 'hero']);
  });
});

describe('the police claims', () => {
  it.each([
    [false, 0.599, true],
    [false, 0.6, false],
    [true, 0.899, true],
    [true, 0.9, false],
  ])('a claim reported on the spot: %s, with a draw of %f, is paid: %s', (sure, draw, won) => {
    const sim = streetAt(10);
    sim.coins = 0;
    sim.crashClaims = [{ due: sim.day, amount: 240, driver: 'Tuấn', ...(sure ? { sure } : {}) }];
    const verdicts: unknown[] = [];
    sim.bus.on({ verb: 'crashVerdict' }, (e) => void verdicts.push(e.data));
    pinChance(sim, draw);
    sim.crashVerdicts();
    expect(sim.crashClaims).toEqual([]);
    expect(sim.coins).toBe(won ? 240 : 0);
    if (won) expect(sim.ledger.at(-1)).toMatchObject({ kind: 'thu', key: 'crash', text: 'Phường kết luận: Tuấn bồi thường vụ xe tông quầy' });
    expect(verdicts).toEqual([{ won: won ? 1 : 0, amount: 240, driver: 'Tuấn' }]);
  });

  it('the claim recorded by the police is decided on the third day after, also across a save and load', () => {
    const sim = streetAt(10);
    const day = sim.day;
    sim.crashClaims = [{ due: day + 3, amount: 240, driver: 'Tuấn' }];
    nextDay(sim);
    nextDay(sim);
    const copy = loaded(stored(sim.save()));
    expect(copy.crashClaims).toEqual([{ due: day + 3, amount: 240, driver: 'Tuấn' }]);
    pinChance(copy, 0);
    copy.coins = 0;
    nextDay(copy);
    expect(copy.day).toBe(day + 3);
    expect(copy.crashClaims).toEqual([]);
    expect(copy.ledger.filter((e) => e.key === 'crash').map((e) => e.amount)).toEqual([240]);
  });
});
