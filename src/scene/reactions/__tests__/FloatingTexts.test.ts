// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import type { LabelStyle } from '../../../art';
import { FloatingTexts, type FloatNode } from '../FloatingTexts';

/** Text nodes that only record their text and style, in place of baked or bitmap texts. */
function fakeMaker() {
  const made: Array<FloatNode & { size: number }> = [];
  const make = vi.fn((text: string, style: LabelStyle) => {
    const node = Object.assign(new Container(), { text, size: Number(style.fontSize), anchor: { set: () => {} } });
    made.push(node);
    return node;
  });
  return { made, make };
}

describe('FloatingTexts', () => {
  it('rises, fades and ends after 1.3 s', () => {
    const { made, make } = fakeMaker();
    const floats = new FloatingTexts(new Container(), make);
    floats.float('+12k', 100, 500, 0x4d7c3f);
    floats.update(0.5);
    expect(made[0].y).toBeCloseTo(460);
    expect(made[0].alpha).toBe(1);
    floats.update(0.5);
    expect(made[0].alpha).toBeCloseTo(0.45);
    floats.update(0.31);
    expect(floats.floats).toHaveLength(0);
  });

  it('keeps six nodes of one size and colour for reuse and destroys the seventh', () => {
    const { made, make } = fakeMaker();
    const floats = new FloatingTexts(new Container(), make);
    for (let i = 0; i < 7; i++) floats.float(`+${i}k`, 0, 0, 0x9a3b28, 44);
    floats.update(2);
    expect(floats.pool.get('31|10107688')).toHaveLength(6);
    expect(made.filter((node) => node.destroyed)).toEqual([made[0]]);
    floats.float('Đã xổ số', 0, 0, 0x9a3b28, 44);
    expect(make).toHaveBeenCalledTimes(7);
    expect(floats.floats[0].node.text).toBe('Đã xổ số');
    expect(floats.floats[0].node.visible).toBe(true);
  });

  it('never pools a text with an emoji', () => {
    const { made, make } = fakeMaker();
    const floats = new FloatingTexts(new Container(), make);
    floats.float('Tuyệt 🎉', 0, 0, 0xd9544d);
    floats.update(2);
    expect(made[0].destroyed).toBe(true);
    expect(floats.pool.size).toBe(0);
  });

  it('sizes the text at 0.7 of the float size, in the interface style', () => {
    const { made, make } = fakeMaker();
    new FloatingTexts(new Container(), make).float('a', 0, 0, 0, 56);
    expect(made[0].size).toBe(39);
  });

  it('starts floats at one spot clear of each other and keeps them clear as they rise', () => {
    const { made, make } = fakeMaker();
    const floats = new FloatingTexts(new Container(), make);
    const boxes = () => floats.floats.map((f) => ({ x: f.node.x, y: f.node.y, w: f.w, h: f.h }));
    const apart = () => {
      const all = boxes();
      return all.every((a, i) => all.slice(i + 1).every((b) => Math.abs(a.x - b.x) >= (a.w + b.w) / 2 || Math.abs(a.y - b.y) >= (a.h + b.h) / 2));
    };
    // Three sales and their tips at the cabinet within a few frames.
    for (const amount of [12, 9, 12]) {
      floats.float(`+${amount}k`, 500, 1400, 0x4d7c3f);
      floats.float('boa 2k', 500, 1444, 0x9a6a1f, 30);
      floats.update(1 / 60);
      expect(apart()).toBe(true);
    }
    floats.update(0.5);
    expect(apart()).toBe(true);
    expect(made).toHaveLength(6);
  });

  it('starts a float above a speech bubble over its spot, in the layer of the floats', () => {
    const { make } = fakeMaker();
    const world = new Container();
    world.scale.set(0.5);
    const layer = world.addChild(new Container());
    // A buyer's bubble on the screen just above the cabinet at (250, 700) screen px.
    const bubble = { left: 200, top: 620, right: 320, bottom: 700 };
    const floats = new FloatingTexts(layer, make, () => [bubble]);
    floats.float('+12k', 500, 1400, 0x4d7c3f);
    const f = floats.floats[0];
    expect(f.node.y + f.h / 2).toBeLessThanOrEqual(1240);
    floats.float('+9k', 2000, 1400, 0x4d7c3f);
    expect(floats.floats[1].node.y).toBe(1400);
  });
});
