// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import '../..';
import { FakeBaker, fakeRig, frameOf, recordingGraphics, testContext } from '../../__tests__/actFixture';
import { actOf, candidates } from '../../__tests__/candidates';
import { dessertColours as d } from '../../props/actProps';
import { dessertRecipes } from '../cart';

const art = new FakeBaker();

/** The fill colours of one frame of an act. */
function coloursAt(id: string, k: number, r: number): Set<number> {
  const act = actOf(id);
  const fx = recordingGraphics();
  act.play(frameOf(act, testContext({ art }), k * act.dur, r, fx));
  return new Set(fx.calls.filter(([name]) => name === 'fill').map(([, style]) => (style as { color: number }).color));
}

describe('dessert stall', () => {
  it.each([
    [0.1, 0, [d.doDo, d.thachDen, d.siro]],
    [0.3, 1, [d.thachDen, d.siro]],
    [0.6, 2, [d.doDo, d.siro]],
    [0.9, 3, [d.doDo, d.thachDen]],
  ])('che.layer with r %s builds recipe %i, and che.display shows the same', (r, recipe, absent) => {
    const colours = coloursAt('che.layer', 0.96, r);
    for (const colour of dessertRecipes[recipe]) expect(colours.has(colour), colour.toString(16)).toBe(true);
    for (const colour of absent) expect(colours.has(colour), colour.toString(16)).toBe(false);
    const rig = fakeRig();
    const display = actOf('che.display');
    display.play(frameOf(display, testContext({ art, rig }), display.dur / 2, r, recordingGraphics()));
    expect(rig.front?.label).toBe(`act-cup-${dessertRecipes[recipe].join('-')}-true`);
  });

  it('opens the durian only from tier 3, at 0.7 the weight of an ordinary act', () => {
    expect(candidates('che', 12, 0, 2)).not.toContain('che.durian');
    expect(candidates('che', 12, 0, 3)).toContain('che.durian');
    expect(actOf('che.durian').weight).toBe(0.7);
  });

  it('in rain swaps the fan, the brow and the cold cup for the three rain acts', () => {
    const dry = candidates('che', 12, 0);
    const wet = candidates('che', 12, 0.8);
    for (const id of ['che.fan', 'che.sweat', 'che.coolcheek']) {
      expect(dry).toContain(id);
      expect(wet).not.toContain(id);
    }
    for (const id of ['che.raincover', 'che.rainwipe', 'che.rainwatch']) expect(wet).toContain(id);
  });
});
