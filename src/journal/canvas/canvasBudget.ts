// Canvas sizes the Journal may use: the device ratio at most 2, lowered so a
// backing store stays within 12,000,000 pixels, never below 0.5; a canvas
// that yields no 2D context draws into an inert one.

export const PIXEL_BUDGET = 12_000_000;
const MAX_RATIO = 2;
const MIN_RATIO = 0.5;

/** The ratio a canvas of that CSS size is drawn at. */
export function budgetRatio(width: number, height: number, deviceRatio: number): number {
  const wanted = Math.min(MAX_RATIO, Math.max(1, deviceRatio || 1));
  const area = Math.max(1, width * height);
  const fits = Math.sqrt(PIXEL_BUDGET / area);
  return Math.max(MIN_RATIO, Math.min(wanted, fits));
}

/** A context that takes every call and draws nothing. */
function inertContext(): CanvasRenderingContext2D {
  return new Proxy({} as CanvasRenderingContext2D, {
    get: () => () => undefined,
    set: () => true,
  });
}

/** Sizes the canvas for a CSS box and returns its context scaled to CSS pixels. */
export function sizeCanvas(canvas: HTMLCanvasElement, width: number, height: number): CanvasRenderingContext2D {
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const first = budgetRatio(width, height, window.devicePixelRatio);
  for (const ratio of [first, 1, MIN_RATIO]) {
    canvas.width = Math.max(1, Math.floor(width * ratio));
    canvas.height = Math.max(1, Math.floor(height * ratio));
    const ctx = canvas.getContext('2d');
    if (ctx) {
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      return ctx;
    }
  }
  return inertContext();
}

/** Gives a canvas's memory back. */
export function freeCanvas(canvas: HTMLCanvasElement): void {
  canvas.width = 0;
  canvas.height = 0;
}
