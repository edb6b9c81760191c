// What the main loop needs of the services that boot hands it. Each is the
// smallest surface the loop calls, so the world, scene, baker and sound can
// grow freely behind it.

/** The world being shown or played: stepped at a fixed rate. */
export interface LoopWorld {
  update(dt: number): void;
  /** Runs the clock of the cut-scene that holds the world, which no step advances meanwhile. */
  keepCutscene(dt: number): void;
  readonly bus: { drain(): unknown };
}

/** The street scene: draws the world with a world step and an interface step. */
export interface LoopScene {
  render(worldDt: number, uiDt: number): void;
}

/** Something on screen that animates with the frame time (title, pause menu). */
export interface LoopAnimated {
  update(dt: number): void;
}

/** The sprite baker's per-frame duties. */
export interface LoopBaker {
  tick(nowMs: number): void;
  retryPending(): void;
  flushAtlas(): void;
  pump(): void;
}

export interface LoopSound {
  update(dt: number, world: LoopWorld): void;
}

export interface LoopProfiler {
  frame(nowMs: number): void;
  add(section: string, ms: number): void;
}

/** Boot's live state, read fresh every frame since worlds and menus come and go. */
export interface LoopHost {
  readonly world: LoopWorld;
  /** None while the title stands before its street has come in. */
  readonly scene: LoopScene | null;
  /** A real game (not the title's demo world) is running. */
  readonly playing: boolean;
  readonly hudModal: boolean;
  readonly titleScreen: LoopAnimated | null;
  readonly pauseMenu: LoopAnimated | null;
}

export interface LoopParts {
  host: LoopHost;
  profiler: LoopProfiler;
  baker: LoopBaker;
  sound: LoopSound;
  /** Uploads the label-atlas pages changed this frame. */
  flushLabels(): void;
  /** The developer's time factor; 1 unless the developer panel changed it. */
  devClock: { timeScale: number };
  reportError(place: string, error: unknown): void;
  /** The page's monotonic clock in milliseconds. */
  now(): number;
}
