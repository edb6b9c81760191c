import { isSoftwareGpu, unmaskedRenderer } from '../perf';

/**
 * Whether this page's WebGL runs on a CPU rasteriser, asked of a throwaway
 * context before the renderer is made (its antialiasing is fixed at
 * creation). False when WebGL cannot be had: the tiers find that out.
 */
export function probeSoftwareGpu(): boolean {
  const canvas = document.createElement('canvas');
  const gl = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
  const software = isSoftwareGpu(unmaskedRenderer(gl));
  gl?.getExtension('WEBGL_lose_context')?.loseContext();
  return software;
}
