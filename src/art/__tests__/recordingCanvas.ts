/** One thing a draw function did to a 2D context: a call or a property write. */
export type DrawCall = [name: string, ...args: unknown[]];

export interface RecordingCanvas {
  width: number;
  height: number;
  dataset: Record<string, string>;
  /** Everything drawn on this canvas, in order. */
  calls: DrawCall[];
  /** What the next getContext('2d') answers; null stands for a browser out of canvas memory. */
  ctx: CanvasRenderingContext2D | null;
  getContext(kind: string): CanvasRenderingContext2D | null;
}

const answers: Record<string, (...args: unknown[]) => unknown> = {
  measureText: (text) => ({
    width: String(text).length * 10,
    actualBoundingBoxAscent: 8,
    actualBoundingBoxDescent: 2,
    fontBoundingBoxAscent: 8,
    fontBoundingBoxDescent: 2,
  }),
  createLinearGradient: () => ({ addColorStop() {} }),
  createRadialGradient: () => ({ addColorStop() {} }),
  getLineDash: () => [],
  isPointInPath: () => false,
};

/**
 * A 2D context that records every call and property write instead of drawing,
 * so tests can compare what two draw functions did stroke by stroke.
 */
export function recordingContext(canvas: RecordingCanvas): CanvasRenderingContext2D {
  const state: Record<string | symbol, unknown> = { canvas };
  const ctx = new Proxy(state, {
    get(target, name) {
      if (name in target) return target[name];
      if (typeof name !== 'string') return undefined;
      return (...args: unknown[]) => {
        canvas.calls.push([name, ...args]);
        return answers[name]?.(...args);
      };
    },
    set(target, name, value) {
      target[name] = value;
      if (typeof name === 'string') canvas.calls.push([`${name}=`, value]);
      return true;
    },
  });
  return ctx as unknown as CanvasRenderingContext2D;
}

export function recordingCanvas(width = 0, height = 0): RecordingCanvas {
  const canvas: RecordingCanvas = {
    width,
    height,
    dataset: {},
    calls: [],
    ctx: null,
    getContext: (kind) => (kind === '2d' ? canvas.ctx : null),
  };
  canvas.ctx = recordingContext(canvas);
  return canvas;
}
