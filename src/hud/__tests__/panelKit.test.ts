// @vitest-environment happy-dom
import { Container, Texture } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import { Sim } from '../../world';
import { Hud } from '../frame';
import { choiceRow, detailFit, levelCard, type LevelCardSpec, openFrame, stepper, stripGeometry, TabStrip, thumbX } from '../panels';
import { testArt, usePixiWithoutBrowser } from './pixiHarness';

/** A buyable next level with no note, for cases to change. */
const nextLevel: LevelCardSpec = { index: 0, name: 'Tủ', sprites: [Texture.WHITE], state: 'next', price: 0, note: '', onBuy: () => {} };

usePixiWithoutBrowser();

const tabs = (n: number) => Array.from({ length: n }, (_, i) => ({ key: `k${i}`, label: `Quầy ${i + 1}` }));

/** The analytics labels under a node, in tree order. */
function labels(node: Container): string[] {
  const found: string[] = [];
  const walk = (n: Container) => {
    if (/^(ui|uioff):/.test(n.label ?? '')) found.push(n.label);
    for (const child of n.children) walk(child as Container);
  };
  walk(node);
  return found;
}

describe('tab strip', () => {
  it('fits 3 tabs with no thumb and no room to move', () => {
    const g = stripGeometry(3, 2);
    expect(g).toEqual({ width: 671, minOffset: 0, offset: 0, thumb: 0 });
  });

  it('lets 5 tabs move between −333 and 0, starting with the active tab centred', () => {
    expect(stripGeometry(5, 0)).toMatchObject({ width: 1125, minOffset: -333, offset: 0 });
    expect(stripGeometry(5, 2).offset).toBeCloseTo(-166.5);
    expect(stripGeometry(5, 4).offset).toBe(-333);
    const g = stripGeometry(5, 4);
    expect(g.thumb).toBeCloseTo((792 * 792) / 1125);
    expect(thumbX(g, -333)).toBeCloseTo(792 - g.thumb);
  });

  it('picks the tab under a press that moved 8 units or less, and nothing after a longer drag', async () => {
    const pick = vi.fn();
    const strip = new TabStrip(tabs(5), 'k0', 0x4d7c3f, pick);
    const tab = strip.strip.children[1];
    const tap = () => tab.emit('pointertap', { stopPropagation() {} } as never);
    strip.emit('pointerdown', { global: { x: 100 } } as never);
    strip.follow(92);
    strip.release();
    tap();
    expect(pick).toHaveBeenCalledWith('k1');
    strip.emit('pointerdown', { global: { x: 100 } } as never);
    strip.follow(40);
    expect(strip.offset).toBe(-60);
    strip.release();
    tap();
    expect(pick).toHaveBeenCalledTimes(1);
    await new Promise((done) => setTimeout(done, 0));
    expect(strip.dragging).toBe(false);
    strip.follow(-900);
    expect(strip.offset).toBe(-60);
  });

  it('never drags a strip whose tabs fit, and names its tabs for analytics', () => {
    const strip = new TabStrip(tabs(3), 'k1', 0x4d7c3f, () => {});
    strip.emit('pointerdown', { global: { x: 100 } } as never);
    strip.follow(0);
    expect(strip.offset).toBe(0);
    expect(labels(strip)).toContain('ui:Tab Quầy 2');
  });
});

describe('panel frame', () => {
  function hud(): Hud {
    return new Hud(testArt(), new Sim());
  }

  it('keeps one panel open: a new frame closes the last and empties its live texts', () => {
    const h = hud();
    const content = openFrame(h, 'supply', 'Cửa hàng vật tư', 'Đồ bày quầy', 680);
    h.liveTexts.push({ t: { text: '', destroyed: false }, get: () => 'x' });
    const first = h.panel!;
    expect(content.parent).toBe(first.children[1]);
    openFrame(h, 'forecast', 'Sắp tới', '', 401);
    expect(first.destroyed).toBe(true);
    expect([h.panelKind, h.liveTexts.length]).toEqual(['forecast', 0]);
  });

  it('closes on the shade or the cross only when closable', () => {
    const h = hud();
    openFrame(h, 'menu', 'Nâng cấp', '', 760);
    h.panel!.children[0].emit('pointertap', {} as never);
    expect(h.panel).toBeNull();
    openFrame(h, 'gameover', 'Quán phải đóng cửa rồi…', '', 580, false);
    h.panel!.children[0].emit('pointertap', {} as never);
    expect(h.panelKind).toBe('gameover');
    expect(labels(h.panel!)).not.toContain('ui:Đóng');
  });

  it('scales a panel taller than the room to 92 % of it and centres it', () => {
    const h = hud();
    h.layoutFor(1080, 0.5);
    openFrame(h, 'menu', 'Nâng cấp', '', 2400);
    const sticker = h.panel!.children[1];
    expect(sticker.scale.x).toBeCloseTo((0.92 * 1920) / 2400);
    expect(sticker.y).toBeCloseTo((1920 - 2400 * sticker.scale.x) / 2);
  });
});

