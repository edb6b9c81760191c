import { flushLabels } from '../../art';
import { pageAudio } from '../../art/audio';
import { pageShown, showResetNotice } from '../../hud';
import { setNoticeBlocker, startOverlayFit } from '../../ui';
import { localStorageSource } from '../../platform/pageStorage';
import { clearMain } from '../../platform/store';
import { track, trackAcquisition, trackMoneyMilestone } from '../../platform/analytics';
import { inNativeShell } from '../../platform/shell';
import { pathStats, setPathClock } from '../../world/walking';
import { installErrorHooks, reportError } from '../errors';
import { referralCode, showInstallGate, showReferralToast } from '../gate';
import { isInstalled, shouldShowGate } from '../../platform/install';
import { devClock, MainLoop } from '../loop';
import { PerfSampler, heapMB } from '../perf';
import { watchContextLoss } from '../render';
import { checkResetEpoch, gameFlow, installGameHooks, installInGameTimers, pageReportHost } from '../flow';
import { startPageServices, startPlayerServices } from '../playerServices';
import { walkRules } from '../../scene';
import { CutscenePlayer } from '../../scene/cutscene';
import { BootState, loopHost, type BootParts } from './BootState';
import type { EarlyBoot } from '../early';
import { PagePause } from './PagePause';
import { blockPageGestures, countInputs, followWindowSize } from './pageInput';
import { publishHooks } from '../../platform/publish';
import { showFrameLine } from './showFrameLine';
import { startGraphics, browserGraphicsEnv } from './startGraphics';
import { startOnline, watchOnlineState } from './startOnline';
import { startSaving } from './startSaving';
import { openStoreOnceDrawn, takePlayLock } from './takePlayLock';
import { trackClicks } from './trackClicks';
import { watchMaintenance } from './watchMaintenance';
import { pageWorldInputs } from './worldInputs';

/** While a game is played its cash is looked at this often for milestones. */
export const CASH_MILESTONE_MS = 10_000;

const now = () => performance.now();

/**
 * Brings the page from an empty canvas to the street: the renderer, fonts,
 * baker and governor, the page's input and error hooks, saving, the title,
 * the online services, the single-window lock, the main loop and every page
 * timer. Runs once; a renderer that cannot start stops it before any hook
 * exists, so the page keeps its plain background.
 */
export async function boot(early: EarlyBoot): Promise<void> {
  const state = new BootState();
  state.gateMode = shouldShowGate();
  // The fonts load while the renderer starts; the baker waits for both.
  const fontsLoaded = early.fonts;
  const app = await early.app;
  const mount = document.getElementById('app');
  if (!mount) throw new Error('page shell has no #app element');
  mount.append(app.canvas);
  // Watched from the first moment, so a context lost while the page is still booting reloads it too.
  let saveNow = () => {};
  watchContextLoss(app.canvas, {
    save: () => saveNow(),
    pageOpen: pageShown,
    reloadOnPageClose: () => {
      state.reloadOnPageClose = true;
    },
    reload: () => location.reload(),
  });
  // Asked for while the page boots, so that its answer is likely in by the title; a window that
  // loses the game before the title stands keeps its ticker stopped.
  let gaveUp = false;
  const stopTicker = () => {
    gaveUp = true;
    app.ticker.stop();
  };
  const playing = state.gateMode ? null : takePlayLock(state, () => saveNow(), { stop: stopTicker });
  await fontsLoaded;

  const { art, governor, profiler, telemetry } = startGraphics(app, state, browserGraphicsEnv(inNativeShell()));
  // Built now, so the path finder's counts start from here.
  const perfSample = new PerfSampler({ governor, profiler, telemetry, baker: art, pathStats, heapMB, now }, () => ({
    world: state.sim,
    menuOpen: state.pauseMenu !== null || state.hudModal,
    playing: state.playing,
    visible: !document.hidden,
  }));
  publishHooks({ governor, perf: profiler, __fieldPerf: telemetry, __perf: profiler });
  followWindowSize(app.renderer);
  blockPageGestures();
  installErrorHooks(reportError);
  new CutscenePlayer(app, art, () => (state.playing && state.sim && !state.sim.demo ? state.sim : null));
  countInputs(state);
  setPathClock(now);

  const { sound, music } = pageAudio();
  const loop = new MainLoop({
    host: loopHost(state),
    profiler,
    baker: art,
    sound: {
      update: (dt) => {
        if (state.sim) sound.update(dt, state.sim);
      },
    },
    flushLabels,
    devClock,
    reportError,
    now,
  });
  const { saves, loader } = startSaving(state, loop, profiler);
  saveNow = () => saves.saveGame(true);
  const parts: BootParts = {
    app,
    art,
    governor,
    profiler,
    telemetry,
    saves,
    loader,
    loop,
    worldInputs: () => pageWorldInputs(governor.knobs.crowd),
    playLock: playing ?? Promise.resolve(false),
  };
  const flow = gameFlow(state, parts);
  installGameHooks(state, parts, flow);

  watchOnlineState();
  setNoticeBlocker(() => state.pauseMenu !== null || state.hudModal || !!state.sim?.intro || !!state.sim?.proAsk);
  startOverlayFit();
  await startPlayerServices(pageReportHost(state, parts));
  checkResetEpoch({ storage: localStorageSource, clearMain, track, showResetNotice });
  flow.showTitle();
  // The first frame draws the whole title; no world step runs before the demo world exists.
  loop.accumulator = 0;
  app.ticker.add((ticker) => loop.tickFrame(ticker.deltaMS));
  if (!gaveUp) app.ticker.start();
  startOnline(state.gateMode);
  flow.startMoves(() => {
    if (state.playing) saves.saveGame(true);
  });
  trackAcquisition({ ref: referralCode(), installed: isInstalled(), inShell: inNativeShell(), platform: governor.profile.platform });
  if (state.gateMode) {
    track('install_gate', {});
    showInstallGate();
  } else {
    publishHooks({ startGame: flow.startGame, backToTitle: flow.backToTitle });
  }

  saves.start();
  installInGameTimers(state, parts);

  const pause = new PagePause(state, {
    ticker: app.ticker,
    music,
    saveHidden: () => saves.saveGame(false, true),
    pageOpen: pageShown,
    resetAccumulator: () => {
      loop.accumulator = 0;
    },
    hidden: () => document.hidden,
    focused: () => document.hasFocus(),
  });
  pause.listen();
  watchMaintenance(pause);
  startPageServices({ world: () => state.sim, saveBeforeUpdate: () => saves.saveBeforeUpdate() });
  publishHooks({ checkWalk: () => (state.sim ? walkRules(state.sim) : []) });
  // The developer panel and its cheats exist in development builds only: a shipped build holds none of them.
  if (import.meta.env.DEV) void import('../dev').then(({ installDebugPanel }) => installDebugPanel(() => ({ sim: state.sim, scene: state.scene })));
  showFrameLine({ fps: () => profiler.fps, world: () => state.sim });
  perfSample.start();
  trackClicks();
  setInterval(() => {
    if (state.playing && state.sim) trackMoneyMilestone('cash', state.sim.coins, state.sim.day);
  }, CASH_MILESTONE_MS);
  publishHooks({ app });

  // The lock's answer is a task of its own, which the browser may run only after the title's
  // first frame: the page is whole and its buttons are published before it, and a left game
  // resumes after it.
  if (playing && (await playing)) openStoreOnceDrawn();
  if (!state.gateMode) {
    flow.resumeLeftGame();
    const code = referralCode();
    if (code) showReferralToast(code);
  }
}
