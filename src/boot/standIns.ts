// Operations of parts of the game that are not built yet, with the
// signatures the boot calls. Each never fails; when the real operation
// lands, its import takes the place of the stand-in here and the callers
// stay as they are.

import type { Application } from 'pixi.js';
import type { ArtBaker } from '../art';
import { trackSelfRepair } from '../platform/analytics';
import { inNativeShell } from '../platform/shell';
import { StreetScene } from '../scene';
import { defaultWorldConfig } from '../shared';
import { DEFAULT_SEED, Sim, type Ties } from '../world';
import type { BootParts, BootState } from './sequence/BootState';
import { publish } from './sequence/publish';

// ------------------------------------------------- title, game start, pause

/** The ways into and out of a game that the boot defines over its state. */
export interface GameFlow {
  /** The title over a demo world. */
  showTitle(): void;
  startGame(fresh: boolean, name?: string, ties?: Ties | null): Promise<void>;
  backToTitle(): void;
  openPauseMenu(): void;
  closePauseMenu(): void;
  /** The camera of a saved world snapshot that matches the world, or null. */
  restoreSnapshot(): { x: number; y: number } | null;
  /** The device-move button of the title, on the main home. */
  moveButton(): void;
}

const NEW_PLAYER_NAME = 'Tavin';

/**
 * The title is the demo street alone; `startGame` starts a new game under the
 * given name with the given ties (no prompt, no prologue) and cannot continue
 * a save yet; there is no pause menu.
 */
export function gameFlow(state: BootState, parts: BootParts): GameFlow {
  const { app, art, saves, loop } = parts;
  const publishGame = () => publish({ sim: state.sim, scene: state.scene, resumeGame: flow.closePauseMenu });
  const flow: GameFlow = {
    showTitle() {
      const sim = new Sim(defaultWorldConfig, DEFAULT_SEED, parts.worldInputs());
      sim.demo = true;
      state.sim = sim;
      state.scene = new StreetScene(app, sim, art, { demo: true });
    },
    async startGame(fresh, name = NEW_PLAYER_NAME, ties = null) {
      if (!fresh) return;
      state.scene?.destroy();
      const seed = (window as { __seed?: number }).__seed ?? Date.now();
      const sim = new Sim(defaultWorldConfig, seed >>> 0, { ...parts.worldInputs(), onFix: trackSelfRepair });
      sim.playerName = name;
      if (ties) sim.applyTies(ties);
      state.newGames += 1;
      saves.setAsideForNewGame();
      state.sim = sim;
      state.scene = new StreetScene(app, sim, art);
      state.playing = true;
      state.pagePaused = false;
      loop.accumulator = 0;
      app.ticker.start();
      saves.scheduleSave();
      publishGame();
    },
    backToTitle() {
      if (!state.playing) return;
      saves.saveGame();
      state.playing = false;
      state.scene?.destroy();
      flow.showTitle();
      publishGame();
    },
    openPauseMenu() {},
    closePauseMenu() {
      loop.accumulator = 0;
    },
    restoreSnapshot: () => null,
    moveButton() {},
  };
  return flow;
}

/** The save-reset epoch, checked once before the title. */
export function checkResetEpoch(): void {}

/** The in-game timers: the course button, play time, papers and update gifts. */
export function installInGameTimers(_state: BootState, _parts: BootParts): void {}

// ---------------------------------------------------------------- cut-scenes

/** Plays the live world's cut-scenes by itself (none on the title). */
export class CutscenePlayer {
  constructor(_app: Application, _art: ArtBaker, _liveWorld: () => Sim | null) {}
}

// ------------------------------------------- push, notifications, moving house

export type PushState = 'unsupported' | 'default' | 'denied' | 'granted' | 'on';

export async function enablePush(): Promise<PushState> {
  return 'unsupported';
}
export async function pushState(): Promise<PushState> {
  return 'unsupported';
}
export function showPushPanel(_afterAction: () => void = () => {}): void {}
export async function syncPush(_force = false): Promise<boolean> {
  return false;
}
export async function watchPush(): Promise<void> {}

/** Schedules the local notifications for the world of the moment. */
export function startLocalNotifications(_currentWorld: () => Sim | null): void {}

/** True on the maker's own host or inside the shell. */
export const isMainHome = (): boolean => inNativeShell();
/** Receives a device move named in the page address; true when one came. */
export async function receiveByLink(): Promise<boolean> {
  return false;
}
/** A save received from another device is being written. */
export const moveInProgress = (): boolean => false;

export const isFormerHost = (): boolean => false;
export const playHomeUrl = (): string => '/';
export const hostMoveExpired = (): boolean => false;
export const hostMoveDone = (): boolean => false;
export function openHostMove(_build: string): void {}
/** Shows the move pill; returns its remover. */
export function showMovePill(_build: string): () => void {
  return () => {};
}
export function showClosedHome(_build: string): void {}

// -------------------------------------------------- the developer panel's

/** Starts a street brawl now (street events: brawl). */
export function startBrawl(_world: unknown): void {}

/** Brings the investor's visit now (social life: the investor visit). */
export function startAngelVisit(_world: unknown): void {}

/** The first balcony in view gets laundry (7 pieces) when it has none, and the wind blows its first piece off (balcony life). */
export function blowLaundry(_scene: unknown): void {}

/** A couple comes out on a random balcony in view (balcony life). */
export function balconyCouple(_scene: unknown): void {}
