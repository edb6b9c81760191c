import { describe, expect, it } from 'vitest';
import { MainLoop, SIM_STEP } from '../MainLoop';
import type { LoopAnimated, LoopHost, LoopParts, LoopScene } from '../loopParts';

interface Rig {
  loop: MainLoop;
  host: LoopHost & { scene: LoopScene | null; playing: boolean; hudModal: boolean; pauseMenu: LoopAnimated | null; titleScreen: LoopAnimated | null };
  parts: LoopParts;
  /** Every call the loop made, in order. */
  calls: string[];
  steps: number;
  renders: Array<[number, number]>;
  errors: Array<[string, unknown]>;
  sections: Array<[string, number]>;
  sound: Array<number>;
  /** The times handed to the held world's cut-scene clock. */
  kept: number[];
  /** Fake clock; the stubs below advance it by the costs set here. */
  clock: { t: number; stepMs: number; renderMs: number; pumpMs: number };
  fail: Partial<Record<'update' | 'render' | 'sound' | 'tick' | 'labels', Error>>;
}

function makeRig(): Rig {
  const calls: string[] = [];
  const clock = { t: 1000, stepMs: 0, renderMs: 0, pumpMs: 0 };
  const fail: Rig['fail'] = {};
  const rig = { calls, clock, fail, steps: 0, renders: [], errors: [], sections: [], sound: [], kept: [] } as unknown as Rig;
  const world = {
    update(dt: number) {
      expect(dt).toBe(SIM_STEP);
      calls.push('update');
      if (fail.update) throw fail.update;
      rig.steps += 1;
      clock.t += clock.stepMs;
    },
    keepCutscene: (dt: number) => rig.kept.push(dt),
    bus: { drain: () => calls.push('drain') },
  };
  const animated = (name: string): LoopAnimated => ({ update: (dt) => calls.push(`${name} ${dt}`) });
  rig.host = {
    world,
    scene: {
      render(worldDt, uiDt) {
        calls.push('render');
        if (fail.render) throw fail.render;
        rig.renders.push([worldDt, uiDt]);
        clock.t += clock.renderMs;
      },
    },
    playing: false,
    hudModal: false,
    titleScreen: null,
    pauseMenu: null,
  };
  rig.parts = {
    host: rig.host,
    // The mean frame interval a 60 fps cap produces: pre-baking must not look at it.
    profiler: Object.assign(
      { frame: () => calls.push('frame'), add: (name: string, ms: number) => rig.sections.push([name, ms]) },
      { frameMs: 16.7 },
    ),
    baker: {
      tick: (now) => {
        calls.push(`tick ${now}`);
        if (fail.tick) throw fail.tick;
      },
      retryPending: () => calls.push('retryPending'),
      flushAtlas: () => calls.push('flushAtlas'),
      pump: () => {
        calls.push('pump');
        clock.t += clock.pumpMs;
      },
    },
    sound: {
      update: (dt, w) => {
        calls.push('sound');
        expect(w).toBe(world);
        if (fail.sound) throw fail.sound;
        rig.sound.push(dt);
      },
    },
    flushLabels: () => {
      calls.push('flushLabels');
      if (fail.labels) throw fail.labels;
    },
    devClock: { timeScale: 1 },
    reportError: (place, error) => rig.errors.push([place, error]),
    now: () => clock.t,
  };
  rig.loop = new MainLoop(rig.parts);
  return rig;
}

