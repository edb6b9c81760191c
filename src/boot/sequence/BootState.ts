// What the boot keeps while the page lives: the page's services, made once,
// and its live state (the world shown, its scene, the menus and the flags
// that stop the ticker or the saving).

import type { Application } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { SaveLoader, SaveLoop } from '../../platform/store';
import type { StreetScene } from '../../scene';
import type { Sim, WorldInputs } from '../../world';
import type { LoopAnimated, LoopHost, MainLoop } from '../loop';
import type { FrameProfiler, PerfTelemetry, QualityManager } from '../perf';

/** The page's services, made once by the boot. */
export interface BootParts {
  app: Application;
  art: ArtBaker;
  governor: QualityManager;
  profiler: FrameProfiler;
  telemetry: PerfTelemetry;
  saves: SaveLoop;
  loader: SaveLoader;
  loop: MainLoop;
  /** What every new world is given from the page. */
  worldInputs(): Partial<WorldInputs>;
  /**
   * Whether this window plays, once the play lock has answered. The title's
   * buttons come before that answer, and a game starts only after it, so two
   * windows never write one store.
   */
  playLock: Promise<boolean>;
}

export class BootState {
  /** The install gate replaces the game. */
  gateMode = false;
  /** The world shown or played, from the title on. */
  sim: Sim | null = null;
  scene: StreetScene | null = null;
  titleScreen: LoopAnimated | null = null;
  pauseMenu: LoopAnimated | null = null;
  /** A real game (not the title's demo) is running. */
  playing = false;
  /** The page is hidden or suspended; the ticker is stopped. */
  pagePaused = false;
  /** A maintenance pause is in force. */
  suspended = false;
  /** Another window holds the game; saving stops. */
  lockLost = false;
  /** The loaded save did not open; saving stops. */
  loadFailed = false;
  /** The WebGL context was lost while a full-screen page was open. */
  reloadOnPageClose = false;
  gpuOutOfMemory = 0;
  /** Renderer name and texture limit, for bug reports. */
  gpuText = '';
  inputCount = 0;
  newGames = 0;

  get hudModal(): boolean {
    return this.scene?.hudModal ?? false;
  }
}

/** The main loop's view of the state: the world of the moment, which exists once the title has been shown, and its scene. */
export function loopHost(state: BootState): LoopHost {
  const shown = <T>(value: T | null): T => {
    if (value === null) throw new Error('no world is shown yet');
    return value;
  };
  return {
    get world() {
      return shown(state.sim);
    },
    get scene() {
      return state.scene;
    },
    get playing() {
      return state.playing;
    },
    get hudModal() {
      return state.hudModal;
    },
    get titleScreen() {
      return state.titleScreen;
    },
    get pauseMenu() {
      return state.pauseMenu;
    },
  };
}
