// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { openCanvas } from '../ArtHost';
import { fakeArtHost } from './fakeArtHost';

describe('opening a canvas', () => {
  it.each([
    ['a strict canvas the page gives a context', true, false, [40, 30], '1'],
    ['a plain canvas the page gives a context', false, false, [40, 30], undefined],
    ['a canvas the page gives no context, released at once', true, true, [0, 0], '1'],
  ])('%s', (_name, strict, noCanvas, size, mark) => {
    const host = fakeArtHost();
    host.noCanvas = noCanvas;
    const opened = openCanvas(host, 40, 30, strict);
    const [canvas] = host.canvases;
    expect(opened === null).toBe(noCanvas);
    if (opened) expect([opened.canvas, opened.ctx]).toEqual([canvas, canvas.getContext('2d')]);
    expect([canvas.width, canvas.height]).toEqual(size);
    expect(canvas.dataset.strict).toBe(mark);
  });
});
