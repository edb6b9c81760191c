// @vitest-environment happy-dom
import { RendererType, type Application } from 'pixi.js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ArtBaker } from '../../../art';
import { setUserProperties, track, trackException } from '../../../platform/analytics';
import { type DeviceProfile, livelinessSetting, QualityManager, TIER_KNOBS } from '../../perf';
import { desktopProfile, governorEnv } from '../../perf/__tests__';
import { GPU_MEMORY_POLL_MS, gpuTextOf, startGraphics } from '../startGraphics';

vi.mock('../../../platform/analytics', () => ({ track: vi.fn(), trackException: vi.fn(), setUserProperties: vi.fn() }));

const OUT_OF_MEMORY = 0x0505;

/** A WebGL context that reports out of memory as often as told. */
function fakeGl(name = 'ANGLE (Intel UHD 620)') {
  const gl = {
    OUT_OF_MEMORY,
    MAX_TEXTURE_SIZE: 0x0d33,
    oomLeft: 0,
    getError: () => (gl.oomLeft-- > 0 ? OUT_OF_MEMORY : 0),
    getExtension: () => ({ UNMASKED_RENDERER_WEBGL: 1 }),
    getParameter: (p: number) => (p === 1 ? name : 16384),
  };
  return gl;
}

function fakeBaker() {
  return {
    bakeScale: 1,
    budgetMB: 400,
    bigMax: 2,
    cityKeep: 9,
    onStarve: null as (() => void) | null,
    baked: [] as string[],
    renderResolution: 0,
    setRenderResolution(resolution: number) {
      this.renderResolution = resolution;
    },
    relieve: vi.fn(),
    enforceBudget: vi.fn(),
    sticker() {
      this.baked.push('sticker');
    },
    bubble() {
      this.baked.push('bubble');
    },
    smallBubble() {
      this.baked.push('smallBubble');
    },
  };
}

function start(options: { profile?: DeviceProfile; window?: { width: number; height: number }; resolution?: number } = {}) {
  const gl = fakeGl();
  const { env: governorClock, clock } = governorEnv(options.profile ?? desktopProfile());
  const innerRender = vi.fn(() => (clock.now += 7));
  const renderer = {
    type: RendererType.WEBGL,
    gl,
    resolution: options.resolution ?? 1,
    resize: vi.fn((_w: number, _h: number, resolution: number) => (renderer.resolution = resolution)),
    render: innerRender,
  };
  const app = { renderer, ticker: { maxFPS: 0 } } as unknown as Application;
  const art = fakeBaker();
  const counts = { gpuOutOfMemory: 0, gpuText: '' };
  const graphics = startGraphics(app, counts, {
    windowSize: () => options.window ?? { width: 1280, height: 800 },
    now: () => clock.now,
    makeBaker: () => art as unknown as ArtBaker,
    makeGovernor: () => new QualityManager(null, governorClock),
    inShell: false,
  });
  return { graphics, renderer, innerRender, app, art, gl, counts, clock };
}

afterEach(() => {
  vi.useRealTimers();
  vi.clearAllMocks();
});

describe('startGraphics', () => {
  it('bakes the shared textures and gives the knobs of the tier to the renderer, the ticker and the baker', () => {
    const { graphics, renderer, app, art } = start({ profile: desktopProfile({ maxTier: 2 }), window: { width: 1920, height: 1080 } });
    expect(art.baked).toEqual(['sticker', 'bubble', 'smallBubble']);
    expect(renderer.resize).toHaveBeenCalledWith(1920, 1080, 1.2);
    expect(art.renderResolution).toBe(1.2);
    expect(app.ticker.maxFPS).toBe(TIER_KNOBS[2].maxFps);
    expect(art.bakeScale).toBeCloseTo(TIER_KNOBS[2].bakeRes / 1.5);
    expect(art.budgetMB).toBe(graphics.governor.knobs.texBudgetMB);
    expect([art.bigMax, art.cityKeep]).toEqual([2, 9]);
    expect(livelinessSetting.cap).toBe(2);
  });

  it('leaves a resolution within 0.01 of the wanted one as it is', () => {
    const { renderer, art } = start({ profile: desktopProfile({ maxTier: 2 }), window: { width: 1920, height: 1080 }, resolution: 1.205 });
    expect(renderer.resize).not.toHaveBeenCalled();
    // The baker still hears the resolution the renderer keeps.
    expect(art.renderResolution).toBe(1.205);
  });

  it('keeps fewer big pictures and city tiles off the desktop', () => {
    const { art } = start({ profile: desktopProfile({ platform: 'android', maxTier: 2 }) });
    expect([art.bigMax, art.cityKeep]).toEqual([1, 5]);
  });

  it('caps the street\'s liveliness at the lowest tier', () => {
    const { graphics } = start({ profile: desktopProfile({ maxTier: 0 }) });
    expect(graphics.governor.tier).toBe(0);
    expect(livelinessSetting.cap).toBe(0);
  });

  it('times every render into the profiler as "pixi"', () => {
    const { graphics, renderer, innerRender } = start();
    (renderer.render as unknown as () => void)();
    expect(innerRender).toHaveBeenCalledTimes(1);
    expect(graphics.profiler.pending.get('pixi')).toBe(7);
  });

  it('catches a GPU out of memory within two seconds: the budget is enforced, the governor starved, the error counted and reported', () => {
    vi.useFakeTimers();
    const { art, gl, counts, graphics } = start();
    const crowd = graphics.governor.knobs.crowd;
    gl.oomLeft = 1;
    vi.advanceTimersByTime(GPU_MEMORY_POLL_MS);
    expect(counts.gpuOutOfMemory).toBe(1);
    expect(art.enforceBudget).toHaveBeenCalledWith(true);
    expect(graphics.governor.knobs.crowd).toBeLessThan(crowd);
    expect(trackException).toHaveBeenCalledWith('gpu', 'OUT_OF_MEMORY');
    vi.advanceTimersByTime(5 * GPU_MEMORY_POLL_MS);
    expect(counts.gpuOutOfMemory).toBe(1);
  });

  it('hands the baker\'s starvation to the governor and reports each change of tier', () => {
    const { art, graphics, app, clock } = start();
    expect(setUserProperties).toHaveBeenCalledWith({ platform: 'desktop', perf_tier: graphics.governor.tierName, perf_mode: 'auto' });
    clock.now = 10_000;
    art.onStarve!();
    expect(graphics.governor.tier).toBe(2);
    expect(track).toHaveBeenCalledWith('perf_tier', { tier: graphics.governor.tierName, reason: expect.any(String) });
    expect(setUserProperties).toHaveBeenLastCalledWith({ perf_tier: graphics.governor.tierName });
    expect(app.ticker.maxFPS).toBe(TIER_KNOBS[2].maxFps);
  });
});

describe('gpuTextOf', () => {
  it.each([
    ['a readable context', fakeGl(), 'ANGLE (Intel UHD 620) · tex tối đa 16384'],
    ['a name past 60 characters', fakeGl('x'.repeat(80)), `${'x'.repeat(60)} · tex tối đa 16384`],
    ['no context', null, '? · tex tối đa ?'],
    [
      'a context that throws',
      {
        ...fakeGl(),
        getParameter: () => {
          throw new Error('lost');
        },
      },
      '?',
    ],
  ])('names the GPU of %s', (_case, gl, text) => {
    expect(gpuTextOf(gl as unknown as WebGLRenderingContext)).toBe(text);
  });
});
