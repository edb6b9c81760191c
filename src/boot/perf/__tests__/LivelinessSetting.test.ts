import { describe, expect, it } from 'vitest';
import type { Liveliness } from '../../../world';
import { LIVELY_KEY, LivelinessSetting } from '../LivelinessSetting';
import { brokenStorage, memoryStorage } from './perfFixtures';

describe('LivelinessSetting', () => {
  it('keeps the chosen multiplier while the cap quiets the street', () => {
    const setting = new LivelinessSetting(memoryStorage({ [LIVELY_KEY]: '2' }));
    setting.followTier(0);
    expect([setting.cap, setting.effective, setting.mult, setting.chosenMult]).toEqual([0, 0, 0.55, 1.7]);
    setting.followTier(2);
    expect([setting.effective, setting.mult, setting.name]).toEqual([2, 1.7, 'Náo nhiệt']);
  });

  it.each([['missing', {}], ['empty', { [LIVELY_KEY]: '' }], ['invalid', { [LIVELY_KEY]: '7' }]])(
    'reads a %s level as the middle one',
    (_name, stored) => {
      expect(new LivelinessSetting(memoryStorage(stored)).level).toBe(1);
    },
  );

  it('cycles and stores the level, and survives a storage that throws', () => {
    const storage = memoryStorage({ [LIVELY_KEY]: '1' });
    const setting = new LivelinessSetting(storage);
    expect([setting.cycle(), setting.cycle()]).toEqual([2, 0]);
    expect(storage.map.get(LIVELY_KEY)).toBe('0');
    const blocked = new LivelinessSetting(brokenStorage);
    expect([blocked.level, blocked.cycle()]).toEqual([1, 2]);
  });

  it('is what a world reads as its liveliness', () => {
    const lively: Liveliness = new LivelinessSetting(memoryStorage());
    expect([lively.mult, lively.effective]).toEqual([1, 1]);
  });
});
