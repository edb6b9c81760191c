// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, fakeShell, jsonReply, resetPage, setUserAgent, iphoneAgent, eventually } from '../../__tests__/pageFakes';
import { fakePushBrowser, fakeSubscription, setVisibility } from '../../__tests__/browserFakes';

const dayMs = 24 * 3_600_000;
const push = () => import('../index');
const posted = (calls: { url: string; init?: RequestInit }[], path: string) =>
  calls.filter((c) => c.url.includes(`/api/push/${path}`) && c.init?.method === 'POST');

beforeEach(() => {
  resetPage();
  // Listeners of earlier tests' modules hear this too: their requests go nowhere.
  fakeFetch();
  setVisibility('visible');
});

async function deviceId(): Promise<string> {
  return (await import('../../device')).deviceId();
}

describe('keeping the subscription registered', () => {
  test.each([
    [2, 0],
    [8, 1],
  ])('an unchanged endpoint registered %i days ago is posted again %i times', async (days, posts) => {
    const browser = fakePushBrowser('granted');
    const { vapidKeyBytes, syncPush } = await push();
    browser.subscription = fakeSubscription('https://push.test/a', vapidKeyBytes());
    localStorage.setItem('quenvale/push-sync', JSON.stringify({ endpoint: 'https://push.test/a', at: Date.now() - days * dayMs, device: await deviceId() }));
    const net = fakeFetch(() => jsonReply({}));
    expect(await syncPush()).toBe(true);
    expect(posted(net.calls, 'sub')).toHaveLength(posts);
  });

  test('a subscription made with another key is dropped and replaced, and the new one registered', async () => {
    const browser = fakePushBrowser('granted');
    const { vapidKeyBytes, syncPush } = await push();
    const old = fakeSubscription('https://push.test/old', new Uint8Array(65).fill(4));
    browser.subscription = old;
    const net = fakeFetch(() => jsonReply({}));
    expect(await syncPush()).toBe(true);
    expect(old.unsubscribed).toBe(true);
    expect(browser.subscribedWith).toEqual([vapidKeyBytes()]);
    const body = JSON.parse(posted(net.calls, 'sub')[0].init!.body as string);
    expect(body).toEqual({ d: await deviceId(), endpoint: 'https://push.test/new-1', p256dh: 'p256dh-key', auth: 'auth-key', plat: 'web', home: 'localhost' });
    expect(JSON.parse(localStorage.getItem('quenvale/push-sync')!)).toMatchObject({ endpoint: 'https://push.test/new-1' });
  });

  test('a refused registration resolves false and stores nothing', async () => {
    fakePushBrowser('granted');
    const { syncPush } = await push();
    fakeFetch(() => jsonReply({}, 500));
    expect(await syncPush()).toBe(false);
    expect(localStorage.getItem('quenvale/push-sync')).toBeNull();
  });

  test('a permission turned to denied drops the registration at the next return to the page', async () => {
    const browser = fakePushBrowser('granted');
    localStorage.setItem('quenvale/push-sync', JSON.stringify({ endpoint: 'x', at: Date.now(), device: 'd' }));
    const net = fakeFetch(() => jsonReply({}));
    const { watchPush } = await push();
    browser.permission = 'denied';
    await watchPush();
    expect(posted(net.calls, 'unsub').map((c) => JSON.parse(c.init!.body as string))).toEqual([{ d: await deviceId() }]);
    expect(localStorage.getItem('quenvale/push-sync')).toBeNull();
    expect(localStorage.getItem('quenvale/notif-state')).toBe('denied');
  });
});

