// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { registerPlayer } from '../../../platform/online';
import { checkInstallerUpdate } from '../../../platform/updates';
import { watchPush } from '../../../platform/push';
import { INSTALLER_CHECK_AFTER_MS, PUSH_WATCH_AFTER_MS, REGISTER_AFTER_MS, startOnline, watchOnlineState } from '../startOnline';

vi.mock('../../../platform/online', () => ({
  registerPlayer: vi.fn(async () => null),
  setAnalyticsUser: vi.fn(),
  startRemoteConfig: vi.fn(),
  watchBulletins: vi.fn(),
  watchCatalog: vi.fn(),
  watchDevState: vi.fn(),
}));
vi.mock('../../../platform/updates', () => ({ checkInstallerUpdate: vi.fn(async () => {}), showUpdatedNote: vi.fn(), startOta: vi.fn() }));
vi.mock('../../../platform/push', () => ({ watchPush: vi.fn(async () => {}) }));

afterEach(() => {
  vi.useRealTimers();
  vi.clearAllMocks();
  localStorage.clear();
});

describe('the online start', () => {
  it('registers the saved player 1.5 s after start and again each time the network returns', () => {
    vi.useFakeTimers();
    localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 4, name: 'Tèo' }));
    const page = new EventTarget() as Window;
    startOnline(false, page);
    vi.advanceTimersByTime(REGISTER_AFTER_MS - 1);
    expect(registerPlayer).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(registerPlayer).toHaveBeenLastCalledWith('Tèo');
    page.dispatchEvent(new Event('online'));
    expect(registerPlayer).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['no save yet', null],
    ['a save that does not parse', '{"name":'],
  ])('registers with an empty name when there is %s', (_case, stored) => {
    vi.useFakeTimers();
    if (stored !== null) localStorage.setItem('quenvale/save/v3', stored);
    startOnline(false, new EventTarget() as Window);
    vi.advanceTimersByTime(REGISTER_AFTER_MS);
    expect(registerPlayer).toHaveBeenCalledWith('');
  });

  it.each([
    [false, 1],
    [true, 0],
  ])('watches push 3 s after start unless the install gate shows (gate %s)', (gateMode, watched) => {
    vi.useFakeTimers();
    startOnline(gateMode, new EventTarget() as Window);
    vi.advanceTimersByTime(PUSH_WATCH_AFTER_MS - 1);
    expect(watchPush).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(watchPush).toHaveBeenCalledTimes(watched);
  });

  it('looks for a newer installer 6 s after start', () => {
    vi.useFakeTimers();
    watchOnlineState();
    vi.advanceTimersByTime(INSTALLER_CHECK_AFTER_MS - 1);
    expect(checkInstallerUpdate).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(checkInstallerUpdate).toHaveBeenCalledTimes(1);
  });
});
