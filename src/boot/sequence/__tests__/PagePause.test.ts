// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { PagePause, RESUME_CHECK_MS, type PauseHost } from '../PagePause';

vi.mock('../../../platform/online', () => ({
  activeSuspend: (config: { suspend?: unknown }) => config.suspend ?? null,
  cachedRemoteConfig: vi.fn(() => ({})),
  devState: vi.fn(() => ({ suspend: null })),
  onDevState: vi.fn(),
  onRemoteConfig: vi.fn(),
  showSuspend: vi.fn(),
}));

const online = await import('../../../platform/online');
const { watchMaintenance } = await import('../watchMaintenance');

/** A page whose ticker steps a counter while running, as the real one steps the world. */
function page(options: { pageOpen?: boolean } = {}) {
  const view = { hidden: false, focused: true, pageOpen: options.pageOpen ?? false };
  const ticker = { running: true, start: vi.fn(() => (ticker.running = true)), stop: vi.fn(() => (ticker.running = false)) };
  const music = { paused: false, pause: vi.fn((on: boolean) => (music.paused = on)) };
  const state = { pagePaused: false, suspended: false, lockLost: false };
  const world = { accumulator: 0.2, saves: [] as string[] };
  const host: PauseHost = {
    ticker,
    music,
    saveHidden: () => world.saves.push('hidden'),
    pageOpen: () => view.pageOpen,
    resetAccumulator: () => (world.accumulator = 0),
    hidden: () => view.hidden,
    focused: () => view.focused,
  };
  const pause = new PagePause(state, host);
  pause.listen(window);
  const setHidden = (hidden: boolean) => {
    view.hidden = hidden;
    document.dispatchEvent(new Event('visibilitychange'));
  };
  return { pause, state, ticker, music, world, view, setHidden };
}

afterEach(() => {
  vi.useRealTimers();
});

describe('PagePause', () => {
  it('saves a hidden page and holds the world and the music until the page is back', () => {
    const { ticker, music, world, setHidden, state } = page();
    setHidden(true);
    expect(world.saves).toEqual(['hidden']);
    expect([ticker.running, music.paused, state.pagePaused]).toEqual([false, true, true]);
    window.dispatchEvent(new Event('pagehide'));
    expect(world.saves).toHaveLength(1);

    setHidden(false);
    expect([ticker.running, music.paused, state.pagePaused]).toEqual([true, false, false]);
    // The owed time is dropped, so the world does not jump on return.
    expect(world.accumulator).toBe(0);
  });

  it('leaves the ticker to an open full-screen page when the page comes back', () => {
    const { ticker, music, setHidden } = page({ pageOpen: true });
    setHidden(true);
    setHidden(false);
    expect(ticker.running).toBe(false);
    expect(music.paused).toBe(false);
  });

  it('comes back by itself within a check once the page is visible and focused again', () => {
    vi.useFakeTimers();
    const { pause, ticker, view } = page();
    pause.pause();
    view.focused = false;
    vi.advanceTimersByTime(3 * RESUME_CHECK_MS);
    expect(ticker.running).toBe(false);
    view.focused = true;
    vi.advanceTimersByTime(RESUME_CHECK_MS);
    expect(ticker.running).toBe(true);
  });

  it('holds the page through a maintenance notice, whatever the player does, and lets go when it ends', () => {
    const { pause, ticker, world, setHidden } = page();
    pause.applySuspend({ message: 'Bảo trì' });
    expect(ticker.running).toBe(false);
    expect(world.saves).toEqual(['hidden']);
    setHidden(true);
    setHidden(false);
    window.dispatchEvent(new Event('pointerdown'));
    expect(ticker.running).toBe(false);
    pause.applySuspend(null);
    expect(ticker.running).toBe(true);
  });

  it('keeps the window that lost the game still and silent when it is shown again', () => {
    const { ticker, music, state, setHidden } = page();
    state.lockLost = true;
    ticker.stop();
    setHidden(true);
    setHidden(false);
    expect(ticker.running).toBe(false);
    expect(music.paused).toBe(true);
  });
});

describe('watchMaintenance', () => {
  it('follows the configuration, else the device state, and shows the notice it follows', () => {
    const { pause, ticker } = page();
    const notice = { message: 'Bảo trì máy chủ' };
    vi.mocked(online.cachedRemoteConfig).mockReturnValue({ suspend: notice });
    watchMaintenance(pause);
    expect(online.showSuspend).toHaveBeenLastCalledWith(notice);
    expect(ticker.running).toBe(false);

    const fresh = vi.mocked(online.onRemoteConfig).mock.calls[0][0];
    fresh({ suspend: null });
    expect(online.showSuspend).toHaveBeenLastCalledWith(null);
    expect(ticker.running).toBe(true);

    const device = { until: 0, message: 'Máy này tạm dừng' };
    vi.mocked(online.cachedRemoteConfig).mockReturnValue({});
    vi.mocked(online.devState).mockReturnValue({ suspend: device, gifts: [], flags: [], rev: 1 });
    vi.mocked(online.onDevState).mock.calls[0][0](online.devState());
    expect(online.showSuspend).toHaveBeenLastCalledWith(device);
    expect(ticker.running).toBe(false);
  });
});
