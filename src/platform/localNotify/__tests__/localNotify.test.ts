// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeShell, resetPage, eventually } from '../../__tests__/pageFakes';
import { fakePushBrowser } from '../../__tests__/browserFakes';

const localNotify = () => import('../index');

beforeEach(() => resetPage());

describe('inside the shell', () => {
  test('switching local notifications off cancels all eight ids', async () => {
    const shell = fakeShell(() => null);
    const { setLocalNotify } = await localNotify();
    setLocalNotify(false);
    await eventually(() => expect(shell.calls.filter((c) => c.cmd === 'notification:remove_active')).toHaveLength(8));
    const ids = shell.calls.filter((c) => c.cmd === 'notification:cancel').flatMap((c) => c.args.ids as number[]);
    expect(ids.sort()).toEqual([1001, 1002, 1003, 1004, 1005, 1101, 1102, 1103]);
    expect(localStorage.getItem('quenvale/notify')).toBe('off');
  });
});

describe('in a browser', () => {
  test('a scheduled notification is a timer that shows it through the service worker, tagged and in Vietnamese', async () => {
    vi.useFakeTimers();
    const browser = fakePushBrowser('granted');
    localStorage.setItem('quenvale/notify', 'on');
    const { notifyAt, cancelNotify } = await localNotify();
    await notifyAt(1001, 'Quenvale', 'Quầy vẫn chờ bạn quay lại.', 60_000);
    await notifyAt(1005, 'Hết ngày rồi!', 'x', 60_000);
    await cancelNotify(1005);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(browser.shown.map((n) => [n.title, n.options])).toEqual([
      ['Quenvale', { body: 'Quầy vẫn chờ bạn quay lại.', icon: '/icons/icon-192.png', badge: '/icons/icon-192.png', tag: 'qnvl-1001', lang: 'vi' }],
    ]);
    await cancelNotify(1001);
    expect(browser.shown[0].closed).toBe(true);
  });

  test('asking switches local notifications on and asks the browser once', async () => {
    const browser = fakePushBrowser('default');
    const { askNotifyPermission, localNotifyOn } = await localNotify();
    expect(await askNotifyPermission()).toBe(true);
    expect(localNotifyOn()).toBe(true);
    browser.permission = 'denied';
    expect(await askNotifyPermission()).toBe(false);
  });
});
