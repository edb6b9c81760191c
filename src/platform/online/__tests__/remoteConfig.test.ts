// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, fakeShell, jsonReply, resetPage, setOnline, settle } from '../../__tests__/pageFakes';

vi.mock('../../../ui/overlays', async (real) => ({ ...(await real<typeof import('../../../ui/overlays')>()), noticeQueue: vi.fn() }));
vi.mock('../../../ui', async (real) => ({ ...(await real<typeof import('../../../ui')>()), safeInsets: () => ({ top: 0, right: 0, bottom: 0, left: 0 }) }));
vi.mock('../remoteConfig/pageLists', () => ({ setRemoteCodes: vi.fn(), setShareLinks: vi.fn() }));
vi.mock('../remoteConfig/communityLinks', () => ({ setCommunityLinks: vi.fn() }));

const hour = 3600_000;
const configUrl = 'https://api.quenvale.test/api/config';
const remote = () => import('../remoteConfig/fetchRemoteConfig');

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
});

describe('the cached record', () => {
  test.each([
    ['nothing stored', null],
    ['"null" stored', 'null'],
    ['broken JSON stored', '{"at":'],
    ['a list stored', '[1,2]'],
  ])('%s gives the built-in record', async (_case, stored) => {
    if (stored !== null) localStorage.setItem('quenvale/remote', stored);
    const { cachedRemoteConfig } = await import('../remoteConfig/cachedRemoteConfig');
    const config = cachedRemoteConfig();
    expect(config.moveDeadline).toBe(1_790_765_484_340);
    expect(config.at).toBe(1_790_769_332_171);
    expect(config.suspend).toBeNull();
    expect(config.ota).toBeNull();
    expect(config.gifts).toEqual([
      { id: 'can-bang-2026-09-30', amount: 500, note: 'Quà cân bằng game: 500k bỏ túi, bán tiếp nha vé số thủ!' },
    ]);
  });

  test('the built-in code hashes are the built-in gift codes under the code salt', async () => {
    const { cyrb53 } = await import('../../../shared');
    const { defaultRemoteConfig } = await import('../remoteConfig/defaultRemoteConfig');
    const codes = ['BANHXEOVUI', 'TRUMO381', 'BONGSENXANHA', 'KHOAI4817', 'LUAVANGHOAN'];
    const catalog = defaultRemoteConfig().catalog!;
    expect(catalog.codes!.map((code) => code.h)).toEqual(codes.map((code) => cyrb53(`prqt-mint:${code}`)));
    expect(catalog.codes!.map((code) => code.amount)).toEqual([1000, 2000, 3000, 5000, 10000]);
    expect(catalog.angel).toHaveLength(8);
    expect(catalog.links!.cert).toBe(catalog.links!.attp);
  });
});

