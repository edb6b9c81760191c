// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { androidAgent, fakeFetch, iphoneAgent, jsonReply, resetPage, setOnline, setUserAgent, settle } from '../../__tests__/pageFakes';

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
});

describe('the device model', () => {
  test.each([
    [iphoneAgent, 'iPhone'],
    [androidAgent, 'Pixel 8 · android 14'],
  ])('the model of %s is %s', async (ua, model) => {
    setUserAgent(ua);
    Object.defineProperty(navigator, 'userAgentData', {
      value: { getHighEntropyValues: async () => ({ model: 'Pixel 8', platformVersion: '14.0.0' }) },
      configurable: true,
    });
    const { detectModel } = await import('../identity/detectModel');
    await detectModel();
    expect(localStorage.getItem('quenvale/model')).toBe(model);
    delete (navigator as { userAgentData?: unknown }).userAgentData;
  });

  test('no model is stored where nothing tells it', async () => {
    const { detectModel } = await import('../identity/detectModel');
    await detectModel();
    expect(localStorage.getItem('quenvale/model')).toBeNull();
  });
});

describe('registering the player', () => {
  const register = () => import('../identity/registerPlayer');

  test('two calls 10 s apart send one request; the id and name are kept', async () => {
    const net = fakeFetch(() => jsonReply({ uid: 42 }));
    const { registerPlayer, playerUid } = await register();
    expect(await registerPlayer('Tèo')).toBe(42);
    vi.setSystemTime(Date.now() + 10_000);
    expect(await registerPlayer('Tí')).toBe(42);
    expect(net.calls).toHaveLength(1);
    expect(JSON.parse(String(net.calls[0].init?.body))).toEqual({ d: localStorage.getItem('quenvale/device'), name: 'Tèo' });
    expect(net.calls[0].init?.method).toBe('POST');
    expect(playerUid()).toBe(42);
    expect(localStorage.getItem('quenvale/uid-name')).toBe('Tèo');
  });

  test('with the same name and a stored id nothing is sent; a new name is sent after the minute', async () => {
    localStorage.setItem('quenvale/uid', '7');
    localStorage.setItem('quenvale/uid-name', 'Tèo');
    const net = fakeFetch(() => jsonReply({ uid: 7 }));
    const { registerPlayer } = await register();
    expect(await registerPlayer('Tèo')).toBe(7);
    expect(net.calls).toHaveLength(0);
    expect(await registerPlayer('Tí')).toBe(7);
    expect(net.calls).toHaveLength(1);
  });

  test.each([
    ['a reply without uid', () => jsonReply({})],
    ['a 500', () => jsonReply({ uid: 9 }, 500)],
    ['an unreadable body', () => new Response('<html>')],
    ['a network failure', () => Promise.reject(new TypeError('down'))],
  ])('%s leaves the stored id as it was', async (_case, route) => {
    localStorage.setItem('quenvale/uid', '5');
    fakeFetch(route);
    const { registerPlayer } = await register();
    expect(await registerPlayer('Tèo')).toBe(5);
    expect(localStorage.getItem('quenvale/uid')).toBe('5');
  });

  test('offline nothing is sent', async () => {
    setOnline(false);
    const net = fakeFetch();
    expect(await (await register()).registerPlayer('Tèo')).toBeNull();
    expect(net.calls).toHaveLength(0);
  });

  test('ensurePlayerUid registers at once even within the minute', async () => {
    const net = fakeFetch(() => (net.calls.length === 1 ? jsonReply({}) : jsonReply({ uid: 12 })));
    const { registerPlayer, ensurePlayerUid } = await register();
    expect(await registerPlayer('Tèo')).toBeNull();
    expect(await ensurePlayerUid('Tèo')).toBe(12);
    expect(await ensurePlayerUid('Tèo')).toBe(12);
    expect(net.calls).toHaveLength(2);
  });

  test('a registration sets the analytics user id', async () => {
    const gtag = vi.fn();
    vi.stubGlobal('gtag', gtag);
    fakeFetch(() => jsonReply({ uid: 42 }));
    await (await register()).registerPlayer('Tèo');
    expect(gtag).toHaveBeenCalledWith('set', { user_id: '42' });
  });
});

describe('per-device state', () => {
  const stateUrl = (id: string) => `https://api.quenvale.test/api/me/state?d=${id}`;

  async function device(stored?: object) {
    localStorage.setItem('quenvale/device', 'abcdefghijklmnop0123');
    if (stored) localStorage.setItem('quenvale/dev-state', JSON.stringify(stored));
    const state = await import('../identity/devState');
    const heard: unknown[] = [];
    state.onDevState((value) => heard.push(value));
    return { ...state, heard };
  }

  test('the device hash is the salted id’s cyrb53', async () => {
    const { cyrb53 } = await import('../../../shared');
    const { deviceHash } = await device();
    expect(deviceHash()).toBe(cyrb53('lurm-fig:abcdefghijklmnop0123'));
  });

  test('no entry for this device resets a state of revision 3 and tells the listeners', async () => {
    const net = fakeFetch();
    const { checkDevState, devState, heard } = await device({ rev: 3, gifts: [{ id: 'g', amount: 1, note: '' }] });
    await checkDevState({ targets: ['other:1'] });
    expect(devState()).toEqual({ suspend: null, gifts: [], flags: [], rev: 0 });
    expect(heard).toHaveLength(1);
    expect(JSON.parse(localStorage.getItem('quenvale/dev-state')!).rev).toBe(0);
    await checkDevState({ targets: [] });
    expect(heard).toHaveLength(1);
    expect(net.calls).toHaveLength(0);
  });

  test('an entry with the same revision sends nothing; a new revision fetches the state', async () => {
    const net = fakeFetch(() => jsonReply({ rev: 6, suspend: { message: 'chờ' } }));
    const { checkDevState, deviceHash, devState, heard } = await device({ rev: 5 });
    await checkDevState({ targets: [`${deviceHash()}:5`] });
    expect(net.calls).toHaveLength(0);
    await checkDevState({ targets: ['x:1', `${deviceHash()}:6`] });
    expect(net.urls()).toEqual([stateUrl('abcdefghijklmnop0123')]);
    expect(net.calls[0].init?.cache).toBe('no-store');
    expect(devState()).toEqual({ suspend: { message: 'chờ' }, gifts: [], flags: [], rev: 6 });
    expect(heard).toEqual([devState()]);
  });

  test('a failed state request keeps the revision; a record without targets is ignored', async () => {
    fakeFetch(() => new Response('', { status: 502 }));
    const { checkDevState, deviceHash, devState, heard } = await device({ rev: 2 });
    await checkDevState({ targets: [`${deviceHash()}:4`] });
    await checkDevState({});
    expect(devState().rev).toBe(2);
    expect(heard).toEqual([]);
  });

  test('watching checks the cached record at once', async () => {
    const net = fakeFetch(() => jsonReply({ rev: 1 }));
    const { watchDevState, deviceHash } = await device();
    localStorage.setItem('quenvale/remote', JSON.stringify({ targets: [`${deviceHash()}:1`] }));
    watchDevState();
    await settle();
    expect(net.calls).toHaveLength(1);
  });
});