describe('rows and cards', () => {
  function content(): { h: Hud; c: Container } {
    const h = new Hud(testArt(), new Sim());
    return { h, c: openFrame(h, 'menu', 'Nâng cấp', '', 760) };
  }

  it('shows only the leading tags of a choice row that fit', () => {
    const { h, c } = content();
    const before = c.children.length;
    const tags = Array.from({ length: 12 }, (_, i) => ({ t: `nhãn số ${i}`, c: 0x4d7c3f }));
    choiceRow(c, 200, 'Dọn hết vào trong', tags, new Container());
    const added = c.children.length - before;
    // box, title, then two nodes per shown tag
    const shown = (added - 2) / 2;
    expect(shown).toBeGreaterThan(0);
    expect(shown).toBeLessThan(12);
  });

  it.each([
    // The detail is 22 units, 25 once boosted, in lines 1.15 high.
    ['one line', 29, { top: 58, scale: 1 }],
    ['two lines', 2 * 1.15 * 25 + 2, { top: 52, scale: 52 / 59.5 }],
  ])('keeps a detail of %s inside a row box 112 high', (_name, height, fit) => {
    const placed = detailFit(height, 112);
    expect(placed.top).toBe(fit.top);
    expect(placed.scale).toBeCloseTo(fit.scale, 6);
    expect(placed.top + height * placed.scale).toBeLessThanOrEqual(112 - 8 + 1e-9);
  });

  it('shows a note and no button on a next card that has both a note and an ask label', () => {
    const { h, c } = content();
    const card = levelCard(h, c, { ...nextLevel, index: 1, name: 'Đại lý', price: 500, note: 'Cần xong nhiệm vụ', askLabel: 'Hỏi' });
    expect(labels(card).filter((l) => l.startsWith('ui'))).toEqual([]);
  });

  it('offers the buy pill, enabled only when cash and trade-in cover the price, with the trade-in tag', () => {
    const { h, c } = content();
    h.sim.coins = 300;
    const poor = levelCard(h, c, { ...nextLevel, index: 1, name: 'Ô dù', price: 500, tradeIn: 100 });
    expect(labels(poor)).toContain('uioff:Mua Ô dù');
    const rich = levelCard(h, c, { ...nextLevel, index: 2, name: 'Ô dù', price: 400, grid: { cols: 3, k: 0.8 }, tradeIn: 100 });
    expect(labels(rich)).toContain('ui:Mua Ô dù');
    expect(rich.scale.x).toBeCloseTo(0.8);
    expect([rich.x, rich.y]).toEqual([44 + 200 * 0.8 * 2, 216]);
  });

  it('registers a live text that the HUD refreshes every frame', () => {
    const { h, c } = content();
    let left = 5;
    levelCard(h, c, { ...nextLevel, live: () => `còn ${left}s` });
    expect(h.liveTexts).toHaveLength(1);
    left = 4;
    h.update(0);
    expect(h.liveTexts[0].t.text).toBe('còn 4s');
  });

  it('steps within 0..max', () => {
    const { h } = content();
    const change = vi.fn();
    const box = stepper(0, 2, change);
    expect(labels(box)).toEqual(['uioff:−', 'ui:+']);
    box.children[2].emit('pointertap', { stopPropagation() {} } as never);
    box.children[0].emit('pointertap', { stopPropagation() {} } as never);
    expect(change.mock.calls).toEqual([[1]]);
  });
});
