import { describe, expect, it, vi } from 'vitest';
import { installCanvasGuard, setCanvasRelief } from '../installCanvasGuard';

/** A canvas type whose browser gives out 2D contexts only while memory allows. */
function canvasType(grants: Array<object | null>) {
  const asked: string[] = [];
  class FakeCanvas {
    dataset: Record<string, string> = {};
    getContext(kind: string): object | null {
      asked.push(kind);
      return grants.length ? grants.shift()! : null;
    }
  }
  installCanvasGuard(FakeCanvas.prototype as never);
  return { FakeCanvas, asked };
}

describe('installCanvasGuard', () => {
  it('frees memory after a refusal and hands out the context the second try gets', () => {
    const real = { real: true };
    const { FakeCanvas, asked } = canvasType([null, real]);
    const relief = vi.fn();
    setCanvasRelief(relief);
    expect(new FakeCanvas().getContext('2d')).toBe(real);
    expect(relief).toHaveBeenCalledTimes(1);
    expect(asked).toEqual(['2d', '2d']);
  });

  it('gives a strict canvas nothing at the second refusal', () => {
    const { FakeCanvas } = canvasType([]);
    setCanvasRelief(() => {
      throw new Error('relief failed');
    });
    const canvas = new FakeCanvas();
    canvas.dataset.strict = '1';
    expect(canvas.getContext('2d')).toBeNull();
  });

  it('gives any other canvas an inert context at the second refusal', () => {
    const { FakeCanvas } = canvasType([]);
    setCanvasRelief(null);
    const canvas = new FakeCanvas();
    const ctx = canvas.getContext('2d') as unknown as CanvasRenderingContext2D;
    expect(ctx.canvas).toBe(canvas);
    ctx.fillStyle = '#fff';
    ctx.beginPath();
    ctx.roundRect(0, 0, 10, 10, 2);
    ctx.fill();
    expect(ctx.measureText('xin chào').width).toBe(0);
    const pixels = ctx.getImageData(0, 0, 3, 2);
    expect([pixels.width, pixels.height, pixels.data.length]).toEqual([3, 2, 24]);
    expect(ctx.createImageData(0, 0).data.length).toBe(4);
    expect(ctx.getTransform().a).toBe(1);
    expect(() => ctx.createLinearGradient(0, 0, 1, 1).addColorStop(0, 'red')).not.toThrow();
    expect([ctx.isPointInPath(1, 1), ctx.getLineDash()]).toEqual([false, []]);
  });

  it('passes other kinds through and wraps a prototype once', () => {
    const { FakeCanvas, asked } = canvasType([]);
    installCanvasGuard(FakeCanvas.prototype as never);
    expect(new FakeCanvas().getContext('webgl')).toBeNull();
    expect(asked).toEqual(['webgl']);
  });
});
