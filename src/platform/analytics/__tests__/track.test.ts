// @vitest-environment happy-dom
// @vitest-environment-options {"settings":{"handleDisabledFileLoadingAsSuccess":true}}
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeShell, resetPage, setOnline } from '../../__tests__/pageFakes';

let sent: unknown[][];
const events = () => sent.filter((call) => call[0] === 'event').map((call) => [call[1], call[2]]);
const queue = () => JSON.parse(localStorage.getItem('qnvl-ga-queue') ?? '[]') as [string, Record<string, unknown>, number][];
const tagArrives = () => vi.stubGlobal('google_tag_manager', {});

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  sent = [];
  vi.stubGlobal('gtag', (...args: unknown[]) => sent.push(args));
});

describe('track', () => {
  test('online with the tag it sends at once, with the display mode in front', async () => {
    tagArrives();
    const { track } = await import('../track');
    track('game_start', { mode: 'new' });
    expect(events()).toEqual([['game_start', { display_mode: 'browser', mode: 'new' }]]);
  });

  test('inside the desktop shell the display mode is desktop_app', async () => {
    fakeShell();
    tagArrives();
    const { track } = await import('../track');
    track('x');
    expect(events()).toEqual([['x', { display_mode: 'desktop_app' }]]);
  });

  test('offline the event is stored; back online it goes out marked as queued with its age', async () => {
    setOnline(false);
    const { track, flushQueue } = await import('../track');
    track('day_start', { day: 2 });
    expect(events()).toEqual([]);
    expect(queue()).toEqual([['day_start', { day: 2 }, Date.now()]]);
    vi.advanceTimersByTime(5 * 60_000 + 20_000);
    setOnline(true);
    tagArrives();
    flushQueue();
    expect(events()).toEqual([['day_start', { display_mode: 'browser', day: 2, queued: 1, queued_min: 5 }]]);
    expect(queue()).toEqual([]);
  });

  test('before 8 s events go to the tag; after 8 s without the tag they are queued, the newest 300 kept', async () => {
    const { track } = await import('../track');
    track('early');
    expect(events()).toHaveLength(1);
    vi.advanceTimersByTime(8001);
    for (let i = 0; i < 305; i++) track('late', { i });
    expect(events()).toHaveLength(1);
    expect(queue()).toHaveLength(300);
    expect(queue()[0][1]).toEqual({ i: 5 });
  });

  test('a flush without the tag retries the tag script at most once a minute and sends once the tag arrived', async () => {
    const retries = () => [...document.querySelectorAll<HTMLScriptElement>('script[data-qnvl-tag-retry]')];
    vi.advanceTimersByTime(9000);
    const { track, flushQueue } = await import('../track');
    track('late');
    expect(retries().map((script) => script.src)).toEqual(['https://www.googletagmanager.com/gtag/js?id=G-QNVLTEST']);
    flushQueue();
    expect(retries()).toHaveLength(1);
    retries()[0].dispatchEvent(new Event('error'));
    flushQueue();
    expect(retries()).toHaveLength(0);
    vi.advanceTimersByTime(60_000);
    flushQueue();
    expect(retries()).toHaveLength(1);
    expect(events()).toEqual([]);
    tagArrives();
    vi.advanceTimersByTime(4000);
    expect(events().map(([name]) => name)).toEqual(['late']);
  });

  test('an event queued more than 72 h ago is dropped at the flush', async () => {
    const now = Date.now();
    localStorage.setItem(
      'qnvl-ga-queue',
      JSON.stringify([['old', {}, now - 73 * 3600_000], 'broken', ['new', {}, now - 60_000]]),
    );
    tagArrives();
    const { flushQueue } = await import('../track');
    flushQueue();
    expect(events()).toEqual([['new', { display_mode: 'browser', queued: 1, queued_min: 1 }]]);
  });

  test('an unreadable stored queue counts as empty', async () => {
    localStorage.setItem('qnvl-ga-queue', '{oops');
    setOnline(false);
    const { track } = await import('../track');
    track('a');
    expect(queue().map(([name]) => name)).toEqual(['a']);
  });
});

describe('the page tag', () => {
  const configured = () => sent.filter((call) => call[0] !== 'js');

  test.each([
    ['inside the desktop shell', true, [
      ['set', 'user_properties', { home: 'app', app_platform: 'desktop_app' }],
      ['config', 'G-QNVLTEST', { client_storage: 'none', client_id: 'abcdefghijklmnop0123' }],
    ]],
    ['in a browser', false, [
      ['set', 'user_properties', { home: 'localhost', app_platform: 'web' }],
      ['config', 'G-QNVLTEST', {}],
    ]],
  ])('%s configures the property', async (_case, shell, calls) => {
    if (shell) fakeShell();
    localStorage.setItem('quenvale/device', 'abcdefghijklmnop0123');
    vi.unstubAllGlobals();
    const { installPageTag } = await import('../pageTag');
    installPageTag();
    const layer = (window as unknown as { dataLayer: IArguments[] }).dataLayer.map((args) => [...args]);
    expect(layer[0][0]).toBe('js');
    sent = layer;
    expect(configured()).toEqual(calls);
    expect(document.querySelector('script[src^="https://www.googletagmanager.com/gtag/js?id=G-QNVLTEST"]')).not.toBeNull();
    delete (window as { dataLayer?: unknown }).dataLayer;
  });

  test('the queue is flushed 6 s after load and on going online', async () => {
    setOnline(false);
    const { track } = await import('../track');
    track('a');
    setOnline(true);
    tagArrives();
    (await import('../track')).watchQueue();
    vi.advanceTimersByTime(6000);
    expect(events().map(([name]) => name)).toEqual(['a']);
    setOnline(false);
    track('b');
    setOnline(true);
    window.dispatchEvent(new Event('online'));
    expect(events().map(([name]) => name)).toEqual(['a', 'b']);
  });
});