describe('fetching', () => {
  test('offline the first start gets the defaults without a request', async () => {
    const net = fakeFetch();
    setOnline(false);
    const config = await (await remote()).fetchRemoteConfig(true);
    expect(net.calls).toEqual([]);
    expect(config.moveDeadline).toBe(1_790_765_484_340);
  });

  test('two fetches within 6 h send one request; a forced one sends at once', async () => {
    const net = fakeFetch(() => jsonReply({ at: 5 }));
    const { fetchRemoteConfig } = await remote();
    expect((await fetchRemoteConfig()).at).toBe(5);
    vi.setSystemTime(Date.now() + 5 * hour);
    expect((await fetchRemoteConfig()).at).toBe(5);
    expect(net.calls).toHaveLength(1);
    await fetchRemoteConfig(true);
    expect(net.calls).toHaveLength(2);
    vi.setSystemTime(Date.now() + 7 * hour);
    await fetchRemoteConfig();
    expect(net.calls).toHaveLength(3);
  });

  test('callers made while a request runs share it, a forced one too', async () => {
    let answer: (reply: Response) => void = () => {};
    const net = fakeFetch(() => new Promise((resolve) => (answer = resolve)));
    const { fetchRemoteConfig } = await remote();
    const first = fetchRemoteConfig();
    const second = fetchRemoteConfig(true);
    answer(jsonReply({ at: 9 }));
    expect([(await first).at, (await second).at]).toEqual([9, 9]);
    expect(net.calls).toHaveLength(1);
  });

  test('the record is stored as received with the time it came', async () => {
    fakeFetch(() => jsonReply({ at: 7, extra: { kept: true } }));
    await (await remote()).fetchRemoteConfig();
    expect(JSON.parse(localStorage.getItem('quenvale/remote')!)).toEqual({ at: 7, extra: { kept: true } });
    expect(localStorage.getItem('quenvale/remote-at')).toBe(String(Date.now()));
  });

  test.each([
    ['a 503', () => new Response('down', { status: 503 })],
    ['broken JSON', () => new Response('{', { status: 200 })],
    ['a JSON value that is no record', () => jsonReply(null)],
    ['a network failure', () => Promise.reject(new TypeError('offline'))],
  ])('%s gives the cached record and stores nothing', async (_case, route) => {
    localStorage.setItem('quenvale/remote', JSON.stringify({ at: 3 }));
    localStorage.setItem('quenvale/remote-at', '1');
    fakeFetch(route);
    const { fetchRemoteConfig, onRemoteConfig } = await remote();
    const heard = vi.fn();
    onRemoteConfig(heard);
    expect((await fetchRemoteConfig()).at).toBe(3);
    expect(localStorage.getItem('quenvale/remote-at')).toBe('1');
    expect(heard).not.toHaveBeenCalled();
  });

  test('a request still unanswered after 8 s is given up for the cached record', async () => {
    fakeFetch(
      (_url, init) =>
        new Promise((_resolve, reject) => init?.signal?.addEventListener('abort', () => reject(new DOMException('late', 'AbortError')))),
    );
    const pending = (await remote()).fetchRemoteConfig();
    await vi.advanceTimersByTimeAsync(8000);
    expect((await pending).at).toBe(1_790_769_332_171);
  });

  test('every listener hears a fresh record even when one before it throws', async () => {
    fakeFetch(() => jsonReply({ at: 11, suspend: { until: 0, message: 'bảo trì' } }));
    const { fetchRemoteConfig, onRemoteConfig } = await remote();
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const heard: string[] = [];
    onRemoteConfig(() => heard.push('first'));
    onRemoteConfig(() => {
      throw new Error('unrelated fault');
    });
    onRemoteConfig((config) => heard.push(`pause: ${config.suspend?.message}`));
    const config = await fetchRemoteConfig();
    expect(heard).toEqual(['first', 'pause: bảo trì']);
    expect(config.at).toBe(11);
    expect(logged).toHaveBeenCalledTimes(1);
  });
});

describe('the hello', () => {
  const query = (url: string) => Object.fromEntries(new URL(url).searchParams);

  test('goes with the first fetch, then only after 20 h or when the notification state changed', async () => {
    fakeShell();
    const net = fakeFetch(() => jsonReply({}));
    const { fetchRemoteConfig } = await remote();
    await fetchRemoteConfig(true);
    const { deviceId } = await import('../../device');
    expect(query(net.urls()[0])).toEqual({
      d: deviceId(),
      b: '0.1.8+cfc729a.dirty.20260930-115819',
      p: 'desktop',
      h: 'app',
      n: 'unsupported',
      o: 'linux',
    });
    await fetchRemoteConfig(true);
    expect(net.urls()[1]).toBe(configUrl);
    vi.setSystemTime(Date.now() + 21 * hour);
    await fetchRemoteConfig(true);
    expect(query(net.urls()[2]).d).toBe(deviceId());
    localStorage.setItem('quenvale/notif-state', 'granted');
    await fetchRemoteConfig(true);
    expect(query(net.urls()[3]).n).toBe('granted');
    await fetchRemoteConfig(true);
    expect(net.urls()[4]).toBe(configUrl);
  });

  test('carries the model when one was detected', async () => {
    localStorage.setItem('quenvale/model', 'Pixel 8 · android 14');
    const net = fakeFetch(() => jsonReply({}));
    await (await remote()).fetchRemoteConfig(true);
    expect(query(net.urls()[0]).m).toBe('Pixel 8 · android 14');
    expect(query(net.urls()[0]).h).toBe('localhost');
  });

  test('is sent again when the hello’s request failed', async () => {
    const net = fakeFetch(() => new Response('', { status: 500 }));
    const { fetchRemoteConfig } = await remote();
    await fetchRemoteConfig(true);
    await fetchRemoteConfig(true);
    expect(net.urls().every((url) => url.includes('?d='))).toBe(true);
  });
});

