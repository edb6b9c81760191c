// A 2D context that draws nothing: what the canvas guard hands out when the
// browser refuses a real one, so drawing code carries on without crashing.

const zeroMetrics = Object.freeze({
  width: 0,
  actualBoundingBoxLeft: 0,
  actualBoundingBoxRight: 0,
  actualBoundingBoxAscent: 0,
  actualBoundingBoxDescent: 0,
  fontBoundingBoxAscent: 0,
  fontBoundingBoxDescent: 0,
  emHeightAscent: 0,
  emHeightDescent: 0,
  hangingBaseline: 0,
  alphabeticBaseline: 0,
  ideographicBaseline: 0,
});

function blankPixels(width: unknown, height: unknown): { width: number; height: number; data: Uint8ClampedArray } {
  const w = Math.max(1, Math.floor(Math.abs(Number(width)) || 0));
  const h = Math.max(1, Math.floor(Math.abs(Number(height)) || 0));
  return { width: w, height: h, data: new Uint8ClampedArray(w * h * 4) };
}

/** Image data of a given size, or the size of a given image data record. */
function pixelsFor(args: unknown[]): ReturnType<typeof blankPixels> {
  const [first, second] = args;
  if (first && typeof first === 'object' && 'width' in first && 'height' in first) {
    return blankPixels(first.width, first.height);
  }
  return blankPixels(first, second);
}

const gradient = () => ({ addColorStop() {} });

function answers(canvas: HTMLCanvasElement): Record<string, unknown> {
  return {
    canvas,
    measureText: () => ({ ...zeroMetrics }),
    getImageData: (_x: number, _y: number, w: number, h: number) => blankPixels(w, h),
    createImageData: (...args: unknown[]) => pixelsFor(args),
    getTransform: () => ({ a: 1, b: 0, c: 0, d: 1, e: 0, f: 0, is2D: true, isIdentity: true }),
    createLinearGradient: gradient,
    createRadialGradient: gradient,
    createConicGradient: gradient,
    createPattern: gradient,
    isPointInPath: () => false,
    isPointInStroke: () => false,
    getLineDash: () => [],
  };
}

const nothing = () => undefined;

/** An inert 2D context of a canvas: every other method does nothing and every property write is ignored. */
export function inertContext(canvas: HTMLCanvasElement): CanvasRenderingContext2D {
  const known = answers(canvas);
  return new Proxy(
    {},
    {
      get: (_target, name) => {
        if (typeof name !== 'string') return undefined;
        return name in known ? known[name] : nothing;
      },
      set: () => true,
      has: () => true,
    },
  ) as CanvasRenderingContext2D;
}
