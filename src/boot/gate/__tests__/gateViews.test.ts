// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { memoryStorage } from '../../perf/__tests__';
import { REF_KEY, REF_SEEN_KEY } from '../referralCode';
import { REFERRAL_TOAST_ID, REFERRAL_TOAST_MS, showReferralToast } from '../showReferralToast';
import { GATE_FRAME_MS, GATE_ID, showInstallGate } from '../showInstallGate';

const hostile = '<img src=x onerror=alert(1)>';

beforeEach(() => {
  document.body.innerHTML = '';
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('showReferralToast', () => {
  it('shows the code as text, never as markup', () => {
    const toast = showReferralToast(hostile, memoryStorage())!;
    expect(toast.querySelector('img')).toBeNull();
    expect(toast.querySelector('b')!.textContent).toBe(hostile);
    expect(toast.textContent).toBe(
      `Tuyệt vời quá!Bạn được ${hostile} giới thiệu tới đây.Hãy xây dựng đế chế riêng cho mình!`,
    );
  });

  it('shows once, and goes away after 7 s or a click', () => {
    vi.useFakeTimers();
    const storage = memoryStorage();
    expect(showReferralToast('Lan', storage)).not.toBeNull();
    expect(storage.map.get(REF_SEEN_KEY)).toBe('1');
    expect(showReferralToast('Lan', storage)).toBeNull();
    vi.advanceTimersByTime(REFERRAL_TOAST_MS);
    expect(document.getElementById(REFERRAL_TOAST_ID)).toBeNull();
    showReferralToast('Lan', memoryStorage())!.click();
    expect(document.getElementById(REFERRAL_TOAST_ID)).toBeNull();
  });
});

describe('showInstallGate', () => {
  it('invites with the code escaped and lists the browser\'s steps, highlighting the next every other frame', () => {
    vi.useFakeTimers();
    localStorage.setItem(REF_KEY, hostile);
    const sheet = showInstallGate();
    expect(sheet.id).toBe(GATE_ID);
    expect(sheet.querySelector('img:not([data-figure])')).toBeNull();
    expect(sheet.textContent).toContain(`${hostile} mời bạn xây đế chế riêng!`);
    expect(sheet.querySelector('h2')!.textContent).toBe('Cài game để chơi');
    const steps = [...sheet.querySelectorAll('li')];
    expect(steps.length).toBeGreaterThan(1);
    expect(steps.at(-1)!.textContent).toBe(`${steps.length}Mở Quenvale`);
    expect((sheet.querySelector('#install-now') as HTMLElement).style.display).toBe('none');
    expect(sheet.querySelector('#copy-link')).toBeNull();
    expect(sheet.querySelector('#about-link')!.textContent).toBe('Tìm hiểu thêm về game');
    const figures = () => [...sheet.querySelectorAll('img')].map((img) => img.getAttribute('src'));
    expect(figures()).toEqual(['/gate/girl-wave-a.png', '/gate/hero-point-a.png']);
    const lit = () => steps.findIndex((step) => step.style.borderColor !== 'transparent');
    expect(lit()).toBe(0);
    vi.advanceTimersByTime(GATE_FRAME_MS);
    expect(figures()).toEqual(['/gate/girl-wave-b.png', '/gate/hero-point-b.png']);
    expect(lit()).toBe(0);
    vi.advanceTimersByTime(GATE_FRAME_MS);
    expect(lit()).toBe(1);
  });
});
