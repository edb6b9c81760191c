// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ELSEWHERE_GO_ID, ELSEWHERE_ID, showElsewhere } from '../showElsewhere';

beforeEach(() => {
  document.body.innerHTML = '';
});

describe('showElsewhere', () => {
  it.each([
    [false, 'Game đang mở ở cửa sổ khác'],
    [true, 'Đã chuyển sang cửa sổ khác'],
  ])('covers the page once (moved %s: "%s"), and its button takes the game over', (moved, title) => {
    const takeOver = vi.fn();
    showElsewhere(moved, takeOver);
    showElsewhere(!moved, takeOver);
    expect(document.querySelectorAll(`#${ELSEWHERE_ID}`)).toHaveLength(1);
    expect(document.querySelector('h2')!.textContent).toBe(title);
    expect(document.querySelector('p')!.textContent).toBe('Mỗi lúc chỉ chơi ở một nơi để không mất tiến trình.');
    const go = document.getElementById(ELSEWHERE_GO_ID) as HTMLButtonElement;
    expect(go.textContent).toBe('Chơi ở cửa sổ này');
    go.click();
    expect([go.disabled, go.textContent, takeOver.mock.calls.length]).toEqual([true, 'Đang chuyển…', 1]);
  });
});
