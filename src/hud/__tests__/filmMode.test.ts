// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFilmMode, isFilming, toggleFilmMode } from '../film';

const filmed = () => document.body.classList.contains('qnvl-film');
const tip = () => document.getElementById('qnvl-film-tip')?.textContent;

describe('film mode', () => {
  let allowed = true;
  const change = vi.fn();

  // Fake timers keep film mode's once-a-second re-check from outliving the page.
  beforeEach(() => {
    vi.useFakeTimers();
    allowed = true;
    installFilmMode(change, () => allowed);
    if (isFilming()) toggleFilmMode(false);
    window.__qnvlRecording?.(false);
    change.mockClear();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('toggles with "H" outside inputs, and not while typing in one', () => {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'H' }));
    expect([filmed(), change.mock.calls.at(-1)]).toEqual([true, [true]]);
    expect(tip()).toBe('Đã ẩn HUD — quay màn hình thôi! Giữ 2 ngón tay để hiện lại');
    const input = document.createElement('input');
    document.body.append(input);
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'h', bubbles: true }));
    expect(filmed()).toBe(true);
    input.remove();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'h' }));
    expect(filmed()).toBe(false);
    expect(tip()).toBe('Đã hiện lại HUD');
  });

  it('only tells the player during the prologue', () => {
    allowed = false;
    toggleFilmMode();
    expect([filmed(), isFilming()]).toEqual([false, false]);
    expect(tip()).toBe('Chế độ quay phim có sau màn dạo đầu');
  });

  it('stays on while the shell records, whatever the player toggles', () => {
    window.__qnvlRecording!(true);
    expect(filmed()).toBe(true);
    toggleFilmMode(true);
    toggleFilmMode(false);
    expect(filmed()).toBe(true);
    window.__qnvlRecording!(false);
    expect(filmed()).toBe(false);
  });

  it('puts its badge and style in the page once', () => {
    installFilmMode(change);
    expect(document.querySelectorAll('#qnvl-film-mark, #qnvl-film-css')).toHaveLength(2);
    expect(document.getElementById('qnvl-film-mark')!.querySelector('img')!.getAttribute('src')).toBe('/icons/icon-192.png');
  });
});
