// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { recordingGraphics, testContext, type FakeRig } from '../../__tests__/actFixture';
import {
  FX_SCALE,
  counterSurface,
  crumbBurst,
  envelope,
  faceAwayFromPot,
  faceToward,
  hash1,
  heldPoint,
  layeredCup,
  pickLine,
  potSpot,
  pourStream,
  reachAngle,
} from '..';

const polys = (g: ReturnType<typeof recordingGraphics>) => g.calls.filter(([name]) => name === 'poly').map(([, points]) => points as number[]);

describe('time shaping', () => {
  it('envelope rises from 0 and falls back to 0', () => {
    expect([envelope(0), envelope(0.5), envelope(1)]).toEqual([0, 1, 0]);
  });

  it('pickLine with r just below 1 picks the last line; hash1 is fixed', () => {
    expect(pickLine({ r: 0.9999 }, ['a', 'b', 'c'])).toBe('c');
    expect(pickLine({ r: 0 }, ['a', 'b', 'c'])).toBe('a');
    expect(hash1(7)).toBe(hash1(7));
    expect(hash1(7)).toBeGreaterThanOrEqual(0);
    expect(hash1(7)).toBeLessThan(1);
  });
});

describe('geometry and posing', () => {
  it('faceToward the feet faces right; away from the pot turns its back on it', () => {
    const c = testContext({ dir: -1 });
    expect(faceToward(c, c.x)).toBe(1);
    expect(c.rig.scale.x).toBeGreaterThan(0);
    const left = testContext({ x: 400, counterX: 480 });
    expect(faceAwayFromPot(left)).toBe(-1);
    expect(left.rig.scale.x).toBeLessThan(0);
  });

  it.each([
    [1, 558, 888, 26, 918],
    [3, 562, 888, 44, 918],
    [4, 613, 804, 44, 860],
  ])('at tier %i the pot and the working surface sit where the stall has them', (tier, x, y, rx, surface) => {
    const c = testContext({ tier, counterX: 480, counterTop: 882 });
    expect(potSpot(c)).toEqual({ x, y, rx });
    expect(counterSurface(c)).toBe(surface);
  });

  it('reachAngle aims 50 body units from the shoulder; heldPoint follows the held prop', () => {
    const c = testContext({ dir: -1 });
    reachAngle(c, 0, 'front');
    const [, x, y] = (c.rig as FakeRig).calls.at(-1)!;
    expect(x).toBeCloseTo(500 - (22 + 50) * 0.72);
    expect(y).toBeCloseTo(1000 - 128 * 0.72);
    reachAngle(c, -90, 'back');
    const [, bx, by] = (c.rig as FakeRig).calls.at(-1)!;
    expect(bx).toBeCloseTo(500 + 22 * 0.72);
    expect(by).toBeCloseTo(1000 - 178 * 0.72);
    const tip = heldPoint(c, { x: 100, y: 100 }, 10, 0, 0.5, Math.PI / 2);
    expect(tip.x).toBeCloseTo(100);
    expect(tip.y).toBeCloseTo(100 + 10 * 0.5 * 1.45 * 0.72);
  });
});

describe('effect strokes', () => {
  it('crumbBurst draws nothing at phase 0 or 1; pourStream nothing unless the source is above', () => {
    const g = recordingGraphics();
    crumbBurst(g, 0, 0, 0, 0xffffff);
    crumbBurst(g, 0, 0, 1, 0xffffff);
    pourStream(g, 0, 10, 5, 11, 0xffffff);
    pourStream(g, 0, 20, 5, 10, 0xffffff);
    expect(g.calls).toEqual([]);
    crumbBurst(g, 0, 0, 0.5, 0xffffff);
    expect(g.calls.length).toBeGreaterThan(0);
  });

  it('layeredCup: fill 0 is the empty cup; three colours at half fill are a sixth of the cup each', () => {
    const empty = recordingGraphics();
    layeredCup(empty, 100, 200, 0, [1, 2, 3]);
    expect(empty.calls.filter(([name]) => name === 'fill')).toHaveLength(0);
    const g = recordingGraphics();
    layeredCup(g, 100, 200, 0.5, [1, 2, 3]);
    const bands = polys(g).slice(0, 3);
    const cupHeight = 15 * FX_SCALE;
    for (const [i, band] of bands.entries()) {
      expect(200 - band[1]).toBeCloseTo((i * cupHeight) / 6);
      expect(band[1] - band[5]).toBeCloseTo(cupHeight / 6);
    }
  });
});
