import type { LoopParts } from './loopParts';

/** The fixed simulation step, in seconds. */
export const SIM_STEP = 1 / 60;
/** Owed simulation time is capped here, so one frame runs at most 15 steps. */
export const MAX_CATCH_UP = 0.25;
/**
 * Pre-baking runs only in frames whose own work (from the frame's start to the
 * end of the scene's render) stayed under this many milliseconds. The frame
 * interval cannot serve: the frame cap keeps it at 16.7 ms or more, which would
 * shut pre-baking off for good.
 */
export const PREBAKE_WORK_MS = 14;

/**
 * The per-frame callback: steps the world in whole fixed steps, then draws,
 * feeds the baker and the sound. Simulation, drawing and sound are guarded
 * apart, so one failing part never skips the others or stops the ticker.
 */
export class MainLoop {
  /** Simulation time owed, in seconds; boot resets it when the world must not catch up. */
  accumulator = 0;
  /** Simulation steps run since the page started. */
  stepCount = 0;

  private readonly parts: LoopParts;

  constructor(parts: LoopParts) {
    this.parts = parts;
  }

  /** Runs one frame, given the ticker's frame delta in milliseconds. */
  readonly tickFrame = (deltaMs: number): void => {
    const { host, profiler, baker, sound, devClock, now } = this.parts;
    const frameStart = now();
    const dt = (deltaMs / 1000) * devClock.timeScale;
    this.guard('vẽ', () => {
      profiler.frame(frameStart);
      baker.tick(frameStart);
      baker.retryPending();
    });
    this.accumulator = Math.min(this.accumulator + dt, MAX_CATCH_UP);

    const pauseOpen = host.pauseMenu !== null;
    const hudHeld = host.playing && host.hudModal;
    const worldHeld = pauseOpen || hudHeld;
    // A cut-scene holds the world through the HUD; its clock still runs, so one left open ends by itself.
    const keptDt = hudHeld && !pauseOpen ? Math.min(dt, MAX_CATCH_UP) : 0;
    this.guard('sim', () => this.simulate(worldHeld, keptDt), () => {
      this.accumulator = 0;
    });
    this.guard('vẽ', () => this.draw(dt, worldHeld, pauseOpen, frameStart));
    this.guard('tiếng', () => sound.update(dt, host.world));
    this.guard('vẽ', () => this.parts.flushLabels());
  };

  private simulate(worldHeld: boolean, keptDt: number): void {
    const { host, profiler, now } = this.parts;
    const world = host.world;
    if (worldHeld) this.accumulator = 0;
    if (keptDt > 0) world.keepCutscene(keptDt);
    const start = now();
    while (this.accumulator >= SIM_STEP) {
      world.update(SIM_STEP);
      this.accumulator -= SIM_STEP;
      this.stepCount += 1;
    }
    profiler.add('sim', now() - start);
    // Every listener already ran at emit time; draining only empties the queue.
    world.bus.drain();
  }

  private draw(dt: number, worldHeld: boolean, pauseOpen: boolean, frameStart: number): void {
    const { host, profiler, baker, now } = this.parts;
    const renderStart = now();
    host.scene?.render(worldHeld ? 0 : dt, pauseOpen ? 0 : dt);
    const renderEnd = now();
    profiler.add('cảnh', renderEnd - renderStart);
    baker.flushAtlas();
    if (!pauseOpen && renderEnd - frameStart < PREBAKE_WORK_MS) {
      const pumpStart = now();
      baker.pump();
      profiler.add('nướng trước', now() - pumpStart);
    }
    host.titleScreen?.update(dt);
    host.pauseMenu?.update(dt);
  }

  private guard(place: string, work: () => void, onError?: () => void): void {
    try {
      work();
    } catch (error) {
      onError?.();
      this.parts.reportError(place, error);
    }
  }
}
