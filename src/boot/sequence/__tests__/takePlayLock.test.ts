// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { closeStore, startStore } from '../../../platform/store';
import { acquirePlayLock, onLockLost, onYield, showElsewhere } from '../../lock';
import { openStoreOnceDrawn, takePlayLock } from '../takePlayLock';

vi.mock('../../../platform/store', () => ({
  closeStore: vi.fn(async () => {}),
  startStore: vi.fn(async () => null),
  whenIdle: (task: () => void) => setTimeout(task, 0),
}));
vi.mock('../../lock', () => ({
  acquirePlayLock: vi.fn(async () => true),
  onLockLost: vi.fn(),
  onYield: vi.fn(),
  showElsewhere: vi.fn(),
}));

function take() {
  const state = { lockLost: false };
  const save = vi.fn();
  const ticker = { stop: vi.fn() };
  return { state, save, ticker, taken: takePlayLock(state, save, ticker) };
}

afterEach(() => {
  vi.useRealTimers();
  vi.clearAllMocks();
});

describe('takePlayLock', () => {
  it('answers whether this window plays, showing where the game is when another one does', async () => {
    expect(await take().taken).toBe(true);
    expect(showElsewhere).not.toHaveBeenCalled();
    vi.mocked(acquirePlayLock).mockResolvedValueOnce(false);
    const { state, taken } = take();
    expect(await taken).toBe(false);
    expect(state.lockLost).toBe(true);
    expect(showElsewhere).toHaveBeenCalledWith(false);
    // Taking the lock opens no store by itself.
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(startStore).not.toHaveBeenCalled();
  });

  it('opens the store only after the next frame has been drawn and the page is idle', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'requestAnimationFrame'] });
    openStoreOnceDrawn();
    expect(startStore).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(50);
    expect(startStore).toHaveBeenCalledTimes(1);
  });

  it('saves and closes the store before giving the game away, and stands still once it is gone', async () => {
    const { state, save, ticker, taken } = take();
    await taken;
    await vi.mocked(onYield).mock.calls[0][0]();
    expect(save).toHaveBeenCalledTimes(1);
    expect(closeStore).toHaveBeenCalledTimes(1);
    expect(save.mock.invocationCallOrder[0]).toBeLessThan(vi.mocked(closeStore).mock.invocationCallOrder[0]);

    vi.mocked(onLockLost).mock.calls[0][0]();
    expect(state.lockLost).toBe(true);
    expect(ticker.stop).toHaveBeenCalled();
    expect(showElsewhere).toHaveBeenCalledWith(true);
  });
});
