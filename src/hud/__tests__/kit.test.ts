// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { formatK, legibleSize, safeInsets, titleText, UiButton, UiPanel, uiText } from '../../ui';
import { ArtBaker } from '../../art';
import { fakeArtHost } from '../../art/__tests__';
import { testArt, usePixiWithoutBrowser } from './pixiHarness';

usePixiWithoutBrowser();

describe('text styles', () => {
  it.each([
    [16, 19],
    [20, 23],
    [30, 32],
    [32, 32],
    [40, 40],
  ])('uiText(%i) is drawn at %i', (size, drawn) => {
    expect(legibleSize(size)).toBe(drawn);
    expect(uiText(size).fontSize).toBe(drawn);
  });

  it('keeps the display size as asked and uses the round body font for texts', () => {
    expect(titleText(15).fontSize).toBe(15);
    expect(String(titleText(15).fontFamily)).toMatch(/^"Baloo 2", "Mali"/);
    expect(uiText(30, '600', 0x123456)).toMatchObject({ fontWeight: '600', fill: 0x123456 });
    expect(String(uiText(30).fontFamily)).toMatch(/^"Mali"/);
  });
});

describe('UiPanel', () => {
  it('never draws smaller than 60 × 40, plus its margins', () => {
    const panel = new UiPanel(testArt(), 30, 20);
    expect([panel.w, panel.h]).toEqual([60, 40]);
    expect([panel.sticker.width, panel.sticker.height]).toEqual([80, 62]);
    expect(panel.angle).toBeCloseTo(-1.5);
  });

  it('rounds its size and swaps the real sticker in once it is baked', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    host.noCanvas = true;
    vi.spyOn(console, 'warn').mockImplementationOnce(() => {});
    const panel = new UiPanel(art, 200.4, 99.6, 2);
    expect([panel.w, panel.h]).toEqual([200, 100]);
    expect(panel.onRender).not.toBeNull();
    host.noCanvas = false;
    art.retryPending(Number.MAX_SAFE_INTEGER);
    panel.onRender?.(null as never);
    expect(panel.sticker.texture).toBe(art.sticker());
    expect(panel.onRender).toBeNull();
  });
});

describe('UiButton', () => {
  it('shrinks a caption that is too long, never the button', () => {
    const button = new UiButton('Một cái nhãn rất là dài không vừa nút', 0x4d7c3f, 200, 80, () => {}, 'play');
    expect([button.w, button.h]).toEqual([200, 80]);
    expect(button.caption.width).toBeLessThanOrEqual(200 - 56 - 56 + 0.001);
    expect(button.icon.visible).toBe(true);
    button.setGlyph(null);
    expect(button.icon.visible).toBe(false);
    expect(button.caption.width).toBeLessThanOrEqual(200 - 56 + 0.001);
  });

  it('sinks its face while pressed and runs its action on a tap', () => {
    let taps = 0;
    const button = new UiButton('Chơi', 0x4d7c3f, 300, 100, () => taps++);
    button.emit('pointerdown', { stopPropagation() {} } as never);
    expect([button.pressed, button.face.y]).toEqual([true, 5]);
    button.emit('pointerupoutside', {} as never);
    expect([button.pressed, button.face.y]).toEqual([false, 0]);
    button.emit('pointertap', { stopPropagation() {} } as never);
    expect(taps).toBe(1);
  });
});

describe('page helpers', () => {
  it('reads no insets without the page shell’s #safe element, and its padding with it', () => {
    expect(safeInsets()).toEqual({ top: 0, right: 0, bottom: 0, left: 0 });
    const safe = document.createElement('div');
    safe.id = 'safe';
    safe.style.padding = '12px 3px 20px 0px';
    document.body.append(safe);
    expect(safeInsets()).toEqual({ top: 12, right: 3, bottom: 20, left: 0 });
    safe.remove();
  });

  it('writes money in whole thousands with the vi-VN grouping', () => {
    expect(formatK(1234.6)).toBe('1.235k');
    expect(formatK(1234.6)).toBe('1.235k');
    expect(formatK(-0.2)).toBe('0k');
  });
});