describe('the state', () => {
  test.each<[string, () => void, string]>([
    ['no push in the browser', () => {}, 'unsupported'],
    ['an iPhone browser without push', () => setUserAgent(iphoneAgent), 'install'],
    ['granted without a subscription', () => fakePushBrowser('granted'), 'off'],
    ['denied', () => fakePushBrowser('denied'), 'denied'],
  ])('%s is %s', async (_, arrange, state) => {
    arrange();
    const { pushState } = await push();
    expect(await pushState()).toBe(state);
  });

  test('granted with a subscription is on', async () => {
    const browser = fakePushBrowser('granted');
    const { pushState, vapidKeyBytes } = await push();
    browser.subscription = fakeSubscription('https://push.test/a', vapidKeyBytes());
    expect(await pushState()).toBe('on');
  });

  test.each([
    ['default', 71, false],
    ['default', 73, true],
    ['denied', 73, false],
    ['denied', 7 * 24 + 1, true],
  ] as const)('asking again with the state %s and the last ask %i h ago: %s', async (permission, hours, ask) => {
    fakePushBrowser(permission);
    localStorage.setItem('quenvale/push-ask', JSON.stringify({ n: 1, at: Date.now() - hours * 3_600_000 }));
    const { shouldAskPush } = await push();
    expect(shouldAskPush()).toBe(ask);
  });
});

