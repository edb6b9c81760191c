// @vitest-environment happy-dom
import { Container, Graphics } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import { HorizontalCuller } from '../HorizontalCuller';

/** A 100 px wide box drawn from its own origin, placed at (x, 50). */
function box(x: number): Graphics {
  const g = new Graphics().rect(0, 0, 100, 40).fill(0xffffff);
  g.position.set(x, 50);
  return g;
}

function layerOf(...children: Container[]): Container {
  const layer = new Container();
  layer.addChild(...children);
  return layer;
}

describe('HorizontalCuller', () => {
  it('culls what lies wholly outside the view and its margin', () => {
    const inside = box(500);
    const leftOut = box(-400);
    const nearEdge = box(-200);
    const rightOut = box(1400);
    new HorizontalCuller().cull([layerOf(inside, leftOut, nearEdge, rightOut)], 0, 1080);
    expect([inside.culled, leftOut.culled, nearEdge.culled, rightOut.culled]).toEqual([false, true, false, true]);
  });

  it('never culls a child at (0, 0) but looks into it', () => {
    const far = box(5000);
    const group = new Container();
    group.addChild(far, new Graphics().rect(4000, 0, 10, 10).fill(0));
    new HorizontalCuller().cull([layerOf(group)], 0, 1080);
    expect(group.culled).toBe(false);
    expect(far.culled).toBe(true);
  });

  it('does not look into a render group or a scaled group at (0, 0)', () => {
    const inGroup = box(5000);
    const group = new Container({ isRenderGroup: true });
    group.addChild(inGroup);
    const inScaled = box(5000);
    const scaled = new Container();
    scaled.scale.set(2);
    scaled.addChild(inScaled);
    new HorizontalCuller().cull([layerOf(group, scaled)], 0, 1080);
    expect([group.culled, inGroup.culled, scaled.culled, inScaled.culled]).toEqual([false, false, false, false]);
  });

  it('keeps a rotated child by its widened span', () => {
    // The box spans 1250..1350; the range ends at 1240; widened by 60 on each side it reaches 1190.
    const rotated = box(1250);
    rotated.rotation = 0.3;
    const straight = box(1250);
    new HorizontalCuller().cull([layerOf(rotated, straight)], 0, 1080);
    expect(rotated.culled).toBe(false);
    expect(straight.culled).toBe(true);
    rotated.x = 1310;
    const culler = new HorizontalCuller();
    culler.cull([layerOf(rotated)], 0, 1080);
    expect(rotated.culled).toBe(true);
  });

  it('uses the pivot and a mirroring scale', () => {
    const mirrored = box(1300);
    mirrored.scale.x = -1;
    const pivoted = box(1300);
    pivoted.pivot.x = 100;
    new HorizontalCuller().cull([layerOf(mirrored, pivoted)], 0, 1080);
    expect(mirrored.culled).toBe(false);
    expect(pivoted.culled).toBe(false);
  });

  it('never culls what has no bounds or cannot be measured, and leaves hidden children alone', () => {
    const empty = new Container();
    empty.x = 9000;
    const broken = box(9000);
    vi.spyOn(broken, 'getLocalBounds').mockImplementation(() => {
      throw new Error('no bounds');
    });
    const hidden = box(9000);
    hidden.visible = false;
    new HorizontalCuller().cull([layerOf(empty, broken, hidden)], 0, 1080);
    expect([empty.culled, broken.culled, hidden.culled]).toEqual([false, false, false]);
  });

  it('re-measures aged children a few per frame and new ones at once', () => {
    const culler = new HorizontalCuller();
    const children = Array.from({ length: 40 }, (_, i) => box(100 + i));
    const layer = layerOf(...children);
    const measures = children.map((child) => vi.spyOn(child, 'getLocalBounds'));
    culler.cull([layer], 0, 1080);
    expect(measures.every((m) => m.mock.calls.length === 1)).toBe(true);
    for (let f = 0; f < 45; f++) culler.cull([layer], 0, 1080);
    expect(measures.every((m) => m.mock.calls.length === 1)).toBe(true);
    culler.cull([layer], 0, 1080);
    expect(measures.filter((m) => m.mock.calls.length === 2)).toHaveLength(30);
    layer.addChild(box(900));
    const fresh = vi.spyOn(layer.children[40], 'getLocalBounds');
    culler.cull([layer], 0, 1080);
    expect(fresh).toHaveBeenCalledTimes(1);
  });

  it('marks everything shown while disabled', () => {
    const culler = new HorizontalCuller();
    const far = box(9000);
    const group = new Container();
    const inner = box(9000);
    group.addChild(inner);
    const layer = layerOf(far, group);
    culler.cull([layer], 0, 1080);
    expect([far.culled, inner.culled]).toEqual([true, true]);
    culler.enabled = false;
    culler.cull([layer], 0, 1080);
    expect([far.culled, inner.culled]).toEqual([false, false]);
  });
});
