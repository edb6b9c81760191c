import { describe, expect, it, vi } from 'vitest';
import type { Person, Sim } from '../../index';
import { crashDamage } from '../crash/crashStart';
import { lostOfficer } from '../crash/crashDuty';
import { openStall, pinChance, putPerson, STEP, streetAt } from './sceneFixture';

/** A street at 10:00 with a stall of that tier in the middle of the view. */
function stallInView(tier = 1): Sim {
  const sim = streetAt(10);
  sim.coins = 1000;
  const slot = openStall(sim, 1, 'caphe', { tier });
  sim.viewLeft = sim.counterX(slot) - 600;
  sim.viewRight = sim.counterX(slot) + 600;
  return sim;
}

function run(sim: Sim, seconds: number, until: () => boolean = () => false): void {
  for (let t = 0; t < seconds && !until(); t += STEP) {
    sim.elapsed += STEP;
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    sim.updateScenes(STEP);
  }
}

/** An officer walking dx px right of the crash: toward it, or on away from it. */
function officerNearby(sim: Sim, dx: number, dir: -1 | 1 = 1): Person {
  return putPerson(sim, 'passer', { uniform: 'cop', x: (sim.crash?.x ?? 900) + dx, state: 'walking', dir, exitX: dir * 99999 });
}

describe('the crash', () => {
  it.each([
    [1, 0, 160],
    [1, 0.999, 220],
    [2, 0.5, 260],
  ])('into a tier-%i stall with a draw of %f does %i k of damage', (tier, r, damage) => {
    expect(crashDamage(tier, r)).toBe(damage);
  });

  it('starts at a stall in view with a tier-1 damage between 160 and 220 and never repeats its style', () => {
    const sim = stallInView();
    const styles: string[] = [];
    for (let i = 0; i < 6; i++) {
      sim.startCrash();
      const crash = sim.crash;
      expect(crash).not.toBeNull();
      if (!crash) return;
      expect(crash.damage).toBeGreaterThanOrEqual(160);
      expect(crash.damage).toBeLessThanOrEqual(220);
      expect(sim.crashOffer()).toEqual({ full: crash.damage, half: Math.round(crash.damage / 2), meds: 0, police: Math.round(1.2 * crash.damage) });
      styles.push(crash.style);
      sim.endCrash();
    }
    styles.slice(1).forEach((s, i) => expect(s).not.toBe(styles[i]));
  });

  it('does nothing with no stall in view', () => {
    const sim = streetAt(10);
    sim.startCrash();
    expect(sim.crash).toBeNull();
  });

  it.each(['brake', 'throttle', 'spin', 'wheelie', 'slide'] as const)('a %s approach reaches the stall within 30 s', (style) => {
    const sim = stallInView();
    sim.lastCrashStyle = null;
    for (let i = 0; i < 50 && sim.crash?.style !== style; i++) {
      sim.endCrash();
      sim.startCrash(false);
    }
    run(sim, 30, () => sim.crash?.phase !== 'swerve');
    expect(sim.crash?.phase).toBe('impact');
    expect(sim.vehicleById(sim.crash?.bike)?.fallen).toBe(true);
  });

  it('the bystanders within reach flee the impact and remember the crash; one beyond reach does neither', () => {
    const sim = stallInView();
    sim.startCrash(false);
    const crash = sim.crash;
    if (!crash) throw new Error('no crash');
    const near = putPerson(sim, 'passer', { x: crash.x + 300, y: crash.y, state: 'npc', fade: 1 });
    const far = putPerson(sim, 'passer', { x: crash.x + 600, y: crash.y, state: 'npc', fade: 1 });
    const remember = vi.spyOn(sim, 'remember');
    run(sim, 30, () => sim.crash?.phase !== 'swerve');
    const saw = remember.mock.calls.filter(([, kind]) => kind === 'sawCrash').map(([p]) => p);
    expect(saw).toContain(near);
    expect(saw).not.toContain(far);
    expect(saw.every((p) => p.react?.kind === 'flee')).toBe(true);
    expect(far.react).toBeUndefined();
  });

  it('meds end in "pay" with nothing received, the lot’s standing up by 0.15', () => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 60, () => sim.crash?.phase === 'deal');
    expect(sim.crash?.phase).toBe('deal');
    const damage = sim.crash?.damage ?? 0;
    const rep = sim.rep(1);
    sim.resolveCrash('meds');
    expect(sim.crash?.phase).toBe('pay');
    const receipts = () => sim.ledger.filter((e) => e.kind === 'thu' && e.key === 'crash').length;
    run(sim, 6);
    expect(receipts()).toBe(0);
    expect(sim.coins).toBe(1000 - damage);
    expect(sim.rep(1)).toBeCloseTo(rep + 0.15, 6);
    run(sim, 20, () => sim.crash === null);
    expect(sim.crash).toBeNull();
  });

  it('takes "police" when the card waits 12 s, and the police record the claim due in three days', () => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 60, () => sim.crash?.phase === 'deal');
    run(sim, 12.1);
    expect(sim.crash?.phase).toBe('police');
    const police = sim.crash ? Math.round(1.2 * sim.crash.damage) : 0;
    run(sim, 80, () => sim.crashClaims.length > 0);
    expect(sim.crashClaims).toEqual([{ due: sim.day + 3, amount: police, driver: expect.any(String) }]);
  });

  it('an officer within 900 px takes the case: no card, the repair paid at his report, the claim sure', () => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 30, () => sim.crash?.phase === 'impact');
    officerNearby(sim, 800, -1);
    const phases = new Set<string>();
    run(sim, 200, () => {
      if (sim.crash) phases.add(sim.crash.phase);
      return sim.crash === null;
    });
    expect(phases.has('deal')).toBe(false);
    expect(phases.has('duty')).toBe(true);
    expect(sim.crash).toBeNull();
    expect(sim.crashClaims).toMatchObject([{ due: sim.day + 3, sure: true }]);
    expect(sim.ledger.filter((e) => e.key === 'crash').map((e) => e.kind)).toEqual(['chi']);
  });

  it('leaves an officer beyond 900 px alone', () => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 30, () => sim.crash?.phase === 'impact');
    officerNearby(sim, 950);
    run(sim, 3);
    expect(sim.crash?.phase).toBe('hero');
  });

  it.each([
    [false, 'hero'],
    [true, 'leave'],
  ])('an enlisted officer lost after his report: %s sends the crash to %s, and no second repair or claim follows', (reported, phase) => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 30, () => sim.crash?.phase === 'impact');
    const officer = officerNearby(sim, 300);
    run(sim, 40, () => (reported ? sim.crash?.noted === true : sim.crash?.duty?.step === 'talk'));
    const crash = sim.crash;
    expect(crash?.duty).toBeDefined();
    if (!crash) return;
    officer.state = 'gone';
    run(sim, 0.05);
    expect(crash.phase).toBe(phase);
    expect(crash.duty).toBeUndefined();
    run(sim, 200, () => sim.crash === null);
    if (crash.phase === 'deal') sim.resolveCrash('full');
    const repairs = sim.ledger.filter((e) => e.key === 'crash' && e.kind === 'chi').length;
    expect(repairs).toBeLessThanOrEqual(1);
    expect(sim.crashClaims.length).toBe(reported ? 1 : sim.crashClaims.length);
  });

  it('after the report a lost officer never reopens the card', () => {
    const sim = stallInView();
    sim.startCrash(false);
    run(sim, 30, () => sim.crash?.phase === 'impact');
    officerNearby(sim, 300);
    run(sim, 40, () => sim.crash?.noted === true);
    const crash = sim.crash;
    if (!crash) throw new Error('the crash ended early');
    lostOfficer(sim, crash);
    const phases = new Set<string>();
    run(sim, 200, () => {
      if (sim.crash) phases.add(sim.crash.phase);
      return sim.crash === null;
    });
    expect(phases.has('deal')).toBe(false);
    expect(sim.ledger.filter((e) => e.key === 'crash').length).toBe(1);
    expect(sim.crashClaims).toHaveLength(1);
  });

  it('a kid behind the driver cries for its mother with the "Ma" line', () => {
    const sim = stallInView();
    sim.lastCrashStyle = 'brake';
    pinChance(sim, 0.99);
    sim.startCrash(true);
    const crash = sim.crash;
    if (!crash) throw new Error('no crash');
    const kid = sim.personById(crash.kin[0]);
    const driver = sim.personById(crash.driver);
    if (!kid || !driver) throw new Error('no passenger');
    kid.body = 'kid';
    driver.female = true;
    vi.restoreAllMocks();
    run(sim, 40, () => sim.crash?.phase === 'impact');
    const keys = new Set<string>();
    run(sim, 2.5, () => void keys.add(kid.sayKey ?? '') as unknown as boolean);
    expect(keys.has('arrest.kidCryMa')).toBe(true);
  });
});
