import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { recordEvents, tradeWorld } from './staffFixture';

function prepare(sim: Sim, limit = 120): void {
  for (let t = 0; t < limit && sim.prep; t += STEP) sim.updatePrep(STEP);
}

describe('the morning at the stand', () => {
  it('takes the tarpaulin off a small stand, then sweeps the night’s litter', () => {
    const sim = tradeWorld(5000, 5.5);
    sim.ensureBins();
    const events = recordEvents(sim);
    sim.beginPrep();
    expect(sim.prep).toMatchObject({ step: 'uncover' });
    expect(sim.boothCover).toBe(1);
    prepare(sim);
    expect(sim.prep).toBeNull();
    expect(sim.boothCover).toBe(0);
    const { standX, standY } = sim.config;
    expect(sim.litter.filter((l) => Math.abs(l.x - standX) < 300 && Math.abs(l.y - standY) < 150)).toEqual([]);
    expect(events.filter((e) => e.subject === 'hero').map((e) => e.verb)).toEqual(['uncovered', 'swept']);
    expect(sim.count('hero/uncovered/veso')).toBe(1);
    expect(sim.count('hero/swept/veso')).toBe(1);
  });

  it('starts with the sweeping at an agency, which no tarpaulin covers', () => {
    const sim = tradeWorld(5000, 5.5);
    sim.goodsLevels.set('veso', 2);
    sim.boothCover = 0;
    const before = sim.litter.length;
    expect(sim.tarpable()).toBe(false);
    sim.beginPrep();
    expect(sim.prep).toMatchObject({ step: 'sweep' });
    expect(sim.count('hero/uncovered/veso')).toBe(1);
    expect(sim.litter.length - before).toBeGreaterThanOrEqual(2);
    expect(sim.litter.length - before).toBeLessThanOrEqual(3);
  });
});
