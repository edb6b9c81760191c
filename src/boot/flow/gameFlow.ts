// The ways into and out of a game over the boot's state: the title over the
// player's own street, a new game or the saved one, the common start, the
// way back to the title and the pause menu.

import { storedCertificate } from '../../books/courses';
import { askPlayerName, installFilmMode, PauseMenu, TitleScreen, toggleFilmMode } from '../../hud';
import { overlayShown } from '../../ui';
import { pageAudio } from '../../art/audio';
import { listenGameEvents, track, trackSelfRepair } from '../../platform/analytics';
import { localStorageSource, sessionStorageSource } from '../../platform/pageStorage';
import { openDeviceMove } from '../../platform/move';
import {
  bestSave,
  type BestSave,
  clearMain,
  gameCopyKeys,
  movedRecently,
  pruneArchive,
  readKey,
  removeKey,
  requestPersistence,
  showSaveLocked,
  trySetKey,
  waitStore,
  worldKey,
} from '../../platform/store';
import { BUILD_ID } from '../../platform/site';
import { updateAndReload } from '../../platform/webUpdates';
import { StreetScene } from '../../scene';
import { defaultWorldConfig } from '../../shared';
import { DEFAULT_SEED, Sim, type Ties } from '../../world';
import { reportError } from '../errors';
import type { BootParts, BootState } from '../sequence';
import { publishHooks } from '../../platform/publish';
import { carryClosure, carryStartBonus, carryTies } from './carryOver';
import { continueSaved } from './continueSaved';
import { FALLBACK_PLAYER_NAME, NEW_PLAYER_NAME, flowKeys, flowTexts } from './flowTexts';
import { startMovePill, titleMovePill } from './movePill';
import { gameSummary } from './gameSummary';
import { pushGameEntry } from './pauseControls';
import { listenPrologue } from './prologueFlow';
import { restoreSnapshot, type SnapshotCamera } from './restoreSnapshot';
import { openGiftCodes } from './openGiftCodes';
import { playedBefore } from './playedBefore';
import { streetBehindTitle } from './streetBehindTitle';
import { livelinessSetting } from '../perf';

/** The ways into and out of a game that the boot defines over its state. */
export interface GameFlow {
  /** The title over a demo world, the player's own street when a save is known. */
  showTitle(): void;
  startGame(fresh: boolean, name?: string, ties?: Ties | null): Promise<void>;
  /** Back to the title; `save` false leaves the stored game as it is. */
  backToTitle(save?: boolean): void;
  openPauseMenu(): void;
  closePauseMenu(): void;
  /** The camera of a saved world snapshot that matches the world, or null. */
  restoreSnapshot(): SnapshotCamera | null;
  /** At start-up, the title's move pill (on the former host with the host move); `saveNow` saves a running game at once. */
  startMoves(saveNow: () => void): void;
  /**
   * At start-up: a tab whose page went away during a game (the about page, a
   * reload, a crash of its page process) goes straight back into the saved
   * game instead of stopping at the title. True when it does.
   */
  resumeLeftGame(): boolean;
}

const STORE_WAIT_MS = 3000;
const MENU_SAVE_MS = 300;
const storage = localStorageSource;
const tabStorage = sessionStorageSource;

/** The seed of the next new world, when the page sets one. */
const pageSeed = (): number | undefined => (window as { __seed?: number }).__seed;

