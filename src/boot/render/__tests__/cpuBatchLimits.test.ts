// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { CPU_BATCH_TEXTURES, CpuBatchLimits, LLVMPIPE_BATCH_TEXTURES } from '../cpuBatchLimits';

const MAX_TEXTURE_IMAGE_UNITS = 0x8872;
const UNMASKED_RENDERER = 0x9246;
const DRIVER_TEXTURES = 32;

/** A context that compiles every shader and names its renderer. */
function contextOf(rendererName: string | null): WebGLRenderingContext {
  const gl = {
    MAX_TEXTURE_IMAGE_UNITS,
    getParameter: (name: number) => {
      if (name === MAX_TEXTURE_IMAGE_UNITS) return DRIVER_TEXTURES;
      return name === UNMASKED_RENDERER ? rendererName : 0;
    },
    getExtension: (name: string) =>
      name === 'WEBGL_debug_renderer_info' && rendererName !== null ? { UNMASKED_RENDERER_WEBGL: UNMASKED_RENDERER } : null,
    createShader: () => ({}),
    shaderSource: () => {},
    compileShader: () => {},
    getShaderParameter: () => true,
    deleteShader: () => {},
  };
  return gl as unknown as WebGLRenderingContext;
}

describe('CpuBatchLimits', () => {
  it.each([
    ['Google SwiftShader', CPU_BATCH_TEXTURES],
    ['ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)', CPU_BATCH_TEXTURES],
    ['llvmpipe (LLVM 15.0.6, 256 bits)', LLVMPIPE_BATCH_TEXTURES],
    ['ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0)', DRIVER_TEXTURES],
    ['Mesa Intel(R) UHD Graphics 620 (KBL GT2)', DRIVER_TEXTURES],
    // WebKit's answer for every GPU, llvmpipe included, and browsers without the name.
    ['Apple GPU', LLVMPIPE_BATCH_TEXTURES],
    ['', LLVMPIPE_BATCH_TEXTURES],
    [null, LLVMPIPE_BATCH_TEXTURES],
  ])('on %s a batch mixes at most %i textures', (rendererName, expected) => {
    const gl = contextOf(rendererName);
    const limits = new CpuBatchLimits({ gl, context: { webGLVersion: 1 } } as never);
    limits.contextChange(gl);
    expect(limits.maxTextures).toBe(DRIVER_TEXTURES);
    expect(limits.maxBatchableTextures).toBe(expected);
  });
});
