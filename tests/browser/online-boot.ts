// What the start-up code calls of the online services and updates, in its
// order, over a headless world that keeps stepping: the test pages' stand-in
// for the boot sequence until the game's own boot calls them.

import {
  activeSuspend,
  cachedRemoteConfig,
  devState,
  inNativeShell,
  onDevState,
  onRemoteConfig,
  registerPlayer,
  setAnalyticsUser,
  setBeforeLeave,
  showSuspend,
  startRemoteConfig,
  trackLinkClicks,
  watchBulletins,
  watchCatalog,
  watchDevState,
} from '../../src/platform/online';
import { fetchBridge } from '../../src/platform/online/fetchBridge';
import { platformWord } from '../../src/platform/device';
import { listenGameEvents, track, trackAcquisition } from '../../src/platform/analytics';
import { checkInstallerUpdate, showUpdatedNote, startOta, startWebUpdates } from '../../src/platform/updates';
import { Sim } from '../../src/world';

const stepSeconds = 1 / 60;
const registerAfterMs = 1500;
const installerCheckAfterMs = 6000;

export interface OnlineBoot {
  sim: Sim;
  /** Steps the world has taken since start. */
  steps(): number;
  paused(): boolean;
}

export function bootOnline(playerName: string): OnlineBoot {
  fetchBridge();
  const sim = new Sim(undefined, Date.now() >>> 0);
  listenGameEvents(sim.bus, () => ({
    day: sim.day,
    cash: Math.round(sim.coins),
    net_worth: Math.round(sim.coins),
    debt: 0,
    stalls: 0,
    staff: 0,
    acquaintances: 0,
    friends: 0,
    stories_known: 0,
    stories_ended: 0,
  }));
  let saves = 0;
  setBeforeLeave(() => saves++);
  watchDevState();
  watchCatalog();
  startRemoteConfig();
  watchBulletins();
  setAnalyticsUser();
  setTimeout(() => void registerPlayer(playerName), registerAfterMs);
  window.addEventListener('online', () => void registerPlayer(playerName));
  trackAcquisition({ ref: null, installed: false, inShell: inNativeShell(), platform: platformWord() });
  trackLinkClicks();
  startWebUpdates(() => saves++);
  startOta();
  showUpdatedNote();
  setTimeout(() => void checkInstallerUpdate(), installerCheckAfterMs);

  let paused = false;
  const gate = () => {
    const pause = activeSuspend(cachedRemoteConfig()) ?? devState().suspend;
    showSuspend(pause);
    paused = pause !== null;
  };
  gate();
  onRemoteConfig(gate);
  onDevState(gate);

  let steps = 0;
  setInterval(() => {
    if (paused) return;
    sim.update(stepSeconds);
    steps++;
  }, 1000 / 60);
  track('game_start', { mode: 'new', day: sim.day, tier: 'test' });
  return { sim, steps: () => steps, paused: () => paused };
}
