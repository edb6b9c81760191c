import { RendererType, type Application, type WebGLRenderer } from 'pixi.js';
import { ArtBaker, browserArtHost } from '../../art';
import { setUserProperties, track, trackException } from '../../platform/analytics';
import { BUILD_ID } from '../../platform/site';
import {
  FrameProfiler,
  PerfTelemetry,
  QualityManager,
  livelinessSetting,
  unmaskedRenderer,
  type Knobs,
  type PerfReport,
} from '../perf';
import { setCanvasRelief } from '../render';
import { bootTexts } from './bootTexts';

/** The GPU's out-of-memory state is looked at this often. */
export const GPU_MEMORY_POLL_MS = 2_000;
/** A render resolution closer than this to the current one is not worth a resize. */
const RESOLUTION_STEP = 0.01;
/** The baker's resolution for a knob `bakeRes`: the top tier's 1.5 bakes at 1. */
const BAKE_RES_UNIT = 1.5;
/** Off the desktop the baker keeps one big picture and five city tiles. */
const MOBILE_BIG_MAX = 1;
const MOBILE_CITY_KEEP = 5;
const GPU_NAME_CHARS = 60;
const REASON_CHARS = 60;

type GL = WebGLRenderingContext | WebGL2RenderingContext;

/** What the graphics start reads of the page; tests give their own. */
export interface GraphicsEnv {
  windowSize(): { width: number; height: number };
  now(): number;
  makeBaker(): ArtBaker;
  makeGovernor(gl: GL | null): QualityManager;
  inShell: boolean;
}

export const browserGraphicsEnv = (inShell: boolean): GraphicsEnv => ({
  windowSize: () => ({ width: window.innerWidth, height: window.innerHeight }),
  now: () => performance.now(),
  makeBaker: () => new ArtBaker(browserArtHost),
  makeGovernor: (gl) => new QualityManager(gl),
  inShell,
});

export interface Graphics {
  art: ArtBaker;
  governor: QualityManager;
  profiler: FrameProfiler;
  telemetry: PerfTelemetry;
  gl: GL | null;
  applyKnobs(knobs: Knobs): void;
}

/** What the graphics start counts for bug reports. */
export interface GpuCounts {
  gpuOutOfMemory: number;
  gpuText: string;
}

export function webglContext(app: Pick<Application, 'renderer'>): GL | null {
  return app.renderer.type === RendererType.WEBGL ? (app.renderer as WebGLRenderer).gl : null;
}

/** The renderer's name and texture limit, each "?" where it cannot be read. */
export function gpuTextOf(gl: GL | null): string {
  try {
    const name = unmaskedRenderer(gl).slice(0, GPU_NAME_CHARS) || bootTexts.unknown;
    const maxTexture = gl ? String(gl.getParameter(gl.MAX_TEXTURE_SIZE) ?? bootTexts.unknown) : bootTexts.unknown;
    return bootTexts.gpu(name, maxTexture);
  } catch {
    return bootTexts.unknown;
  }
}

/**
 * The baker, the governor, the profiler and the telemetry over a started
 * renderer: the governor's knobs steer the render resolution, the frame cap
 * and the baker's scale and budget from now on, and a GPU that runs out of
 * memory is caught within two seconds.
 */
export function startGraphics(app: Application, counts: GpuCounts, env: GraphicsEnv): Graphics {
  const art = env.makeBaker();
  setCanvasRelief(() => art.relieve());
  art.sticker();
  art.bubble();
  art.smallBubble();

  const gl = webglContext(app);
  const governor = env.makeGovernor(gl);
  const profiler = new FrameProfiler();
  const renderer = app.renderer;
  const render = renderer.render.bind(renderer);
  renderer.render = ((...args: Parameters<typeof render>) => {
    const start = env.now();
    try {
      return render(...args);
    } finally {
      profiler.add('pixi', env.now() - start);
    }
  }) as typeof renderer.render;

  const { platform, dpr, memGB, cores } = governor.profile;
  const device = (): PerfReport => ({
    dev: platform,
    dev_app: env.inShell ? 1 : 0,
    dpr,
    mem_gb: memGB ?? 0,
    cores: cores ?? 0,
    tier: governor.tierName,
    gpu: governor.profile.gpu.slice(0, GPU_NAME_CHARS),
    build: BUILD_ID,
  });
  const telemetry = new PerfTelemetry((report) => track('perf_sample', report), device);

  const applyKnobs = (knobs: Knobs) => {
    livelinessSetting.followTier(governor.tier);
    const { width, height } = env.windowSize();
    const resolution = governor.renderResFor(width, height);
    if (Math.abs(resolution - renderer.resolution) > RESOLUTION_STEP) {
      renderer.resolution = resolution;
      renderer.resize(width, height, resolution);
    }
    art.setRenderResolution(renderer.resolution);
    app.ticker.maxFPS = knobs.maxFps;
    art.bakeScale = knobs.bakeRes / BAKE_RES_UNIT;
    art.budgetMB = knobs.texBudgetMB;
  };
  if (platform !== 'desktop') {
    art.bigMax = MOBILE_BIG_MAX;
    art.cityKeep = MOBILE_CITY_KEEP;
  }
  applyKnobs(governor.knobs);
  art.onStarve = () => governor.starved();
  counts.gpuText = gpuTextOf(gl);

  if (gl) {
    setInterval(() => {
      if (gl.getError() !== gl.OUT_OF_MEMORY) return;
      counts.gpuOutOfMemory += 1;
      art.enforceBudget(true);
      governor.starved();
      trackException('gpu', 'OUT_OF_MEMORY');
    }, GPU_MEMORY_POLL_MS);
  }

  governor.onChange((knobs, reason) => {
    applyKnobs(knobs);
    track('perf_tier', { tier: governor.tierName, reason: reason.slice(0, REASON_CHARS) });
    setUserProperties({ perf_tier: governor.tierName });
  });
  setUserProperties({ platform, perf_tier: governor.tierName, perf_mode: governor.mode });
  return { art, governor, profiler, telemetry, gl, applyKnobs };
}