describe('MainLoop fixed steps', () => {
  it.each([
    { name: 'a 1 s stall runs 15 steps, not 60', timeScale: 1, frames: [1000], steps: 15 },
    { name: 'a 50 ms frame runs 3 steps', timeScale: 1, frames: [50], steps: 3 },
    { name: 'short frames carry their remainder', timeScale: 1, frames: [10, 10, 10], steps: 1 },
    { name: 'sixty 60 Hz frames run sixty steps', timeScale: 1, frames: Array(60).fill(1000 / 60), steps: 60 },
    { name: 'time scale 0 stops the world', timeScale: 0, frames: [1000, 16], steps: 0 },
    { name: 'time scale 8 runs eight steps a 60 Hz frame', timeScale: 8, frames: [1000 / 60], steps: 8 },
    { name: 'time scale 8 is still capped at 15 a frame', timeScale: 8, frames: [100], steps: 15 },
  ])('$name', ({ timeScale, frames, steps }) => {
    const rig = makeRig();
    rig.parts.devClock.timeScale = timeScale;
    for (const ms of frames) rig.loop.tickFrame(ms);
    expect(rig.steps).toBe(steps);
    expect(rig.loop.stepCount).toBe(steps);
    expect(rig.renders).toHaveLength(frames.length);
  });

  it('drops owed time beyond the cap instead of catching it up later', () => {
    const rig = makeRig();
    rig.loop.tickFrame(1000);
    rig.loop.tickFrame(0);
    expect(rig.steps).toBe(15);
    expect(rig.loop.accumulator).toBeLessThan(SIM_STEP);
  });

  it('draws a frame on the world it stepped, with its events handled and its pictures and labels uploaded', () => {
    const rig = makeRig();
    const state = { events: 0, eventsAtRender: -1, retriedAtStep: false, atlasPending: 0, labelsPending: 0 };
    const { world } = rig.host;
    const scene = rig.host.scene!;
    world.update = () => {
      state.events += 1;
      rig.steps += 1;
    };
    world.bus.drain = () => {
      state.events = 0;
    };
    scene.render = () => {
      state.eventsAtRender = state.events;
      // Drawing makes new pictures and labels.
      state.atlasPending += 2;
      state.labelsPending += 1;
    };
    rig.parts.baker.retryPending = () => {
      state.retriedAtStep = rig.steps === 0;
    };
    rig.parts.baker.flushAtlas = () => {
      state.atlasPending = 0;
    };
    rig.parts.flushLabels = () => {
      state.labelsPending = 0;
    };
    rig.parts.sound.update = () => {
      state.labelsPending += 1;
    };
    rig.host.titleScreen = {
      update: () => {
        state.labelsPending += 1;
      },
    };
    rig.loop.tickFrame(2 * SIM_STEP * 1000);
    expect(rig.steps).toBe(2);
    expect(state).toEqual({ events: 0, eventsAtRender: 0, retriedAtStep: true, atlasPending: 0, labelsPending: 0 });
  });

  it('steps the world and animates the title before the title\'s street has come in', () => {
    const rig = makeRig();
    rig.host.scene = null;
    rig.host.titleScreen = { update: (dt) => rig.calls.push(`title ${dt}`) };
    rig.loop.tickFrame(SIM_STEP * 1000);
    expect([rig.steps, rig.errors, rig.calls.filter((call) => call.startsWith('title'))]).toEqual([1, [], [`title ${SIM_STEP}`]]);
  });

  it('writes the profiler sections sim, cảnh and nướng trước with the time each took', () => {
    const rig = makeRig();
    Object.assign(rig.clock, { stepMs: 1, renderMs: 4, pumpMs: 2 });
    rig.loop.tickFrame(3 * SIM_STEP * 1000);
    expect(rig.sections).toEqual([
      ['sim', 3],
      ['cảnh', 4],
      ['nướng trước', 2],
    ]);
  });
});

