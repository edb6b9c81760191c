// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { bestSave, startStore } from '../../../platform/store';
import * as standIns from '../../standIns';
import { HOST_MOVE_CHECK_MS, startHostMove } from '../startHostMove';

vi.mock('../../../platform/online', () => ({ onRemoteConfig: vi.fn() }));
vi.mock('../../../platform/store', () => ({
  saveKey: 'quenvale/save/v3',
  startStore: vi.fn(async () => null),
  bestSave: vi.fn(async () => null),
}));
vi.mock('../../standIns', () => ({
  isFormerHost: vi.fn(() => true),
  hostMoveExpired: vi.fn(() => true),
  hostMoveDone: vi.fn(() => false),
  playHomeUrl: () => 'https://quenvale.test/play/',
  openHostMove: vi.fn(),
  showMovePill: vi.fn(),
  showClosedHome: vi.fn(),
}));

const home = 'https://quenvale.test/play/';

function move(options: { gateMode?: boolean; playing?: boolean } = {}) {
  const host = { gateMode: options.gateMode ?? false, playing: () => options.playing ?? false, save: vi.fn(), go: vi.fn() };
  const moveButton = vi.fn();
  startHostMove(host, moveButton);
  return { host, moveButton };
}

const settle = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
  vi.clearAllMocks();
  localStorage.clear();
});

describe('startHostMove', () => {
  it('offers the device move on any other host', () => {
    vi.mocked(standIns.isFormerHost).mockReturnValueOnce(false);
    const { host, moveButton } = move();
    expect(moveButton).toHaveBeenCalledTimes(1);
    expect(standIns.openHostMove).not.toHaveBeenCalled();
    expect(host.go).not.toHaveBeenCalled();
  });

  it('sends the install gate without a save straight to the new home, with its query', () => {
    const { host } = move({ gateMode: true });
    expect(host.go).toHaveBeenCalledWith(home + location.search);
    expect(standIns.openHostMove).not.toHaveBeenCalled();
  });

  it('once the deadline has passed, saves the game and sends a browser that moved to the new home', async () => {
    vi.mocked(standIns.hostMoveDone).mockReturnValue(true);
    const { host } = move({ playing: true });
    await settle();
    expect(host.save).toHaveBeenCalledTimes(1);
    expect(host.go).toHaveBeenCalledWith(home);
    vi.mocked(standIns.hostMoveDone).mockReturnValue(false);
  });

  it('keeps a player whose save is still here on the closed home', async () => {
    localStorage.setItem('quenvale/save/v3', '{"v":4}');
    const { host } = move();
    await settle();
    expect(standIns.showClosedHome).toHaveBeenCalled();
    expect(host.go).not.toHaveBeenCalled();
  });

  it('sends a browser with no save, in storage or the store, to the new home', async () => {
    const { host } = move();
    await settle();
    expect(startStore).toHaveBeenCalled();
    expect(host.go).toHaveBeenCalledWith(home);
  });

  it('stays when the store cannot say whether it holds a save', async () => {
    vi.mocked(bestSave).mockRejectedValueOnce(new Error('store gone'));
    const { host } = move();
    await settle();
    expect(host.go).not.toHaveBeenCalled();
  });

  it('waits for the deadline, looking again every minute', async () => {
    vi.mocked(standIns.hostMoveExpired).mockReturnValue(false);
    const { host } = move();
    await settle();
    expect(standIns.openHostMove).toHaveBeenCalled();
    expect(standIns.showMovePill).toHaveBeenCalled();
    expect(host.go).not.toHaveBeenCalled();
    vi.mocked(standIns.hostMoveExpired).mockReturnValue(true);
    await vi.advanceTimersByTimeAsync(HOST_MOVE_CHECK_MS);
    expect(host.go).toHaveBeenCalledTimes(1);
  });
});
