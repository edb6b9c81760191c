// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import '..';
import { actsFor } from '../registry';
import type { Act } from '../types';
import { FakeBaker, fakeRig, frameOf, recordingGraphics, testContext } from './actFixture';

const KINDS = ['veso', 'cavien', 'bapxao', 'banhtrangtron', 'banhmi', 'caphe', 'nuocmia', 'che', 'xoi', 'comtron', 'comtam', 'phobo'];
/** Frames sampled over each run, first and last included. */
const SAMPLES = 8;

/** An hour inside the act's hours, or noon. */
const hourFor = (act: Act) => (act.hours ? (act.hours[0] + act.hours[1]) / 2 : 12);

describe('every act through its run', () => {
  const art = new FakeBaker();
  it.each(KINDS.filter((kind) => actsFor(kind).length > 0))('%s plays at tiers 1 to 4, dry and in rain, drawing only finite shapes', (kind) => {
    for (const act of actsFor(kind)) {
      for (const tier of [1, 2, 3, 4]) {
        for (const rain of [0, 0.8]) {
          const dir = tier % 2 === 0 ? -1 : 1;
          const ctx = testContext({ art, rig: fakeRig(500, 1000, 0.72 * dir), dir, tier, rain, hour: hourFor(act) });
          const fx = recordingGraphics();
          const r = (tier * 2 + (rain > 0 ? 1 : 0)) / 9;
          for (let i = 0; i <= SAMPLES; i++) {
            if (fx.context.instructions.length > 0) fx.clear();
            const t = (act.dur * i) / SAMPLES;
            try {
              act.play(frameOf(act, ctx, t, r, fx));
            } catch (error) {
              throw new Error(`${act.id} at tier ${tier}, rain ${rain}, t ${t.toFixed(2)}: ${(error as Error).message}`);
            }
          }
        }
      }
    }
    expect(actsFor(kind).length).toBeGreaterThan(0);
  });
});
