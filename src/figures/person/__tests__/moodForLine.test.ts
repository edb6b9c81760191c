import { describe, expect, it } from 'vitest';
import { moodForLine } from '../moodForLine';

describe('moodForLine', () => {
  it.each([
    ['pro.sad', false, false, 'sad'],
    ['ac.scared', false, false, 'surprised'],
    ['buyer.soldout', false, false, 'sad'],
    ['buyer.wait', false, false, 'sad'],
    ['gang.demand', false, false, 'angry'],
    ['tax.o.note', false, false, 'angry'],
    ['tax.hero.short', false, false, 'sad'],
    ['buyer.haggle', false, false, 'calm'],
    ['police.stop', false, false, 'calm'],
    ['buyer.thanks', false, false, 'laugh'],
    ['intro.hello', false, false, 'laugh'],
    ['buyer.ask', false, false, 'happy'],
    ['buyer.ask', false, true, 'calm'],
    ['buyer.thanks', true, false, 'angry'],
    [undefined, false, false, 'happy'],
    [undefined, false, true, 'calm'],
  ])('%s (angry %s, grumpy %s) → %s', (key, angry, grumpy, mood) => {
    expect(moodForLine(key, angry, grumpy)).toBe(mood);
  });

  it('reads the prologue before any fragment: pro.scared names its own mood', () => {
    expect(moodForLine('pro.scared')).toBe('scared');
  });
});
