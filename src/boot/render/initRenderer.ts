import { Application, RendererType, type ApplicationOptions, type WebGLRenderer } from 'pixi.js';
import { readStored, writeStored, type StorageSource, localStorageSource } from '../../platform/pageStorage';
import { track } from '../../platform/analytics';
import { limitCpuBatches } from './cpuBatchLimits';
import { probeSoftwareGpu } from './probeSoftwareGpu';
import { GL_SAFE_KEY, RENDERER_TIERS, startTierIndex, type DisplayTraits, type RendererTier } from './rendererTiers';

/** Pause between two tiers, so a driver that just failed can settle. */
export const TIER_RETRY_MS = 300;
export const NO_RENDERER_TEXT = 'Không dựng được màn hình';
const BACKGROUND = 0x2b211b;
const GC_MAX_UNUSED_MS = 45_000;
const GC_EVERY_MS = 15_000;

/** The page facilities that starting a renderer uses; tests give their own. */
export interface RendererEnv {
  createApp(): Application;
  display(): DisplayTraits & { width: number; height: number };
  storage: StorageSource;
  wait(ms: number): Promise<void>;
}

let softwareGpu: boolean | undefined;

export const browserRendererEnv: RendererEnv = {
  createApp: () => {
    limitCpuBatches();
    return new Application();
  },
  display: () => ({
    devicePixelRatio: window.devicePixelRatio || 1,
    coarsePointer: window.matchMedia?.('(pointer: coarse)').matches ?? false,
    softwareGpu: (softwareGpu ??= probeSoftwareGpu()),
    width: window.innerWidth,
    height: window.innerHeight,
  }),
  storage: localStorageSource,
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
};

function tierOptions(tier: RendererTier, display: ReturnType<RendererEnv['display']>): Partial<ApplicationOptions> {
  return {
    preference: [tier.preference],
    background: BACKGROUND,
    width: display.width,
    height: display.height,
    autoDensity: true,
    resolution: tier.resolution(display),
    antialias: tier.antialias(display),
    ...(tier.powerPreference ? { powerPreference: tier.powerPreference } : {}),
    // Boot starts the ticker once the title stands: a frame before it would draw and upload a half-built street.
    autoStart: false,
    gcActive: true,
    gcMaxUnusedTime: GC_MAX_UNUSED_MS,
    gcFrequency: GC_EVERY_MS,
  };
}

function contextLost(app: Application): boolean {
  if (app.renderer.type !== RendererType.WEBGL) return false;
  return (app.renderer as WebGLRenderer).gl.isContextLost();
}

/**
 * Starts the best renderer tier that works (full WebGL, lite WebGL, canvas),
 * from the tier remembered on this device. A tier below full that worked is
 * remembered for the next start.
 */
export async function initRenderer(env: RendererEnv = browserRendererEnv): Promise<Application> {
  let lastError: unknown = null;
  const first = startTierIndex(readStored(GL_SAFE_KEY, env.storage));
  for (let index = first; index < RENDERER_TIERS.length; index++) {
    if (index > first) await env.wait(TIER_RETRY_MS);
    const tier = RENDERER_TIERS[index];
    const app = env.createApp();
    try {
      await app.init(tierOptions(tier, env.display()));
      if (contextLost(app)) throw new Error('webgl lost');
      if (tier.name !== 'full') {
        writeStored(GL_SAFE_KEY, tier.name, env.storage);
        track('gl_fallback', { tier: tier.name });
      }
      return app;
    } catch (error) {
      lastError = error;
      try {
        app.destroy();
      } catch {
        // A half-started application may not come apart cleanly; the next tier starts afresh.
      }
    }
  }
  throw lastError instanceof Error ? lastError : new Error(NO_RENDERER_TEXT);
}