export function gameFlow(state: BootState, parts: BootParts): GameFlow {
  const { app, art, saves, loader, loop, governor } = parts;
  let busy = false;
  let titleHasSave = false;
  let snapshots: string[] | null = null;
  let removeMove: (() => void) | null = null;
  let endListeners: Array<() => void> = [];

  const newWorld = (seed: number) => new Sim(defaultWorldConfig, seed >>> 0, { ...parts.worldInputs(), onFix: trackSelfRepair });
  const demoWorld = () => {
    const demo = newWorld(DEFAULT_SEED);
    demo.demo = true;
    return demo;
  };
  const publishGame = () => publishHooks({ sim: state.sim, scene: state.scene, resumeGame: flow.closePauseMenu });
  const setInvestOpen = (on: boolean) => {
    if (state.scene) state.scene.hud.investOpen = on;
  };
  const dropMove = () => {
    removeMove?.();
    removeMove = null;
  };
  /** Calls off the title's street while it is still coming in. */
  let leaveTitleStreet = () => {};
  const destroyStage = () => {
    flow.closePauseMenu();
    leaveTitleStreet();
    const title = state.titleScreen as TitleScreen | null;
    title?.destroy();
    state.titleScreen = null;
    state.scene?.destroy();
    state.scene = null;
  };

  /** A new world gets its player, opening, carried ties, closure papers and start bonus; the old save goes aside. */
  function setUpNewGame(sim: Sim, name: string, ties: Ties | null): void {
    sim.namePlayer(name);
    const again = playedBefore();
    sim.startIntro(again);
    if (!again) sim.startPrologue();
    sim.meetSpecials(again);
    sim.seedArchive();
    void pruneArchive(sim.bookGid(), sim.day);
    carryTies(sim, storage, ties);
    carryClosure(sim, storage, Date.now());
    carryStartBonus(sim, storage);
    saves.setAsideForNewGame();
  }

  function listen(sim: Sim, fresh: boolean): void {
    for (const end of endListeners) end();
    endListeners = [
      listenPrologue(sim, {
        app,
        art,
        setInvestOpen,
        saveNow: () => saves.saveGame(true),
        setPrologueDone: () => void trySetKey(storage, flowKeys.prologueDone, '1'),
        restart: (name, ties) => void flow.startGame(true, name, ties),
        quit: () => {
          for (const key of gameCopyKeys) removeKey(storage, key);
          clearMain();
          flow.backToTitle(false);
        },
      }),
      listenGameEvents(sim.bus, () => gameSummary(sim)),
    ];
    track('game_start', { mode: fresh ? 'new' : 'continue', day: sim.day, tier: governor.tierName });
  }

  function commonStart(sim: Sim, fresh: boolean): void {
    state.sim = sim;
    const camera = fresh ? null : flow.restoreSnapshot();
    const scene = new StreetScene(app, sim, art);
    state.scene = scene;
    installFilmMode(
      (on) => {
        scene.hud.filming = on;
      },
      () => !!state.sim && !state.sim.demo && state.sim.prologue === null,
    );
    if (camera) scene.restoreCamera(camera);
    if (state.loadFailed) showSaveLocked(loader.savedFromNewer || movedRecently(), updateAndReload);
    state.playing = true;
    trySetKey(tabStorage, flowKeys.inGame, '1');
    state.pagePaused = false;
    loop.accumulator = 0;
    app.ticker.start();
    saves.scheduleSave();
    void requestPersistence().catch(() => false);
    pushGameEntry();
    publishGame();
    listen(sim, fresh);
  }

  const flow: GameFlow = {
    showTitle() {
      let sim: Sim | null = null;
      let hasSave = false;
      try {
        const raw = loader.readMirror();
        hasSave = raw !== null;
        if (hasSave) sim = loader.loadSave(demoWorld, raw).sim;
      } catch {
        // The title shows the plain street instead.
      }
      const world = sim ?? demoWorld();
      titleHasSave = hasSave;
      state.sim = world;
      const title = new TitleScreen(
        art,
        hasSave,
        BUILD_ID,
        (fresh) => {
          if (state.gateMode) return;
          pageAudio().music.start();
          void flow.startGame(fresh);
        },
        state.gateMode,
      );
      app.stage.addChild(title);
      state.titleScreen = title;
      leaveTitleStreet = streetBehindTitle(app.ticker, title, {
        build: () => {
          const scene = new StreetScene(app, world, art, { demo: true });
          // Back on top of the street just laid under it.
          app.stage.addChild(title);
          return scene;
        },
        show: (scene) => {
          state.scene = scene;
        },
        drop: (scene) => scene.destroy(),
      });
    },

    async startGame(fresh, name, ties = null) {
      if (busy || !(await parts.playLock)) return;
      dropMove();
      let best: BestSave | null = null;
      if (fresh) {
        name ??= await askPlayerName(NEW_PLAYER_NAME);
      } else {
        busy = true;
        try {
          await waitStore(STORE_WAIT_MS);
          best = await bestSave();
        } catch {
          best = null;
        }
        busy = false;
      }
      destroyStage();
      state.newGames += 1;
      let sim: Sim;
      if (fresh) {
        sim = newWorld(pageSeed() ?? Date.now());
        setUpNewGame(sim, name ?? NEW_PLAYER_NAME, ties);
      } else {
        const outcome = await continueSaved(best, {
          loader,
          storage,
          makeWorld: () => newWorld(Date.now()),
          playedBefore,
          certificateName: () => storedCertificate()?.name ?? null,
          meetSpecials: (world) => world.meetSpecials(playedBefore()),
          pruneArchive: pruneArchive,
          stopTicker: () => app.ticker.stop(),
          buildId: BUILD_ID,
        });
        snapshots = outcome.snapshots;
        if (outcome.restart) {
          return flow.startGame(true, outcome.restart.name || FALLBACK_PLAYER_NAME, outcome.restart.ties);
        }
        if (!outcome.sim) return flow.startGame(true);
        sim = outcome.sim;
        state.loadFailed = !outcome.ok;
      }
      commonStart(sim, fresh);
    },

    backToTitle(save = true) {
      if (!state.playing) return;
      if (save) saves.saveGame();
      flow.closePauseMenu();
      state.playing = false;
      removeKey(tabStorage, flowKeys.inGame);
      state.scene?.destroy();
      state.scene = null;
      flow.showTitle();
      removeMove ??= titleMovePill(state.gateMode);
      publishGame();
    },

    openPauseMenu() {
      if (!state.playing || state.pauseMenu || overlayShown() || document.querySelector('.qnvl-move, #qnvl-bug')) return;
      const sim = state.sim;
      if (!sim) return;
      saves.scheduleSave(MENU_SAVE_MS);
      const menu = new PauseMenu(art, { graphics: governor, liveliness: livelinessSetting }, {
        resume: () => flow.closePauseMenu(),
        move: () => openDeviceMove(BUILD_ID),
        film: () => {
          flow.closePauseMenu();
          toggleFilmMode();
        },
        toTitle: () => flow.backToTitle(),
        ...(sim.promosOff() ? {} : { redeem: () => {
              flow.closePauseMenu();
              openGiftCodes(state);
            } }),
      });
      app.stage.addChild(menu);
      state.pauseMenu = menu;
    },

    closePauseMenu() {
      const menu = state.pauseMenu as PauseMenu | null;
      menu?.destroy();
      state.pauseMenu = null;
      loop.accumulator = 0;
    },

    restoreSnapshot() {
      const sim = state.sim;
      if (!sim) return null;
      const texts = snapshots ?? [readKey(storage, worldKey)].filter((text): text is string => text !== null);
      snapshots = null;
      return restoreSnapshot(sim, texts, reportError, flowTexts.snapshotPlace);
    },

    startMoves(saveNow) {
      dropMove();
      removeMove = startMovePill(state.gateMode, saveNow);
    },

    resumeLeftGame() {
      if (state.gateMode || state.lockLost || state.playing || !titleHasSave || readKey(tabStorage, flowKeys.inGame) !== '1') return false;
      void flow.startGame(false);
      return true;
    },
  };
  return flow;
}

