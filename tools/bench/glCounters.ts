// Counts the WebGL calls that cost a software renderer most, per frame:
// draws, texture uploads (and their pixels), target switches and programs.
// Installed in the page before the renderer starts.

export interface GlCounts {
  draws: number;
  uploads: number;
  uploadPixels: number;
  targets: number;
  programs: number;
  clears: number;
  stencil: number;
}

declare global {
  interface Window {
    glCounts: GlCounts;
  }
}

/** Runs in the page: wraps the WebGL prototypes so that every context counts into `window.glCounts`. */
export function installGlCounters(): void {
  const counts: GlCounts = { draws: 0, uploads: 0, uploadPixels: 0, targets: 0, programs: 0, clears: 0, stencil: 0 };
  window.glCounts = counts;
  // A source object (canvas, image) carries its size; otherwise the size is given as numbers.
  const pixelsOf = (args: unknown[], sizeAt: number): number => {
    const last = args[args.length - 1] as { width?: number; height?: number } | null;
    if (last && typeof last === 'object' && typeof last.width === 'number') return last.width * (last.height ?? 0);
    return (Number(args[sizeAt]) || 0) * (Number(args[sizeAt + 1]) || 0);
  };
  const wrap = (proto: object, name: string, count: (args: unknown[]) => void) => {
    const original = (proto as Record<string, (...a: unknown[]) => unknown>)[name];
    if (!original) return;
    (proto as Record<string, unknown>)[name] = function (this: unknown, ...args: unknown[]) {
      count(args);
      return original.apply(this, args);
    };
  };
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['drawElements', 'drawArrays', 'drawElementsInstanced', 'drawArraysInstanced']) wrap(proto, name, () => (counts.draws += 1));
    for (const [name, sizeAt] of [['texImage2D', 3], ['texSubImage2D', 4]] as const) {
      wrap(proto, name, (args) => {
        counts.uploads += 1;
        counts.uploadPixels += pixelsOf(args, sizeAt);
      });
    }
    wrap(proto, 'bindFramebuffer', () => (counts.targets += 1));
    wrap(proto, 'useProgram', () => (counts.programs += 1));
    wrap(proto, 'clear', () => (counts.clears += 1));
    wrap(proto, 'stencilFunc', () => (counts.stencil += 1));
  }
}
