import { describe, expect, it, vi } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import { flowKeys } from '../flowTexts';
import { checkResetEpoch } from '../resetEpoch';

function run(storage: MemoryStorage) {
  const env = { storage: () => storage, clearMain: vi.fn(), track: vi.fn(), showResetNotice: vi.fn() };
  checkResetEpoch(env);
  return env;
}

function withSave(): MemoryStorage {
  const storage = new MemoryStorage();
  storage.setItem('quenvale/save/v3', '{"v":4}');
  storage.setItem('quenvale/save/v3/backup', '{"v":4}');
  storage.setItem(flowKeys.prologueDone, '1');
  storage.setItem('quenvale/lively', '2');
  return storage;
}

describe('the save-reset epoch', () => {
  it('wipes the saves once, pays a start bonus of 500 and says so', () => {
    const storage = withSave();
    const env = run(storage);
    expect(storage.getItem('quenvale/save/v3')).toBeNull();
    expect(storage.getItem('quenvale/save/v3/backup')).toBeNull();
    expect(storage.getItem(flowKeys.prologueDone)).toBeNull();
    expect(storage.getItem('quenvale/lively')).toBe('2');
    expect(storage.getItem(flowKeys.startBonus)).toBe('500');
    expect(env.clearMain).toHaveBeenCalledOnce();
    expect(env.track).toHaveBeenCalledWith('reset_epoch', { epoch: 1 });
    expect(env.showResetNotice).toHaveBeenCalledWith(500);

    storage.setItem('quenvale/save/v3', '{"v":4}');
    const again = run(storage);
    expect(storage.getItem('quenvale/save/v3')).toBe('{"v":4}');
    expect(again.clearMain).not.toHaveBeenCalled();
  });

  it('without a save only marks the epoch', () => {
    const storage = new MemoryStorage();
    const env = run(storage);
    expect(storage.getItem(flowKeys.resetEpoch)).toBe('1');
    expect(env.showResetNotice).not.toHaveBeenCalled();
    expect(storage.getItem(flowKeys.startBonus)).toBeNull();
  });

  it('on a storage too full to keep the mark, keeps the saves', () => {
    const storage = withSave();
    storage.fillTo(storage.used() + 'pad'.length);
    for (let start = 0; start < 3; start += 1) {
      const env = run(storage);
      expect(env.clearMain).not.toHaveBeenCalled();
    }
    expect(storage.getItem('quenvale/save/v3')).toBe('{"v":4}');
  });
});
