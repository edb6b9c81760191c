// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { RendererType, type Application } from 'pixi.js';
import { memoryStorage } from '../../perf/__tests__';
import { track } from '../../../platform/analytics';
import { initRenderer, NO_RENDERER_TEXT, TIER_RETRY_MS, type RendererEnv } from '../initRenderer';
import { GL_SAFE_KEY } from '../rendererTiers';

vi.mock('../../../platform/analytics', () => ({ track: vi.fn() }));

type Outcome = 'ok' | 'lost' | Error | string;

/** Applications that start (or fail) as scripted, tier after tier, recording their options. */
function fakeEnv(outcomes: Outcome[], stored: Record<string, string> = {}, traits = { coarsePointer: true, softwareGpu: false }) {
  const storage = memoryStorage(stored);
  const started: Array<Record<string, unknown>> = [];
  const destroyed: number[] = [];
  let made = 0;
  const env: RendererEnv = {
    createApp: () => {
      const index = made++;
      const outcome = outcomes[index];
      const app = {
        renderer: { type: RendererType.WEBGL, gl: { isContextLost: () => outcome === 'lost' } },
        init: async (options: Record<string, unknown>) => {
          started.push(options);
          if (outcome instanceof Error) throw outcome;
          if (typeof outcome === 'string' && outcome !== 'ok' && outcome !== 'lost') throw outcome;
        },
        destroy: () => destroyed.push(index),
      };
      return app as unknown as Application;
    },
    display: () => ({ devicePixelRatio: 3, ...traits, width: 800, height: 600 }),
    storage,
    wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  };
  return { env, storage, started, destroyed };
}

afterEach(() => {
  vi.useRealTimers();
  vi.mocked(track).mockClear();
});

describe('initRenderer', () => {
  it('starts full WebGL, leaving the ticker to boot, and remembers nothing when it works', async () => {
    const { env, storage, started } = fakeEnv(['ok']);
    await initRenderer(env);
    expect(started[0]).toMatchObject({
      preference: ['webgl'],
      resolution: 2,
      antialias: false,
      autoDensity: true,
      background: 0x2b211b,
      gcMaxUnusedTime: 45_000,
      gcFrequency: 15_000,
      autoStart: false,
    });
    expect(storage.map.has(GL_SAFE_KEY)).toBe(false);
    expect(track).not.toHaveBeenCalled();
  });

  it.each([
    ['a fine pointer on a GPU', { coarsePointer: false, softwareGpu: false }, true],
    ['a coarse pointer', { coarsePointer: true, softwareGpu: false }, false],
    ['a software rasteriser', { coarsePointer: false, softwareGpu: true }, false],
  ])("decides the full tier's antialiasing for %s", async (_name, traits, antialias) => {
    const { env, started } = fakeEnv(['ok'], {}, traits);
    await initRenderer(env);
    expect(started[0].antialias).toBe(antialias);
  });

  it('starts a stored "lite" at lite and reports the fallback again', async () => {
    const { env, started } = fakeEnv(['ok'], { [GL_SAFE_KEY]: 'lite' });
    await initRenderer(env);
    expect(started).toHaveLength(1);
    expect(started[0]).toMatchObject({ preference: ['webgl'], resolution: 1, powerPreference: 'low-power' });
    expect(track).toHaveBeenCalledWith('gl_fallback', { tier: 'lite' });
  });

  it('tries the next tier 300 ms after a failure, counts a lost context as one, and remembers the tier used', async () => {
    vi.useFakeTimers();
    const { env, storage, started, destroyed } = fakeEnv([new Error('no gl'), 'lost', 'ok']);
    const app = initRenderer(env);
    await vi.advanceTimersByTimeAsync(TIER_RETRY_MS - 1);
    expect(started).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1 + TIER_RETRY_MS);
    await app;
    expect(started.map((o) => o.preference)).toEqual([['webgl'], ['webgl'], ['canvas']]);
    expect(started[2].resolution).toBe(1.5);
    expect(destroyed).toEqual([0, 1]);
    expect(storage.map.get(GL_SAFE_KEY)).toBe('canvas');
  });

  it.each([
    ['the last error', new Error('canvas refused'), 'canvas refused'],
    ['its own text when the failure carried no error', 'nope', NO_RENDERER_TEXT],
  ])('throws %s when no tier starts', async (_name, failure, message) => {
    const { env } = fakeEnv([failure], { [GL_SAFE_KEY]: 'canvas' });
    await expect(initRenderer(env)).rejects.toThrow(message);
  });
});