describe('the ask toast', () => {
  test('counts the ask, turns notifications on and reports it', async () => {
    fakePushBrowser('default');
    fakeFetch(() => jsonReply({}));
    const { showPushAsk } = await push();
    const done = vi.fn();
    showPushAsk(done);
    showPushAsk(done);
    expect(document.querySelectorAll('#qnvl-push-ask')).toHaveLength(1);
    expect(JSON.parse(localStorage.getItem('quenvale/push-ask')!).n).toBe(1);
    expect(document.body.textContent).toContain('Bật thông báo nha?');
    [...document.querySelectorAll('button')].find((b) => b.textContent === 'Bật thông báo')!.click();
    await eventually(() => expect(done).toHaveBeenCalledWith(true));
    expect(document.getElementById('qnvl-push-ask')).toBeNull();
    expect(localStorage.getItem('quenvale/notify')).toBe('on');
  });

  test('once blocked it shows the steps to allow notifications again', async () => {
    fakePushBrowser('denied');
    const { showPushAsk } = await push();
    showPushAsk();
    const toast = document.getElementById('qnvl-push-ask')!;
    expect(toast.textContent).toContain('Thông báo đang bị chặn');
    expect(toast.innerHTML).toContain('<b>ổ khoá / cài đặt</b>');
    expect([...toast.querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Đã bật lại', 'Để sau']);
  });
});

describe('the settings panel', () => {
  const buttons = () => [...document.querySelectorAll('#qnvl-push-panel button')].map((b) => b.textContent);
  const press = (label: string) => [...document.querySelectorAll<HTMLButtonElement>('#qnvl-push-panel button')].find((b) => b.textContent === label)!.click();

  test('in the desktop shell it has no server row and "Gửi thử" shows the away notification here', async () => {
    const shell = fakeShell((cmd) => (cmd === 'notification:is_permission_granted' ? true : null));
    localStorage.setItem('quenvale/notify', 'on');
    const net = fakeFetch();
    const { showPushPanel } = await push();
    const afterAction = vi.fn();
    showPushPanel(afterAction);
    await eventually(() => expect(buttons()).toEqual(['Gửi thử', 'Tắt', 'Đóng']));
    const panel = document.getElementById('qnvl-push-panel')!;
    expect(panel.textContent).toContain('Đã cho phép');
    expect(panel.textContent).not.toContain('Máy chủ');
    press('Gửi thử');
    await eventually(() => expect(panel.textContent).toContain('Đã gửi — xem trên thanh thông báo.'));
    expect(shell.calls.find((c) => c.cmd === 'notification:notify')!.args).toEqual({
      id: 1001,
      title: 'Thử thông báo',
      body: 'Thông báo của Quenvale đã chạy trên máy này.',
    });
    expect(afterAction).toHaveBeenCalled();
    expect(net.calls).toEqual([]);
  });

  test.each([
    [{ error: 'too-soon' }, 'Vừa gửi rồi, chờ 1 phút nha.'],
    [{ error: 'not-subscribed' }, 'Máy chủ chưa có máy này — bấm Bật lại.'],
    [{ status: 201 }, 'Đã gửi — thông báo sẽ hiện trong vài giây.'],
    [{ status: 410 }, 'Máy chủ push trả lỗi 410.'],
    [{}, 'Máy chủ push trả lỗi ?.'],
  ])('in a browser the ping answer %j reads %s', async (reply, answer) => {
    const browser = fakePushBrowser('granted');
    const { showPushPanel, vapidKeyBytes } = await push();
    browser.subscription = fakeSubscription('https://push.test/a', vapidKeyBytes());
    fakeFetch((url) => (url.includes('/status') ? jsonReply({ subscribed: true, updatedAt: Date.UTC(2026, 9, 2, 5) }) : jsonReply(reply)));
    showPushPanel();
    await eventually(() => expect(buttons()).toEqual(['Gửi thử', 'Tắt', 'Đóng']));
    expect(document.getElementById('qnvl-push-panel')!.textContent).toContain('Đã nhận · 02/10/2026');
    press('Gửi thử');
    await eventually(() => expect(document.getElementById('qnvl-push-panel')!.textContent).toContain(answer));
  });

  test('a network failure of the ping reads "Không có mạng."', async () => {
    const browser = fakePushBrowser('granted');
    const { testPush, vapidKeyBytes } = await push();
    browser.subscription = fakeSubscription('https://push.test/a', vapidKeyBytes());
    fakeFetch(() => {
      throw new TypeError('Failed to fetch');
    });
    expect(await testPush()).toBe('Không có mạng.');
  });

  test('off with the server still holding the device drops it there, and offers to turn on', async () => {
    fakePushBrowser('granted');
    const net = fakeFetch((url) => (url.includes('/status') ? jsonReply({ subscribed: true }) : jsonReply({})));
    const { showPushPanel } = await push();
    showPushPanel();
    await eventually(() => expect(buttons()).toEqual(['Bật thông báo', 'Đóng']));
    expect(posted(net.calls, 'unsub')).toHaveLength(1);
    expect(document.getElementById('qnvl-push-panel')!.innerHTML).toContain('Trình duyệt sẽ hỏi — chọn <b>Cho phép</b>.');
  });
});

describe('nudges at the server', () => {
  async function registered() {
    const browser = fakePushBrowser('granted');
    localStorage.setItem('quenvale/push-sync', JSON.stringify({ endpoint: 'x', at: Date.now(), device: 'd' }));
    const net = fakeFetch(() => jsonReply({}));
    return { browser, net, api: await push() };
  }
  const three = [1, 2, 3].map((n) => ({ title: `t${n}`, body: `b${n}` }));

  test('hiding twice within 30 min uploads them once, kept alive and due in 20, 48 and 96 h', async () => {
    const { net, api } = await registered();
    const now = Date.now();
    await api.uploadNudges(three);
    await api.uploadNudges(three);
    const uploads = posted(net.calls, 'nudges');
    expect(uploads).toHaveLength(1);
    expect(uploads[0].init!.keepalive).toBe(true);
    const items = JSON.parse(uploads[0].init!.body as string).items as { at: number; title: string }[];
    expect(items.map((item) => Math.round((item.at - now) / 3_600_000))).toEqual([20, 48, 96]);
    await api.clearNudges();
    expect(JSON.parse(posted(net.calls, 'nudges')[1].init!.body as string).items).toEqual([]);
    expect(localStorage.getItem('quenvale/nudge-at')).toBeNull();
  });

  test('returning more than 96 h after the upload withdraws nothing and leaves the mark', async () => {
    const { net, api } = await registered();
    const at = String(Date.now() - 97 * 3_600_000);
    localStorage.setItem('quenvale/nudge-at', at);
    await api.clearNudges();
    expect(posted(net.calls, 'nudges')).toEqual([]);
    expect(localStorage.getItem('quenvale/nudge-at')).toBe(at);
  });
});

describe('inside the shell', () => {
  test('enabling asks the plugin, remembers a refusal and reports the state to the server', async () => {
    fakeShell((cmd) => (cmd === 'notification:request_permission' ? 'denied' : false));
    const net = fakeFetch(() => jsonReply({ at: 1 }));
    const { enablePush, notifState } = await push();
    expect(await enablePush()).toBe('denied');
    expect(localStorage.getItem('quenvale/native-notify-denied')).toBe('1');
    expect(notifState()).toBe('denied');
    await eventually(() => expect(net.urls().some((url) => url.includes('/api/config?') && url.includes('n=denied'))).toBe(true));
  });
});