describe('MainLoop menus and modal HUD', () => {
  it.each([
    { name: 'pause menu open while playing', playing: true, hudModal: false, pause: true, steps: 0, render: [0, 0], kept: [] },
    { name: 'pause menu over a modal HUD', playing: true, hudModal: true, pause: true, steps: 0, render: [0, 0], kept: [] },
    { name: 'modal HUD while playing', playing: true, hudModal: true, pause: false, steps: 0, render: [0, 0.05], kept: [0.05] },
    { name: 'modal HUD over the title demo', playing: false, hudModal: true, pause: false, steps: 15, render: [0.05, 0.05], kept: [] },
    { name: 'a running game', playing: true, hudModal: false, pause: false, steps: 15, render: [0.05, 0.05], kept: [] },
  ])('$name', ({ playing, hudModal, pause, steps, render, kept }) => {
    const rig = makeRig();
    rig.host.playing = playing;
    rig.host.hudModal = hudModal;
    if (pause) rig.host.pauseMenu = { update: (dt) => rig.calls.push(`pause ${dt}`) };
    // Time owed from earlier frames: a held world drops it rather than running it later.
    rig.loop.accumulator = 0.2;
    rig.loop.tickFrame(50);
    expect(rig.steps).toBe(steps);
    // Only a world held by the HUD (a cut-scene) runs its cut-scene's clock; a running one steps it itself.
    expect(rig.kept).toEqual(kept);
    expect(rig.loop.accumulator).toBeLessThan(SIM_STEP);
    expect(rig.renders[0][0]).toBeCloseTo(render[0], 12);
    expect(rig.renders[0][1]).toBeCloseTo(render[1], 12);
    // The interface still animates and the sound still runs.
    expect(rig.sound).toHaveLength(1);
    if (pause) expect(rig.calls).toContain('pause 0.05');
  });

  it('never pre-bakes under the pause menu', () => {
    const rig = makeRig();
    rig.host.pauseMenu = { update: () => {} };
    rig.loop.tickFrame(16);
    expect(rig.calls).not.toContain('pump');
    expect(rig.calls).toContain('flushAtlas');
  });
});

describe('MainLoop pre-bake gate', () => {
  it.each([
    { name: 'a light frame pre-bakes even at a 16.7 ms mean interval', stepMs: 1, renderMs: 5, pumps: true },
    { name: 'a frame at 13.9 ms of work pre-bakes', stepMs: 0, renderMs: 13.9, pumps: true },
    { name: 'a frame at 14 ms of work does not', stepMs: 0, renderMs: 14, pumps: false },
    { name: 'heavy simulation counts toward the frame work', stepMs: 5, renderMs: 5, pumps: false },
  ])('$name', ({ stepMs, renderMs, pumps }) => {
    const rig = makeRig();
    Object.assign(rig.clock, { stepMs, renderMs });
    rig.loop.tickFrame(2 * SIM_STEP * 1000);
    expect(rig.calls.includes('pump')).toBe(pumps);
  });
});

describe('MainLoop failures', () => {
  it('a throwing world update drops owed time, is reported under sim, and the frame still renders', () => {
    const rig = makeRig();
    const boom = new Error('hỏng');
    rig.fail.update = boom;
    rig.loop.tickFrame(100);
    expect(rig.errors).toEqual([['sim', boom]]);
    expect(rig.loop.accumulator).toBe(0);
    expect(rig.renders).toHaveLength(1);
    expect(rig.sound).toHaveLength(1);
    expect(rig.calls.at(-1)).toBe('flushLabels');

    delete rig.fail.update;
    rig.loop.tickFrame(50);
    expect(rig.steps).toBe(3);
  });

  it.each([
    { part: 'render', place: 'vẽ', after: ['sound', 'flushLabels'] },
    { part: 'sound', place: 'tiếng', after: ['flushLabels'] },
    { part: 'tick', place: 'vẽ', after: ['update', 'render', 'sound', 'flushLabels'] },
    { part: 'labels', place: 'vẽ', after: [] },
  ] as const)('a throwing $part is reported under $place and the rest of the frame runs', ({ part, place, after }) => {
    const rig = makeRig();
    const boom = new Error(part);
    rig.fail[part] = boom;
    rig.loop.tickFrame(20);
    expect(rig.errors).toEqual([[place, boom]]);
    for (const call of after) expect(rig.calls).toContain(call);
    expect(rig.steps).toBe(1);
  });
});
