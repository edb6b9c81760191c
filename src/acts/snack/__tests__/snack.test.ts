// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import '../..';
import { FakeBaker, fakeRig, frameOf, playThrough, recordingGraphics, testContext, type FakeRig } from '../../__tests__/actFixture';
import { actOf, candidates } from '../../__tests__/candidates';
import { snackActs } from '../sharedActs';
import { counterClipOf, snackCounterTop, snackReach, snackReset, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';

const art = new FakeBaker();

describe('snack kit', () => {
  it.each([
    [1, 5, false],
    [1, 3, true],
    [3, 2, true],
    [3, 3, false],
  ])('at tier %i a cup whose bottom is %i px below the counter top is drawn: %s', (tier, below, drawn) => {
    const ctx = testContext({ art, tier });
    const fx = recordingGraphics();
    snackReset(frameOf({ dur: 1 }, ctx, 0, 0, fx));
    expect(counterClipOf(ctx)).toBe(snackCounterTop(ctx) + (tier >= 3 ? 2 : 4));
    stampProp(fx, snackProps.cup(art, 0xd98d3a), 500, snackCounterTop(ctx) + below);
    expect(fx.textures.length).toBe(drawn ? 1 : 0);
  });

  it('draws anything before a snack act has set the clip line', () => {
    const fx = recordingGraphics();
    stampProp(fx, snackProps.cup(art, 0), 500, 5000);
    expect(fx.textures).toHaveLength(1);
  });

  it('pushes a reach at the belly out in front of the body', () => {
    const rig = fakeRig();
    const ctx = testContext({ rig, x: 500, y: 1000, dir: 1 });
    snackReach(ctx, 500, 910);
    const [, x, y] = rig.calls.at(-1)!;
    expect(x).toBeCloseTo(516 + Math.sqrt(34 * 34 - 4));
    expect(y).toBe(910);
    snackReach(ctx, 560, 910);
    expect(rig.calls.at(-1)![1]).toBe(560);
  });

  it('sniffs the aroma and says its line without a treat to hold', () => {
    const sniff = snackActs('test-snack', { calls: ['a', 'b', 'c'], hot: ['d', 'e'], base: () => {} }).find((a) => a.id === 'test-snack.ngui')!;
    const fx = recordingGraphics();
    expect(new Set(playThrough(sniff, testContext({ art }), 0.5, fx))).toEqual(new Set(['Ưm… thơm dữ!']));
    expect(fx.textures).toHaveLength(0);
    expect(fx.calls.some(([name]) => name === 'bezierCurveTo')).toBe(true);
  });
});

describe('snack stall candidates', () => {
  it('keeps the beef balls from the cart and the fryer basket below a shop', () => {
    expect(candidates('cavien', 12, 0, 1)).not.toContain('cavien.boivien');
    expect(candidates('cavien', 12, 0, 1)).not.toContain('cavien.gioichien');
    expect(candidates('cavien', 12, 0, 2)).toContain('cavien.boivien');
    expect(candidates('cavien', 12, 0, 2)).not.toContain('cavien.gioichien');
  });

  it('in rain covers the pan and catches the rain, and leaves the noon heat out', () => {
    const wet = candidates('cavien', 12, 0.8);
    expect(wet).toEqual(expect.arrayContaining(['cavien.dayvungmua', 'cavien.hungmua', 'cavien.launuoc']));
    expect(wet).not.toContain('cavien.hamnong');
    expect(candidates('cavien', 12, 0)).toContain('cavien.hamnong');
  });
});

describe('snack stall acts', () => {
  it('bapxao.chinhlua turns the flame up in about half of the runs', () => {
    const act = actOf('bapxao.chinhlua');
    let up = 0;
    for (let i = 0; i < 100; i++) {
      const fx = recordingGraphics();
      act.play(frameOf(act, testContext({ art }), act.dur, (i + 0.5) / 100, fx));
      // Orange tips show only on a high flame.
      if (fx.calls.some(([name]) => name === 'circle')) up++;
    }
    expect(up).toBe(50);
  });

  it('banhtrangtron.sate leaves the satay jar out of the row while it is in the hand', () => {
    const act = actOf('banhtrangtron.sate');
    const fx = recordingGraphics();
    act.play(frameOf(act, testContext({ art }), act.dur / 2, 0.5, fx));
    const jarKeys = fx.textures.map((t) => t.label).filter((key) => key?.startsWith('act-snack-jar-'));
    const satay = `act-snack-jar-${0x3f7fb5}-${0xc0301a}`;
    expect(jarKeys.filter((key) => key === satay)).toHaveLength(1);
    expect(new Set(jarKeys).size).toBe(4);
  });

  it('every snack stall keeps its gear on the counter under the shared acts', () => {
    for (const kind of ['cavien', 'bapxao', 'banhtrangtron']) {
      const fx = recordingGraphics();
      const act = actOf(`${kind}.dienthoai`);
      act.play(frameOf(act, testContext({ art, rig: fakeRig() as FakeRig }), 1, 0.5, fx));
      expect(fx.textures.length, kind).toBeGreaterThan(1);
    }
  });
});
