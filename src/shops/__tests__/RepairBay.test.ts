// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { RepairBay, type BayPhase } from '../repair/RepairBay';

const DT = 1 / 30;
const keeper = { shirt: 0x6b8f71, pants: 0x3c3a38, head: 'cap', accent: 0x3c3a38, top: 'tee' };

function bayOf(seed: number) {
  recordCanvases();
  return new RepairBay(testArt(), new Container(), keeper, 2000, 1500, seed);
}

/** Runs the bay, recording each visit's waiting flag, the phases it went through and the idle gaps. */
function runVisits(bay: RepairBay, visits: number, open: (secs: number) => boolean = () => true) {
  const waits: boolean[] = [];
  const phases: BayPhase[][] = [];
  const gaps: number[] = [];
  let secs = 0;
  let idleFor = 0;
  let last: BayPhase = bay.phase;
  while (waits.length < visits && secs < 2000) {
    secs += DT;
    bay.update(secs, DT, open(secs));
    if (bay.phase === 'idle') idleFor += DT;
    if (bay.phase !== last) {
      if (last === 'idle') {
        if (bay.n > 1) gaps.push(idleFor);
        waits.push(bay.waits);
        phases.push([]);
      }
      idleFor = 0;
      phases[phases.length - 1]?.push(bay.phase);
      last = bay.phase;
    }
  }
  return { waits, phases, gaps };
}

describe('the repair bay', () => {
  it.each([4, 5, 11])('alternates waiting and walking-away customers by parity (seed %i)', (seed) => {
    const { waits, phases } = runVisits(bayOf(seed), 4);
    expect(waits).toEqual([1, 2, 3, 4].map((n) => (seed + n) % 2 === 0));
    for (let i = 0; i < 3; i++) {
      const walked = ['away', 'repair', 'back', 'pay'];
      const waited = ['repair', 'pay'];
      const middle = phases[i].slice(phases[i].indexOf('talk') + 1, phases[i].indexOf('pushOut'));
      expect(middle).toEqual(waits[i] ? waited : walked);
    }
  });

  it('pauses 10 to 23 s between visits', () => {
    for (const seed of [1, 2, 3, 7, 9, 13]) {
      const { gaps } = runVisits(bayOf(seed), 5);
      for (const gap of gaps) {
        expect(gap).toBeGreaterThanOrEqual(10 - DT);
        expect(gap).toBeLessThanOrEqual(23 + 2 * DT);
      }
    }
  });

  it('finishes a visit after closing time and starts none until the shop reopens', () => {
    const bay = bayOf(3);
    let closedAt = -1;
    let startedWhileClosed = false;
    const { phases } = runVisits(bay, 2, (secs) => {
      if (closedAt < 0 && bay.phase === 'repair') closedAt = secs;
      const open = closedAt < 0 || secs > closedAt + 120;
      if (!open && bay.n > 1) startedWhileClosed = true;
      return open;
    });
    expect(phases[0].slice(-2)).toEqual(['rideOut', 'idle']);
    expect(startedWhileClosed).toBe(false);
    expect(bay.n).toBe(2);
  });
});
