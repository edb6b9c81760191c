// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { askPlayerName, cleanName, titlePlaces, titleSpace, versionLine } from '../title';
import { bottomRowSlots } from '../pause';

const noInsets = { top: 0, right: 0, bottom: 0, left: 0 };

describe('name prompt', () => {
  it.each([
    ['  Anh   Ba  ', 'Anh Ba'],
    ['     ', 'Tavin'],
    ['', 'Tavin'],
    ['Nguyễn Thị Minh Khai', 'Nguyễn Thị Min'],
    ['abcdefghijklmnopqrst', 'abcdefghijklmn'],
  ])('"%s" becomes "%s"', (typed, name) => {
    expect(cleanName(typed, 'Tavin')).toBe(name);
  });

  it('returns the cleaned name on submit and removes its form', async () => {
    const asked = askPlayerName('Tavin');
    const input = document.querySelector<HTMLInputElement>('#name-prompt input[name="n"]')!;
    expect([input.value, input.placeholder, input.maxLength]).toEqual(['Tavin', 'Tavin', 14]);
    input.value = ' Chị   Hai ';
    document.querySelector('#name-prompt form')!.dispatchEvent(new Event('submit', { cancelable: true }));
    expect(await asked).toBe('Chị Hai');
    expect(document.getElementById('name-prompt')).toBeNull();
  });
});

describe('title layout', () => {
  it.each([
    [1600, 900, true, 0.84],
    [800, 1200, false, 0.8],
    [2560, 1440, true, 1],
  ])('%i × %i is %s at scale %f', (w, h, landscape, scale) => {
    const space = titleSpace(w, h, noInsets);
    expect(space.landscape).toBe(landscape);
    expect(space.scale).toBeCloseTo(scale, 2);
  });

  it('sets the buttons side by side in landscape and stacks them in portrait, above the version line', () => {
    const wide = titlePlaces(titleSpace(1600, 900, noInsets), 2);
    expect(wide.buttons[0].y).toBe(wide.buttons[1].y);
    expect(wide.buttons[1].x - wide.buttons[0].x).toBe(460 + 56);
    expect(wide.versionY - wide.buttons[0].y).toBe(132);
    const tall = titlePlaces(titleSpace(800, 1200, noInsets), 2);
    expect(tall.buttons[0].x).toBe(tall.buttons[1].x);
    expect(tall.buttons[1].y - tall.buttons[0].y).toBe(124 + 44);
    expect(tall.buttons[1].y + 62).toBe(Math.min(1500 - 150, 0.8 * 1500));
  });

  it.each([
    ['latest', '✓ Bản mới nhất · 0.1.8'],
    ['available', 'Có bản mới — bấm Cập nhật ngay · 0.1.8'],
    ['updating', 'Đang lưu game và cập nhật…'],
    ['offline', 'Không kiểm tra được (mất mạng) · 0.1.8'],
    ['dev', 'Bản phát triển · 0.1.8'],
    ['checking', 'Đang kiểm tra phiên bản…'],
  ])('the version line reads for %s: %s', (state, text) => {
    expect(versionLine(state, '0.1.8').text).toBe(text);
  });
});

describe('pause menu bottom row', () => {
  it('splits 520 units into buttons 16 apart', () => {
    expect(bottomRowSlots(3).map((s) => s.w.toFixed(2))).toEqual(['162.67', '162.67', '162.67']);
    expect(bottomRowSlots(1)).toEqual([{ w: 520, x: 330 }]);
    const [a, b] = bottomRowSlots(2);
    expect([a.x - a.w / 2, b.x + b.w / 2, b.x - b.w / 2 - (a.x + a.w / 2)]).toEqual([70, 590, 16]);
  });
});
