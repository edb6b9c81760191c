import { extensions, ExtensionType, GlLimitsSystem } from 'pixi.js';
import { mayBeSoftwareGpu, unmaskedRenderer } from '../perf';

/** Textures one batched draw may mix on a CPU rasteriser. */
export const CPU_BATCH_TEXTURES = 4;

/**
 * The WebGL renderer's limits, with few textures to a batch when the CPU
 * rasterises. The batch shader picks a pixel's texture through a chain of
 * branches, one per texture the batch may hold; a CPU rasteriser runs every
 * branch and samples every texture for every pixel, so with the 16 or 32
 * that such a driver allows a street frame cost five times one at 4, the
 * extra draws of the smaller batches included. A GPU whose name the browser
 * hides is taken for one (WebKit hides every name): on a real GPU the smaller
 * batches cost only a few more draws.
 */
export class CpuBatchLimits extends GlLimitsSystem {
  // After the context system, which hands the renderer the context this reads.
  static override extension = { type: [ExtensionType.WebGLSystem], name: 'limits', priority: -2 } as const;

  override contextChange(gl?: WebGLRenderingContext): void {
    super.contextChange();
    if (mayBeSoftwareGpu(unmaskedRenderer(gl ?? null))) {
      this.maxBatchableTextures = Math.min(this.maxBatchableTextures, CPU_BATCH_TEXTURES);
    }
  }
}

/** Puts these limits in the place of PixiJS's own for every WebGL renderer made from now on. */
export function limitCpuBatches(): void {
  extensions.remove(GlLimitsSystem);
  extensions.add(CpuBatchLimits);
}
