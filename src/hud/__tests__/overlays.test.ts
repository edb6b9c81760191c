// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { isFullScreenOverlay, noticeQueue, overlayZoom, setNoticeBlocker } from '../../ui/overlays';

describe('overlay fitting', () => {
  it('grows a 360-wide card in a 1920 × 1080 room up to 1.6 at most', () => {
    expect(overlayZoom(360, 500, 1920, 1080)).toBe(Math.min((0.9 * 1920) / 360, (0.88 * 1080) / 500, 1.6));
    expect(overlayZoom(360, 300, 1920, 1080)).toBe(1.6);
  });

  it('shrinks a card taller than the room, but not below 0.75', () => {
    expect(overlayZoom(400, 1000, 1000, 800)).toBe(0.8);
    expect(overlayZoom(400, 2000, 1000, 800)).toBe(0.75);
  });

  it('leaves content that already fills its room as it is', () => {
    expect(overlayZoom(990, 960, 1000, 1000)).toBeNull();
  });

  it('fits only full-screen overlays styled inline and not switched off', () => {
    const make = (style: string, fit?: string) => {
      const el = document.createElement('div');
      el.setAttribute('style', style);
      if (fit) el.dataset.fit = fit;
      el.append(document.createElement('div'));
      return el;
    };
    expect(isFullScreenOverlay(make('position:fixed;inset:0;display:flex'))).toBe(true);
    expect(isFullScreenOverlay(make('position:fixed;top:0;left:0;right:0;bottom:0;display:flex'))).toBe(true);
    expect(isFullScreenOverlay(make('position:fixed;inset:0;display:flex', 'off'))).toBe(false);
    expect(isFullScreenOverlay(make('position:fixed;inset:0;display:block'))).toBe(false);
    expect(isFullScreenOverlay(document.createElement('div'))).toBe(false);
  });
});

describe('notice queue', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    setNoticeBlocker(() => false);
    vi.useRealTimers();
  });

  it('shows two notices queued together at least 5.5 s apart', () => {
    const shown: number[] = [];
    noticeQueue(() => shown.push(Date.now()));
    noticeQueue(() => shown.push(Date.now()));
    vi.advanceTimersByTime(20_000);
    expect(shown).toHaveLength(2);
    expect(shown[1] - shown[0]).toBeGreaterThanOrEqual(5500);
  });

  it('waits while the blocker holds or a dialog is up, and goes on past a notice that throws', () => {
    let blocked = true;
    setNoticeBlocker(() => blocked);
    const shown = vi.fn();
    noticeQueue(() => {
      throw new Error('hỏng');
    });
    noticeQueue(shown);
    vi.advanceTimersByTime(30_000);
    expect(shown).not.toHaveBeenCalled();
    blocked = false;
    const dialog = document.createElement('div');
    dialog.id = 'qnvl-bug';
    document.body.append(dialog);
    vi.advanceTimersByTime(30_000);
    expect(shown).not.toHaveBeenCalled();
    dialog.remove();
    vi.advanceTimersByTime(12_000);
    expect(shown).toHaveBeenCalledOnce();
  });
});
