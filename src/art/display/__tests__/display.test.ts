// @vitest-environment happy-dom
import { Container, Graphics, Texture } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import { fakeArtHost } from '../../__tests__';
import { alternateSign } from '../alternateSign';
import { canvasTexture } from '../canvasTexture';
import { clearGraphics } from '../clearGraphics';
import { FrameStrip } from '../FrameStrip';
import { ParticleRects } from '../ParticleRects';
import { forgetRedrawKey, redrawOnKey } from '../redrawOnKey';
import { renderGroup } from '../renderGroup';
import { SpritePool } from '../SpritePool';

describe('SpritePool', () => {
  it('hides only the sprites left over from the last frame', () => {
    const layer = new Container();
    const pool = new SpritePool(layer);
    pool.begin();
    for (let i = 0; i < 5; i++) pool.next();
    pool.end();
    const hide = vi.spyOn(pool.sprites[4], 'visible', 'set');
    pool.begin();
    const other = new Texture({ source: Texture.WHITE.source });
    for (let i = 0; i < 3; i++) pool.next(other);
    pool.end();
    expect(pool.sprites.map((s) => s.visible)).toEqual([true, true, true, false, false]);
    pool.begin();
    pool.next();
    pool.end();
    expect(hide).toHaveBeenCalledTimes(1);
    expect(pool.sprites.map((s) => s.visible)).toEqual([true, false, false, false, false]);
    expect(layer.children).toHaveLength(5);
    expect(pool.sprites[0].texture).toBe(other);
    expect(pool.sprites[0].anchor.x).toBe(0.5);
  });
});

describe('FrameStrip', () => {
  it.each([
    [-5, 0],
    [0, 0],
    [3.7, 1],
    [6.3, 3],
    [10, 4],
    [99, 4],
  ])('at(%d) gives frame %i', (value, frame) => {
    const values: number[] = [];
    const strip = new FrameStrip(0, 10, 5, (_gc, v) => values.push(v));
    expect(values).toEqual([0, 2.5, 5, 7.5, 10]);
    expect(strip.at(value)).toBe(strip.frames[frame]);
  });
});

describe('redrawOnKey', () => {
  it('redraws only when the key changes or was forgotten', () => {
    const g = new Graphics();
    const draw = vi.fn((graphics: Graphics) => graphics.rect(0, 0, 1, 1).fill(0xffffff));
    expect(redrawOnKey(g, 'a', draw)).toBe(true);
    expect(redrawOnKey(g, 'a', draw)).toBe(false);
    expect(redrawOnKey(g, 'b', draw)).toBe(true);
    forgetRedrawKey(g);
    expect(redrawOnKey(g, 'b', draw)).toBe(true);
    expect(draw).toHaveBeenCalledTimes(3);
    expect(g.context.instructions).toHaveLength(1);
  });

  it('clears a Graphics only when it holds drawing', () => {
    const g = new Graphics();
    const clear = vi.spyOn(g, 'clear');
    expect(clearGraphics(g)).toBe(g);
    g.rect(0, 0, 1, 1).fill(0);
    clearGraphics(g);
    expect(clear).toHaveBeenCalledTimes(1);
  });
});

describe('ParticleRects', () => {
  it('adds the particles it needs, removes the surplus and hides itself when empty', () => {
    const rects = new ParticleRects();
    rects.begin();
    rects.rect(1, 2, 30, 4, 0xff0000, 0.5, 0.3);
    rects.rect(5, 6, 7, 8, 0x00ff00);
    rects.end();
    expect(rects.particleChildren).toHaveLength(2);
    expect(rects.particleChildren[0]).toMatchObject({ x: 1, y: 2, scaleX: 30, scaleY: 4, alpha: 0.5, rotation: 0.3 });
    rects.begin();
    rects.rect(0, 0, 1, 1, 0);
    rects.end();
    expect(rects.particleChildren).toHaveLength(1);
    expect(rects.visible).toBe(true);
    rects.begin();
    rects.end();
    expect(rects.particleChildren).toHaveLength(0);
    expect(rects.visible).toBe(false);
  });
});

describe('small helpers', () => {
  it('wraps a child in a render group at a depth', () => {
    const child = new Container();
    const group = renderGroup(child, 7);
    expect(group.isRenderGroup).toBe(true);
    expect(group.children).toEqual([child]);
    expect(group.zIndex).toBe(7);
    expect(renderGroup(new Container()).zIndex).toBe(0);
  });

  it.each([
    [0, 1],
    [1, -1],
    [2, 1],
    [-3, -1],
  ])('alternateSign(%i) = %i', (n, sign) => {
    expect(alternateSign(n)).toBe(sign);
  });

  it('draws a canvas texture in logical units, or gives the empty texture without a canvas', () => {
    const host = fakeArtHost();
    const texture = canvasTexture(10, 5, 2, (ctx) => ctx.fillRect(0, 0, 10, 5), host);
    expect([host.canvases[0].width, host.canvases[0].height]).toEqual([20, 10]);
    expect(host.canvases[0].calls.slice(0, 2)).toEqual([['scale', 2, 2], ['fillRect', 0, 0, 10, 5]]);
    expect(texture.width).toBe(10);
    host.noCanvas = true;
    expect(canvasTexture(10, 5, 2, () => {}, host)).toBe(Texture.EMPTY);
  });
});
