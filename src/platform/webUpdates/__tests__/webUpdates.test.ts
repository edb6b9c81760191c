// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, jsonReply, resetPage } from '../../__tests__/pageFakes';
import { fakePushBrowser, setVisibility, type FakeBrowser } from '../../__tests__/browserFakes';

vi.mock('../../../ui/overlays', async (real) => ({
  ...(await real<typeof import('../../../ui/overlays')>()),
  noticeQueue: vi.fn((notice: () => void) => notice()),
}));

const running = '0.1.8+cfc729a.dirty.20260930-115819';
const bannerText = () => document.getElementById('update-text')?.textContent ?? null;
let reload: ReturnType<typeof vi.fn>;
let browser: FakeBrowser;

function pageOn(hostname: string): void {
  reload = vi.fn();
  vi.stubGlobal('location', { hostname, search: '', reload });
}

async function start(hook: () => unknown = () => {}) {
  const updates = await import('../../updates');
  updates.startWebUpdates(hook);
  return updates;
}

const versionRequests = (calls: { url: string }[]) => calls.filter((c) => c.url.startsWith('/version.json?t='));

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  browser = fakePushBrowser('default');
  pageOn('play.example.test');
  fakeFetch();
  setVisibility('visible');
});

describe('looking for a newer build off the maker’s host', () => {
  test('registers the worker and asks for version.json at once, then at most every 10 minutes', async () => {
    const net = fakeFetch(() => jsonReply({ build: running }));
    const { updateStatus } = await start();
    expect(navigator.serviceWorker.register).toHaveBeenCalledWith('/sw.js', { scope: '/', updateViaCache: 'none' });
    await vi.advanceTimersByTimeAsync(0);
    expect(versionRequests(net.calls)).toHaveLength(1);
    expect(net.calls[0].init).toMatchObject({ cache: 'no-store' });
    expect(updateStatus()).toBe('latest');
    setVisibility('hidden');
    setVisibility('visible');
    await vi.advanceTimersByTimeAsync(9 * 60_000);
    setVisibility('visible');
    await vi.advanceTimersByTimeAsync(0);
    expect(versionRequests(net.calls)).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(61_000);
    setVisibility('visible');
    await vi.advanceTimersByTimeAsync(0);
    expect(versionRequests(net.calls)).toHaveLength(2);
  });

  test.each([
    ['an earlier stamp', '0.1.8+zzz.dirty.20260929-000000', 'latest', null],
    ['the same build', running, 'latest', null],
    ['a later stamp', '0.1.8+new.dirty.20261001-070000', 'available', 'Đã có phiên bản mới'],
    ['no stamp and another id', 'nightly', 'available', 'Đã có phiên bản mới'],
  ])('a version.json with %s gives "%s"', async (_, build, status, banner) => {
    fakeFetch(() => jsonReply({ build }));
    const hook = vi.fn();
    const { updateStatus } = await start(hook);
    await vi.advanceTimersByTimeAsync(0);
    expect(updateStatus()).toBe(status);
    expect(bannerText()).toBe(banner);
    expect(hook).toHaveBeenCalledTimes(status === 'available' ? 1 : 0);
  });

  test('an unreadable or missing version.json before any offer is "offline"', async () => {
    fakeFetch(() => new Response('', { status: 404 }));
    const { updateStatus } = await start();
    await vi.advanceTimersByTimeAsync(0);
    expect(updateStatus()).toBe('offline');
  });
});

describe('applying', () => {
  async function offered(hook: () => unknown = () => {}) {
    fakeFetch(() => jsonReply({ build: '0.1.8+new.dirty.20261001-070000' }));
    const updates = await start(hook);
    await vi.advanceTimersByTimeAsync(0);
    return updates;
  }
  const press = () => document.querySelector<HTMLButtonElement>('#update-banner button')!.click();

  test('pressing twice saves once and switches the waiting worker in; its take-over reloads the page once', async () => {
    const order: string[] = [];
    const waiting = { postMessage: vi.fn((m: string) => order.push(m)) };
    await offered(() => order.push('saved'));
    order.length = 0;
    Object.assign(browser.registration!, { waiting });
    press();
    press();
    expect(bannerText()).toBe('Đang lưu game và cập nhật…');
    await vi.advanceTimersByTimeAsync(0);
    expect(order).toEqual(['saved', 'skip-waiting']);
    navigator.serviceWorker.dispatchEvent(new Event('controllerchange'));
    navigator.serviceWorker.dispatchEvent(new Event('controllerchange'));
    await vi.advanceTimersByTimeAsync(0);
    expect(reload).toHaveBeenCalledOnce();
    await vi.advanceTimersByTimeAsync(5000);
    expect(reload).toHaveBeenCalledOnce();
    expect(browser.registration!.unregister).not.toHaveBeenCalled();
  });

  test('with no worker taking over within 5 s the page drops its workers and caches and reloads from the network', async () => {
    (navigator.serviceWorker.register as ReturnType<typeof vi.fn>).mockReturnValue(new Promise(() => {}));
    await offered();
    const deleted: string[] = [];
    vi.stubGlobal('caches', { keys: async () => ['qnvl-a', 'mailbox-qnvl'], delete: async (name: string) => deleted.push(name) });
    (await import('../../updates')).applyUpdate();
    await vi.advanceTimersByTimeAsync(4999);
    expect(reload).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(deleted).toEqual(['qnvl-a', 'mailbox-qnvl']);
    expect(reload).toHaveBeenCalledOnce();
  });
});

describe('on the maker’s host', () => {
  test('a mandatory build presses the button by itself 2.5 s after the banner, saving before the switch', async () => {
    pageOn('api.quenvale.test');
    fakeFetch((url) =>
      url.includes('/api/config')
        ? jsonReply({ at: 1, stable: { build: '0.1.8+new.dirty.20261001-070000' }, minBuild: '0.1.8+new.dirty.20261001-000000' })
        : jsonReply({}, 404),
    );
    const order: string[] = [];
    Object.assign(browser.registration!, { waiting: { postMessage: (m: string) => order.push(m) } });
    const { updateStatus } = await start(() => order.push('saved'));
    await vi.advanceTimersByTimeAsync(0);
    expect(updateStatus()).toBe('available');
    expect(bannerText()).toBe('Bản bắt buộc — đang cập nhật…');
    await vi.advanceTimersByTimeAsync(2499);
    expect(order).toEqual(['saved']);
    await vi.advanceTimersByTimeAsync(1);
    expect(updateStatus()).toBe('updating');
    expect(order).toEqual(['saved', 'saved', 'skip-waiting']);
  });
});

test('updateAndReload asks every registration to update, then reloads even when one fails', async () => {
  (browser.registration!.update as ReturnType<typeof vi.fn>).mockRejectedValueOnce(new Error('offline'));
  const { updateAndReload } = await import('..');
  await updateAndReload();
  expect(browser.registration!.update).toHaveBeenCalledOnce();
  expect(reload).toHaveBeenCalledOnce();
});
