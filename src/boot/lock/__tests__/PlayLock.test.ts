import { afterEach, describe, expect, it, vi } from 'vitest';
import { memoryStorage } from '../../perf/__tests__';
import { LOCK_WAIT_MS, PlayLock, STEAL_KEY, TAKEOVER_WAIT_MS } from '../PlayLock';
import { FakeChannelBus, FakeLocks, type FakeChannel } from './lockFakes';

/** Two tabs of one browser profile; each window keeps its own per-tab storage across its reloads. */
function profile() {
  const locks = new FakeLocks();
  const bus = new FakeChannelBus();
  const open = (session = memoryStorage(), channel: FakeChannel | null = bus.open()) => {
    const reload = vi.fn();
    const lost = vi.fn();
    const lock = new PlayLock({
      locks: locks as unknown as LockManager,
      channel: channel as unknown as BroadcastChannel,
      session,
      reload,
    });
    lock.onLockLost(lost);
    return { lock, reload, lost, session, channel };
  };
  return { locks, bus, open };
}

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('PlayLock', () => {
  it('lets every window play without Web Locks', async () => {
    const lock = new PlayLock({ locks: null, channel: null, session: memoryStorage(), reload: () => {} });
    expect(await lock.acquirePlayLock()).toBe(true);
  });

  it('gives a second window the lock only after a 1.5 s wait that the first window does not end', async () => {
    vi.useFakeTimers();
    const { open } = profile();
    const first = open();
    expect(await first.lock.acquirePlayLock()).toBe(true);
    const second = open();
    let answer: boolean | null = null;
    void second.lock.acquirePlayLock().then((won) => (answer = won));
    await vi.advanceTimersByTimeAsync(LOCK_WAIT_MS - 1);
    expect(answer).toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(answer).toBe(false);
  });

  it('moves the game on a take-over: the first window saves, lets go and says so; the second gets the lock and reloads', async () => {
    vi.useFakeTimers();
    const { open } = profile();
    const first = open();
    const saved = vi.fn(async () => {});
    first.lock.onYield(saved);
    await first.lock.acquirePlayLock();
    const second = open();
    const waiting = second.lock.acquirePlayLock();
    await vi.advanceTimersByTimeAsync(LOCK_WAIT_MS);
    expect(await waiting).toBe(false);

    await second.lock.takeOverWindow();
    expect(saved).toHaveBeenCalledTimes(1);
    expect(first.lost).toHaveBeenCalledTimes(1);
    expect(first.lock.held).toBe(false);
    expect(first.channel!.posted).toEqual(['released']);
    expect(second.reload).toHaveBeenCalledTimes(1);
    expect(second.session.map.has(STEAL_KEY)).toBe(false);
    // The request still queued from the wait got the lock the moment the first window let go.
    expect(second.lock.held).toBe(true);
  });

  it('steals after the reload when the other window does not answer within 5 s', async () => {
    vi.useFakeTimers();
    const { open } = profile();
    const frozen = open(memoryStorage(), null);
    await frozen.lock.acquirePlayLock();
    const second = open();
    const taking = second.lock.takeOverWindow();
    await vi.advanceTimersByTimeAsync(TAKEOVER_WAIT_MS);
    await taking;
    expect(second.reload).toHaveBeenCalledTimes(1);
    expect(second.session.map.get(STEAL_KEY)).toBe('1');

    const reloaded = open(second.session);
    expect(await reloaded.lock.acquirePlayLock()).toBe(true);
    expect(reloaded.session.map.has(STEAL_KEY)).toBe(false);
    await vi.advanceTimersByTimeAsync(0);
    expect(frozen.lost).toHaveBeenCalledTimes(1);
    expect(frozen.lock.held).toBe(false);
  });

  it('gives the game away even when saving before it fails', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { open } = profile();
    const first = open();
    first.lock.onYield(async () => {
      throw new Error('disk full');
    });
    await first.lock.acquirePlayLock();
    await open().lock.takeOverWindow();
    expect(warn).toHaveBeenCalledWith('[cửa sổ] lưu trước khi nhường', expect.any(Error));
    expect(first.lost).toHaveBeenCalledTimes(1);
    expect(first.channel!.posted).toEqual(['released']);
  });
});
