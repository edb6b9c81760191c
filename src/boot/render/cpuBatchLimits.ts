import { extensions, ExtensionType, GlLimitsSystem } from 'pixi.js';
import { isSoftwareGpu, mayBeLlvmpipe, unmaskedRenderer } from '../perf';

/** Textures one batched draw may mix on a CPU rasteriser. */
export const CPU_BATCH_TEXTURES = 4;
/** Textures one batched draw may mix on Mesa's llvmpipe. */
export const LLVMPIPE_BATCH_TEXTURES = 1;

/**
 * The WebGL renderer's limits, with few textures to a batch when the CPU
 * rasterises. The batch shader picks a pixel's texture through a chain of
 * branches, one per texture the batch may hold; a CPU rasteriser runs every
 * branch and samples every texture for every pixel, so with the 16 or 32
 * that such a driver allows a street frame cost five times one at 4, the
 * extra draws of the smaller batches included. Mesa's llvmpipe also compiles
 * a shader of its own, with LLVM on the page's thread, for every new mix of
 * the textures bound to a batch (their formats, sizes and sampling): batches
 * of 4 mix the atlas pages, label pages and big pictures in ever new ways,
 * and the title's first frames spent about a second compiling, so there a
 * batch holds one texture. A GPU whose name the browser hides is taken for
 * llvmpipe, WebKit's CPU rasteriser (WebKit hides every name): on a real GPU
 * the smaller batches cost only more draws.
 */
export class CpuBatchLimits extends GlLimitsSystem {
  // After the context system, which hands the renderer the context this reads.
  static override extension = { type: [ExtensionType.WebGLSystem], name: 'limits', priority: -2 } as const;

  override contextChange(gl?: WebGLRenderingContext): void {
    super.contextChange();
    const gpu = unmaskedRenderer(gl ?? null);
    const limit = mayBeLlvmpipe(gpu) ? LLVMPIPE_BATCH_TEXTURES : isSoftwareGpu(gpu) ? CPU_BATCH_TEXTURES : Infinity;
    this.maxBatchableTextures = Math.min(this.maxBatchableTextures, limit);
  }
}

/** Puts these limits in the place of PixiJS's own for every WebGL renderer made from now on. */
export function limitCpuBatches(): void {
  extensions.remove(GlLimitsSystem);
  extensions.add(CpuBatchLimits);
}
