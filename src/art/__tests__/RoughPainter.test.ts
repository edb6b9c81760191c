import { afterEach, describe, expect, it, vi } from 'vitest';
import { RoughCanvas } from 'roughjs/bin/canvas';
import type { Options } from 'roughjs/bin/core';
import { RoughPainter, seamlessOffset, type PaintOptions } from '../RoughPainter';
import { inkColor } from '../palette';
import { recordingCanvas } from './recordingCanvas';

function painterOn(seed: number) {
  const canvas = recordingCanvas(200, 200);
  return { canvas, painter: new RoughPainter(canvas.ctx!, seed) };
}

/** The options of every Rough.js pass, in order. */
function roughPasses(): Options[] {
  const spy = vi.spyOn(RoughCanvas.prototype, 'draw');
  return new Proxy([], { get: (_t, name) => Reflect.get(spy.mock.calls.map((c) => c[0].options), name) });
}

afterEach(() => vi.restoreAllMocks());

function sample(p: RoughPainter): void {
  p.rect(10, 10, 80, 40, { fill: 0xc98a4b });
  p.round(5, 60, 100, 50, 12, { fill: 0xcfe6f2, shade: false });
  p.circle(140, 40, 20, { fill: 0xe0473c, stroke: null });
  p.line([[0, 150], [60, 170], [120, 150]], { w: 2 }, true);
  p.poly([[150, 100], [190, 180], [110, 180]]);
}

describe('RoughPainter', () => {
  it('draws identical strokes for two painters of one seed, other strokes for another seed', () => {
    const a = painterOn(12345);
    const b = painterOn(12345);
    const c = painterOn(54321);
    sample(a.painter);
    sample(b.painter);
    sample(c.painter);
    expect(a.canvas.calls.length).toBeGreaterThan(50);
    expect(b.canvas.calls).toEqual(a.canvas.calls);
    expect(c.canvas.calls).not.toEqual(a.canvas.calls);
  });

  it('keeps its seed within 1..2,000,000 and steps it by 7 per pass', () => {
    const { painter } = painterOn(4_000_005);
    expect(painter.seed).toBe(6);
    expect(painter.next()).toBe(13);
    painter.reseed(2_000_000);
    expect(painter.seed).toBe(1);
  });

  it.each<[string, PaintOptions, Array<Partial<Options>>]>([
    [
      'fill, hatching and outline',
      { fill: 0x808080 },
      [
        { fill: '#808080', fillStyle: 'solid', stroke: 'none', roughness: 0.96 },
        { fill: '#646464', fillStyle: 'hachure', hachureGap: 7, fillWeight: 1.3, hachureAngle: -41, stroke: 'none' },
        { stroke: '#5a4632', strokeWidth: 3, roughness: 1.2 },
      ],
    ],
    [
      'fill without hatching',
      { fill: 0x808080, shade: false },
      [{ fill: '#808080', fillStyle: 'solid' }, { stroke: '#5a4632' }],
    ],
    ['no fill, so no hatching even with a shade colour', { shade: 0x112233, w: 5 }, [{ stroke: '#5a4632', strokeWidth: 5 }]],
    [
      'a borderless filled shape in its own hatching colour',
      { fill: 0x808080, shade: 0x112233, stroke: null, gap: 4, rough: 2 },
      [
        { fill: '#808080', roughness: 1.6 },
        { fill: '#112233', hachureGap: 4, roughness: 2 },
      ],
    ],
  ])('paints %s', (_name, options, expected) => {
    const passes = roughPasses();
    const { painter } = painterOn(100);
    painter.rect(0, 0, 10, 10, options);
    expect(passes.length).toBe(expected.length);
    expected.forEach((want, i) => {
      expect(passes[i]).toMatchObject({ ...want, seed: 101 + 7 * (i + 1) });
      if (!want.fill) expect(passes[i].fill).toBeUndefined();
    });
  });

  it('hatches at alpha × shadeAlpha and restores the shape alpha for the outline', () => {
    const { canvas, painter } = painterOn(1);
    painter.rect(0, 0, 10, 10, { fill: 0x808080, alpha: 0.5, shadeAlpha: 0.5 });
    const alphas = canvas.calls.filter(([name]) => name === 'globalAlpha=').map(([, v]) => v);
    expect(alphas).toEqual([0.5, 0.25, 0.5]);
  });

  it('never fills a line, whatever its options', () => {
    const passes = roughPasses();
    const { painter } = painterOn(1);
    painter.line([[0, 0], [10, 10]], { fill: 0xff0000 });
    expect(passes.length).toBe(1);
    expect(passes[0].fill).toBeUndefined();
    expect(passes[0].stroke).toBe('#5a4632');
  });

  it('draws a rounded rectangle as a path with quadratic corners', () => {
    const spy = vi.spyOn(RoughCanvas.prototype, 'path');
    painterOn(1).painter.round(10, 20, 100, 50, 8);
    expect(spy.mock.calls[0][0]).toBe(
      'M18 20 H102 Q110 20 110 28 V62 Q110 70 102 70 H18 Q10 70 10 62 V28 Q10 20 18 20 Z',
    );
  });

  it('gives ellipses and circles their diameters', () => {
    const ellipse = vi.spyOn(RoughCanvas.prototype, 'ellipse');
    const circle = vi.spyOn(RoughCanvas.prototype, 'circle');
    const { painter } = painterOn(1);
    painter.ellipse(50, 40, 30, 10);
    painter.circle(5, 6, 7);
    expect(ellipse.mock.calls[0].slice(0, 4)).toEqual([50, 40, 60, 20]);
    expect(circle.mock.calls[0].slice(0, 3)).toEqual([5, 6, 14]);
  });

  it('draws the seamless line in two passes that leave the tile at the height they entered', () => {
    const { canvas, painter } = painterOn(1);
    painter.seamless(100, 1024, inkColor, 4, 1.6, 0.7);
    for (const k of [0, 1]) {
      expect(seamlessOffset(1024, 1024, 1.6, 0.7, k)).toBeCloseTo(seamlessOffset(0, 1024, 1.6, 0.7, k), 9);
    }
    const moves = canvas.calls.filter(([name]) => name === 'moveTo');
    const lines = canvas.calls.filter(([name]) => name === 'lineTo');
    expect(moves).toHaveLength(2);
    expect(lines).toHaveLength(2 * 128);
    expect(lines[127][1]).toBe(1024);
    expect(canvas.calls.filter(([name]) => name === 'lineWidth=').map(([, v]) => v)).toEqual([4, 2.4]);
  });
});