describe('start', () => {
  test('fetches when idle, forced when the cache is over 20 min old, and again on visible and online', async () => {
    localStorage.setItem('quenvale/remote-at', String(Date.now() - 21 * 60_000));
    const net = fakeFetch(() => jsonReply({ at: 1 }));
    const { startRemoteConfig } = await import('../remoteConfig/startRemoteConfig');
    startRemoteConfig();
    await vi.advanceTimersByTimeAsync(1499);
    expect(net.calls).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(net.calls).toHaveLength(1);
    vi.setSystemTime(Date.now() + 7 * hour);
    window.dispatchEvent(new Event('online'));
    await settle();
    expect(net.calls).toHaveLength(2);
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(net.calls).toHaveLength(2);
  });

  test('a cache younger than 20 min is not fetched at start', async () => {
    localStorage.setItem('quenvale/remote-at', String(Date.now() - 19 * 60_000));
    const net = fakeFetch(() => jsonReply({}));
    (await import('../remoteConfig/startRemoteConfig')).startRemoteConfig();
    await vi.advanceTimersByTimeAsync(2000);
    expect(net.calls).toHaveLength(0);
  });

  test('a push noted in the mailbox after the last fetch forces one', async () => {
    localStorage.setItem('quenvale/remote-at', String(Date.now() - 60_000));
    const entries = new Map([['/__check', String(Date.now() - 1000)]]);
    vi.stubGlobal('caches', {
      open: async () => ({
        match: async (path: string) => (entries.has(path) ? new Response(entries.get(path)) : undefined),
        delete: async (path: string) => entries.delete(path),
      }),
    });
    const net = fakeFetch(() => jsonReply({}));
    (await import('../remoteConfig/startRemoteConfig')).startRemoteConfig();
    await settle();
    expect(net.calls).toHaveLength(1);
    expect(entries.size).toBe(0);
  });
});

describe('stamps and pauses', () => {
  test.each([
    ['0.1.0+cfc729a.dirty.20260930-115819', '20260930-115819'],
    ['0.1.0+cfc729a', ''],
    ['20260930-115819-x', ''],
    [null, ''],
  ])('buildStamp of %s is “%s”', async (build, stamp) => {
    const { buildStamp } = await import('../remoteConfig/buildStamp');
    expect(buildStamp(build)).toBe(stamp);
  });

  test.each([
    ['0.1.9+a.dirty.20261001-000000', true],
    ['0.1.7+a.dirty.20260930-115819', false],
    ['0.1.9+no-stamp', false],
    [null, false],
  ])('a minimum build %s is mandatory: %s', async (minBuild, mandatory) => {
    const { isMandatoryUpdate } = await import('../remoteConfig/buildStamp');
    expect(isMandatoryUpdate({ minBuild })).toBe(mandatory);
    expect(isMandatoryUpdate({ minBuild }, 'dev')).toBe(false);
  });

  test.each([
    ['open-ended', { until: 0, message: 'x' }, true],
    ['without an end', { message: 'x' }, true],
    ['ending later', { until: 10_000 }, true],
    ['ended a second ago', { until: 4000 }, false],
  ])('a pause %s is in force: %s', async (_case, suspend, inForce) => {
    const { activeSuspend } = await import('../remoteConfig/activeSuspend');
    expect(activeSuspend({ suspend }, 5000)).toEqual(inForce ? suspend : null);
    expect(activeSuspend({ suspend: null }, 5000)).toBeNull();
  });
});
