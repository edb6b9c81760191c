// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, resetPage } from '../../__tests__/pageFakes';
import { apiOriginFor } from '../apiBase';

// A build made without a maker's host (the default build).
vi.mock('../../site', async (actual) => ({ ...(await actual<typeof import('../../site')>()), makerHost: '' }));

beforeEach(() => {
  resetPage();
});

describe('the origin of the maker’s paths', () => {
  test.each([
    ['a page on the maker’s host', 'api.quenvale.test', 'api.quenvale.test', '', ''],
    ['a page elsewhere', 'api.quenvale.test', 'game.example', '', 'https://api.quenvale.test'],
    ['the local preview', 'api.quenvale.test', '127.0.0.1', '8787', ''],
    ['a build without a host, on the local preview', '', '127.0.0.1', '8787', ''],
    ['a build without a host', '', '127.0.0.1', '5173', null],
    ['a build without a host, on a page without a host name', '', '', '', null],
  ])('%s', (_case, host, hostname, port, origin) => {
    expect(apiOriginFor(host, { hostname, port })).toBe(origin);
  });
});

describe('without a maker’s host', () => {
  test('no online service sends a request, and each takes its offline answer', async () => {
    const net = fakeFetch();
    const { registerPlayer } = await import('../identity/registerPlayer');
    const { fetchRemoteConfig } = await import('../remoteConfig/fetchRemoteConfig');
    const { defaultRemoteConfig } = await import('../remoteConfig/defaultRemoteConfig');
    const { checkDevState, deviceHash, devState } = await import('../identity/devState');
    const { openBulletin } = await import('../notices/openBulletin');
    const { serverPushStatus } = await import('../../push');
    const { moveStatus } = await import('../../move');

    expect(await registerPlayer('Tèo')).toBeNull();
    expect(await fetchRemoteConfig(true)).toEqual(defaultRemoteConfig());
    await checkDevState({ targets: [`${deviceHash()}:3`] });
    expect(devState().rev).toBe(0);
    await openBulletin('b1', true);
    expect(await serverPushStatus()).toBeNull();
    expect(await moveStatus('ABCD2345')).toBe('none');
    expect(net.urls()).toEqual([]);
  });

  test('a device move says there is no server, before packing anything', async () => {
    const net = fakeFetch();
    localStorage.setItem('quenvale/save/v3', '{"day":2}');
    const { sendMove } = await import('../../move');
    const { receiveMove } = await import('../../move');
    const { moveTexts } = await import('../../move');
    const steps: string[] = [];
    await expect(sendMove('b', (step) => steps.push(step))).rejects.toThrow(moveTexts.noServer);
    await expect(receiveMove('ABCD2345')).rejects.toThrow(moveTexts.noServer);
    expect(steps).toEqual([]);
    expect(net.urls()).toEqual([]);
  });
});
