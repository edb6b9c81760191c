// The player services' test page: a headless world that keeps stepping, the
// services started as the start-up starts them, and their dialogs reachable
// from the browser tests.

import { startMovePill } from '../../src/boot/flow/movePill';
import { startPageServices, startPlayerServices } from '../../src/boot/playerServices';
import { watchPushLater } from '../../src/boot/sequence/startOnline';
import { openDeviceMove, moveStatus } from '../../src/platform/move';
import { updateStatus } from '../../src/platform/updates';
import { openReport } from '../../src/platform/report';
import { pushState, showPushAsk, showPushPanel } from '../../src/platform/push';
import { fetchRemoteConfig, startRemoteConfig } from '../../src/platform/online';
import { BUILD_ID } from '../../src/platform/site';
import { Sim } from '../../src/world';

const stepSeconds = 1 / 60;
const sim = new Sim(undefined, 20261001);
sim.playerName = 'Tèo';
sim.viewLeft = 300;
sim.viewRight = 1580;
let saves = 0;
let reportOpen = false;
setInterval(() => sim.update(stepSeconds), 1000 / 60);

// The remote configuration is the online core's; the start-up starts it before these services.
startRemoteConfig();
void startPlayerServices({
  world: () => sim,
  reportInfo: () => ({ version: BUILD_ID, fps: 60, timeScale: 1, screen: `${innerWidth}x${innerHeight}@${devicePixelRatio}`, ua: navigator.userAgent }),
  reportOpen: { get: () => reportOpen, set: (open) => (reportOpen = open) },
}).then(() => {
  watchPushLater(false);
  startMovePill(false, () => saves++);
  startPageServices({ world: () => sim, saveBeforeUpdate: () => saves++ });
});

Object.assign(window, {
  servicesHarness: {
    build: () => BUILD_ID,
    saves: () => saves,
    updateStatus,
    openDeviceMove: () => openDeviceMove(BUILD_ID),
    moveStatus,
    openReport,
    reportOpen: () => reportOpen,
    pushState,
    showPushAsk: () => void showPushAsk(),
    showPushPanel: () => showPushPanel(),
    fetchRemoteConfig: (force: boolean) => fetchRemoteConfig(force).then((config) => config.at ?? null),
  },
});
