import { platformOf } from '../../platform/install';
import type { Platform } from './qualityTables';

export interface DeviceProfile {
  platform: Platform;
  /** Device pixel ratio, at most 3. */
  dpr: number;
  memGB: number | null;
  cores: number | null;
  /** The GPU's unmasked renderer name, or "". */
  gpu: string;
  /** The page runs inside the native shell. */
  app: boolean;
  /** The highest graphics tier this device is given. */
  maxTier: number;
}

/** What the profile is read from: the navigator, the window and the page's WebGL context. */
export interface DeviceFacts {
  userAgent: string;
  maxTouchPoints: number;
  devicePixelRatio: number | undefined;
  deviceMemory: number | undefined;
  hardwareConcurrency: number | undefined;
  gpu: string;
  app: boolean;
}

const SOFTWARE_GPU = /SwiftShader|llvmpipe|Software/i;
const LLVMPIPE = /llvmpipe/i;
/** What a browser that hides the GPU answers in its place: WebKit names every GPU so, on any system. */
const HIDDEN_GPU = /^(Apple GPU)?$/i;
const ASSUMED_IOS_GB = 4;
const ASSUMED_ANDROID_CORES = 8;
const MAX_DPR = 3;

/** The GPU name is that of a rasteriser that runs on the CPU. */
export function isSoftwareGpu(gpu: string): boolean {
  return SOFTWARE_GPU.test(gpu);
}

/** The GPU name is that of Mesa's CPU rasteriser, or the browser hides which it is: WebKit's CPU rasteriser is that one. */
export function mayBeLlvmpipe(gpu: string): boolean {
  return LLVMPIPE.test(gpu) || HIDDEN_GPU.test(gpu.trim());
}

function androidMaxTier(memGB: number | null, cores: number | null, app: boolean): number {
  if (memGB !== null && memGB <= 3) return 1;
  if (memGB !== null && memGB <= 4) return 2;
  const coreCount = cores ?? ASSUMED_ANDROID_CORES;
  if (coreCount <= 4) return 1;
  return app && memGB !== null && memGB >= 6 && coreCount >= 8 ? 3 : 2;
}

function maxTierOf(platform: Platform, memGB: number | null, cores: number | null, gpu: string, app: boolean): number {
  if (platform === 'ios') return app && (memGB ?? ASSUMED_IOS_GB) >= 4 ? 2 : 1;
  if (platform === 'android') return androidMaxTier(memGB, cores, app);
  return isSoftwareGpu(gpu) ? 1 : 3;
}

export function deviceProfile(facts: DeviceFacts): DeviceProfile {
  const platform = platformOf(facts.userAgent, facts.maxTouchPoints);
  const memGB = facts.deviceMemory ?? null;
  const cores = facts.hardwareConcurrency ?? null;
  return {
    platform,
    dpr: Math.min(MAX_DPR, facts.devicePixelRatio || 1),
    memGB,
    cores,
    gpu: facts.gpu,
    app: facts.app,
    maxTier: maxTierOf(platform, memGB, cores, facts.gpu, facts.app),
  };
}

/** The unmasked renderer name from the debug-renderer extension, or "" when it cannot be read. */
export function unmaskedRenderer(gl: WebGLRenderingContext | WebGL2RenderingContext | null): string {
  try {
    const info = gl?.getExtension('WEBGL_debug_renderer_info');
    return info ? String(gl!.getParameter(info.UNMASKED_RENDERER_WEBGL) ?? '') : '';
  } catch {
    return '';
  }
}
