import { GraphicsContext } from 'pixi.js';

/** Graphics frames drawn in advance over a value range, so animation picks a frame instead of redrawing. */
export class FrameStrip {
  readonly frames: GraphicsContext[];
  private readonly min: number;
  private readonly max: number;

  constructor(min: number, max: number, n: number, draw: (gc: GraphicsContext, value: number) => void) {
    this.min = min;
    this.max = max;
    this.frames = [];
    for (let i = 0; i < n; i++) {
      const gc = new GraphicsContext();
      draw(gc, n > 1 ? min + ((max - min) * i) / (n - 1) : min);
      this.frames.push(gc);
    }
  }

  /** The frame nearest the value; values outside the range give the first or last frame. */
  at(value: number): GraphicsContext {
    const span = this.max - this.min;
    const t = span === 0 ? 0 : Math.min(1, Math.max(0, (value - this.min) / span));
    return this.frames[Math.round(t * (this.frames.length - 1))];
  }
}
