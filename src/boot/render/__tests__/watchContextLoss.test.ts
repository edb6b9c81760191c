// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { memoryStorage } from '../../perf/__tests__';
import { track } from '../../../platform/analytics';
import { GL_SAFE_KEY } from '../rendererTiers';
import { RELOAD_AFTER_LOSS_MS, watchContextLoss } from '../watchContextLoss';

vi.mock('../../../platform/analytics', () => ({ track: vi.fn() }));

function lose(options: { visible?: boolean; pageOpen?: boolean; stored?: string } = {}) {
  const storage = memoryStorage(options.stored ? { [GL_SAFE_KEY]: options.stored } : {});
  const hooks = {
    save: vi.fn(),
    pageOpen: () => options.pageOpen ?? false,
    reloadOnPageClose: vi.fn(),
    reload: vi.fn(),
    visible: () => options.visible ?? true,
    storage,
  };
  const canvas = document.createElement('canvas');
  watchContextLoss(canvas, hooks);
  const event = new Event('webglcontextlost', { cancelable: true });
  canvas.dispatchEvent(event);
  return { hooks, storage, event };
}

afterEach(() => {
  vi.useRealTimers();
  vi.mocked(track).mockClear();
});

describe('watchContextLoss', () => {
  it.each([
    [undefined, 'lite'],
    ['lite', 'canvas'],
  ])('saves, lowers a remembered %s to %s and reloads 300 ms later', (stored, lowered) => {
    vi.useFakeTimers();
    const { hooks, storage, event } = lose({ stored });
    expect(event.defaultPrevented).toBe(true);
    expect(hooks.save).toHaveBeenCalledTimes(1);
    expect(storage.map.get(GL_SAFE_KEY)).toBe(lowered);
    expect(track).toHaveBeenCalledWith('gl_lost', { page: 0 });
    vi.advanceTimersByTime(RELOAD_AFTER_LOSS_MS - 1);
    expect(hooks.reload).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(hooks.reload).toHaveBeenCalledTimes(1);
  });

  it('keeps the remembered tier for a loss on a hidden page, and still reloads', () => {
    vi.useFakeTimers();
    const { hooks, storage } = lose({ visible: false });
    expect(storage.map.has(GL_SAFE_KEY)).toBe(false);
    vi.advanceTimersByTime(RELOAD_AFTER_LOSS_MS);
    expect(hooks.reload).toHaveBeenCalledTimes(1);
  });

  it('leaves the reload to the closing of an open full-screen page', () => {
    vi.useFakeTimers();
    const { hooks } = lose({ pageOpen: true });
    expect(track).toHaveBeenCalledWith('gl_lost', { page: 1 });
    expect(hooks.reloadOnPageClose).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(10 * RELOAD_AFTER_LOSS_MS);
    expect(hooks.reload).not.toHaveBeenCalled();
  });
});
