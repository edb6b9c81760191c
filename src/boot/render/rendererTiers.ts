// The renderer tiers tried at start, best first, and the key that remembers
// a lower tier that was needed.

import type { RendererPreference } from 'pixi.js';

export type RendererTierName = 'full' | 'lite' | 'canvas';

/** What a tier's settings depend on: the display's pixel ratio, the primary pointer and the kind of GPU. */
export interface DisplayTraits {
  devicePixelRatio: number;
  coarsePointer: boolean;
  /** WebGL is drawn by the CPU (SwiftShader, llvmpipe). */
  softwareGpu: boolean;
}

export interface RendererTier {
  name: RendererTierName;
  preference: RendererPreference;
  antialias(display: DisplayTraits): boolean;
  resolution(display: DisplayTraits): number;
  powerPreference?: 'low-power';
}

export const RENDERER_TIERS: readonly RendererTier[] = [
  {
    name: 'full',
    preference: 'webgl',
    // A software rasteriser shades every multisample, which made a street frame
    // five times dearer; the baked pictures carry their own smooth edges.
    antialias: (display) => !display.coarsePointer && !display.softwareGpu,
    resolution: (display) => Math.min(display.devicePixelRatio || 1, 2),
  },
  {
    name: 'lite',
    preference: 'webgl',
    antialias: () => false,
    resolution: () => 1,
    powerPreference: 'low-power',
  },
  {
    name: 'canvas',
    preference: 'canvas',
    antialias: () => false,
    resolution: (display) => Math.min(display.devicePixelRatio || 1, 1.5),
  },
];

/** "lite" or "canvas": the lowest tier that had to be used on this device. */
export const GL_SAFE_KEY = 'quenvale/gl-safe';

/** The tier to start from: the remembered one, else full. */
export function startTierIndex(remembered: string | null): number {
  if (remembered === 'canvas') return 2;
  if (remembered === 'lite') return 1;
  return 0;
}

/** The remembered tier after a lost WebGL context: one lower, canvas at the bottom. */
export function lowerRememberedTier(remembered: string | null): RendererTierName {
  return remembered === 'lite' || remembered === 'canvas' ? 'canvas' : 'lite';
}
