import { describe, expect, it } from 'vitest';
import { actorFractions, bubbleSecs, linePose, sideMargin, stageFit, tooLate } from '../stageRules';

describe('the cut-scene stage', () => {
  it.each([
    ['angry', 'angry', 'point'],
    ['drag', 'angry', 'point'],
    ['cry', 'sad', 'cower'],
    ['hug', 'sad', 'receive'],
    ['kneel', 'sad', 'kneel'],
    ['laugh', 'laugh', 'talk'],
    ['phone', 'calm', 'phone'],
    ['wave', 'calm', 'wave'],
    ['talk', 'calm', 'talk'],
  ])('a %s line reads as mood %s and pose %s', (pose, mood, rig) => {
    expect(linePose(pose)).toEqual({ mood, pose: rig });
  });

  it.each([
    [1, -1, false, [0.62]],
    [2, 1, false, [0.78, 0.22]],
    [3, -1, false, [0, 0.5, 1]],
    [2, 1, true, [0.75, 0]],
    [3, 2, true, [0.5, 1, 0]],
    [4, 3, true, [0.58, 0.79, 1, 0]],
  ])('places %i actors (player at %i, witness %s)', (count, hero, witness, fractions) => {
    expect(actorFractions(count, hero, witness).map((f) => Math.round(f * 100) / 100)).toEqual(fractions);
  });

  it('narrows the margins with four actors, keeps bubbles 4 to 7 s and hides lines over 6.5 s late', () => {
    expect([sideMargin(3), sideMargin(4)]).toEqual([95, 70]);
    expect([bubbleSecs('Hứ.'), bubbleSecs('x'.repeat(200))]).toEqual([4, 7]);
    expect([tooLate(1, 7.5), tooLate(1, 7.6)]).toEqual([false, true]);
  });

  it('fits the stage to the screen, at most 1.15 times its size', () => {
    expect(stageFit(1200, 980)).toMatchObject({ scale: 1.15 });
    const phone = stageFit(390, 844);
    expect(phone.scale).toBeCloseTo(0.65);
    expect(phone.left).toBeLessThan(0);
  });
});
