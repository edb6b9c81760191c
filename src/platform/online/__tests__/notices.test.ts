// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, jsonReply, resetPage, settle } from '../../__tests__/pageFakes';

vi.mock('../../../ui/overlays', async (real) => ({
  ...(await real<typeof import('../../../ui/overlays')>()),
  noticeQueue: vi.fn((notice: () => void) => notice()),
}));

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
});

describe('the maintenance overlay', () => {
  const overlayText = () => document.getElementById('qnvl-suspend')?.textContent ?? null;

  test('a pause without a message shows the standing text, and null removes it', async () => {
    const { showSuspend } = await import('../notices/showSuspend');
    showSuspend({});
    expect(overlayText()).toBe('Game tạm nghỉĐang bảo trì, quay lại sau ít phút nhé.Bản lưu của bạn vẫn còn nguyên.');
    expect(document.getElementById('qnvl-suspend')!.style.zIndex).toBe('2147483600');
    showSuspend(null);
    expect(overlayText()).toBeNull();
  });

  test('a later record refills the one overlay, with its end and its message as plain text', async () => {
    const { showSuspend } = await import('../notices/showSuspend');
    showSuspend({ message: 'a' });
    const until = new Date(2026, 9, 1, 9, 5).getTime();
    showSuspend({ until, message: '<b>Nâng cấp</b>' });
    expect(document.querySelectorAll('#qnvl-suspend')).toHaveLength(1);
    expect(document.querySelector('#qnvl-suspend b')).toBeNull();
    expect(overlayText()).toBe(
      'Game tạm nghỉ<b>Nâng cấp</b>Bản lưu của bạn vẫn còn nguyên. Dự kiến mở lại lúc 09:05 01/10.',
    );
  });

  test('a configuration pause that has ended shows nothing; the same pause held as device state shows its end', async () => {
    const { showSuspend } = await import('../notices/showSuspend');
    const { activeSuspend } = await import('../remoteConfig/activeSuspend');
    const pause = { until: Date.now() - 1000, message: 'xong' };
    showSuspend(activeSuspend({ suspend: pause }));
    expect(overlayText()).toBeNull();
    showSuspend(pause);
    expect(overlayText()).toContain('Dự kiến mở lại lúc');
  });
});

describe('bulletins', () => {
  const bulletin = { id: 12, title: 'Cúp điện', body: 'Chiều nay\ncúp điện <i>2 giờ</i>', created_at: '2026-09-30T10:00:00Z' };
  const shown = () => document.getElementById('qnvl-bulletin');
  const readIds = () => JSON.parse(localStorage.getItem('quenvale/bulletins-read') ?? '[]');

  test('a bulletin of the configuration is shown once, as plain text, and closes with “Đọc xong”', async () => {
    localStorage.setItem('quenvale/remote', JSON.stringify({ bulletin }));
    const net = fakeFetch();
    const { openBulletin } = await import('../notices/openBulletin');
    await openBulletin(12);
    expect(net.calls).toHaveLength(0);
    expect(shown()!.textContent).toContain('BẢN TIN KHU PHỐ');
    expect(shown()!.textContent).toContain('Chiều nay\ncúp điện <i>2 giờ</i>');
    expect(shown()!.querySelector('i')).toBeNull();
    expect(readIds()).toEqual([12]);
    shown()!.querySelector('button')!.click();
    expect(shown()).toBeNull();
    await openBulletin(12);
    expect(shown()).toBeNull();
  });

  test('a forced opening shows a read bulletin again; opening the one on screen does nothing', async () => {
    localStorage.setItem('quenvale/bulletins-read', '[12]');
    const net = fakeFetch(() => jsonReply(bulletin));
    const { openBulletin } = await import('../notices/openBulletin');
    await openBulletin(12, true);
    expect(net.urls()).toEqual(['https://api.quenvale.test/api/bulletin/12']);
    await openBulletin(12, true);
    expect(document.querySelectorAll('#qnvl-bulletin')).toHaveLength(1);
    expect(net.calls).toHaveLength(1);
  });

  test('a bulletin that cannot be loaded is skipped and not marked read', async () => {
    fakeFetch(() => new Response('', { status: 404 }));
    const { openBulletin } = await import('../notices/openBulletin');
    await openBulletin(3);
    expect(shown()).toBeNull();
    expect(readIds()).toEqual([]);
  });

  test('the read list keeps the last 30 ids, the last shown at the end', async () => {
    const thirty = Array.from({ length: 30 }, (_, i) => i + 1);
    localStorage.setItem('quenvale/bulletins-read', JSON.stringify(thirty));
    fakeFetch(() => jsonReply(bulletin));
    const { openBulletin } = await import('../notices/openBulletin');
    await openBulletin(5, true);
    expect(readIds()).toEqual([...thirty.filter((id) => id !== 5), 5]);
    await openBulletin(40);
    expect(readIds()).toHaveLength(30);
    expect(readIds().at(-1)).toBe(40);
  });

  test('the address parameter tin opens its bulletin even when read, and leaves the address', async () => {
    history.replaceState(null, '', '/?tin=12&ref=ab#/so-sach');
    localStorage.setItem('quenvale/bulletins-read', '[12]');
    fakeFetch(() => jsonReply(bulletin));
    const { watchBulletins } = await import('../notices/watchBulletins');
    watchBulletins();
    await settle();
    expect(location.search).toBe('?ref=ab');
    expect(location.hash).toBe('#/so-sach');
    expect(shown()).not.toBeNull();
  });

  test.each([
    ['8 days old', 8, false],
    ['6 days old', 6, true],
  ])('a mailbox entry %s is deleted, and shown: %s', async (_case, days, opens) => {
    const entries = new Map([['/__mailbox', JSON.stringify({ bulletin: 12, at: Date.now() - days * 86_400_000 })]]);
    vi.stubGlobal('caches', {
      open: async () => ({
        match: async (path: string) => (entries.has(path) ? new Response(entries.get(path)) : undefined),
        delete: async (path: string) => entries.delete(path),
      }),
    });
    fakeFetch(() => jsonReply(bulletin));
    (await import('../notices/watchBulletins')).watchBulletins();
    await settle();
    await vi.waitFor(() => expect(entries.size).toBe(0));
    await settle();
    expect(shown() !== null).toBe(opens);
  });
});
