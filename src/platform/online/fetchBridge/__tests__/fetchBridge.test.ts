// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { fakeFetch, fakeShell, resetPage } from '../../../__tests__/pageFakes';

const api = 'https://api.quenvale.test';
const reply = (status: number, body = '', headers: [string, string][] = []) => ({ status, headers, body });

async function installed() {
  const { fetchBridge } = await import('../fetchBridge');
  fetchBridge();
  return fetchBridge;
}

beforeEach(resetPage);

describe('installing', () => {
  test('in a browser tab the fetch stays the browser’s own', async () => {
    const browser = fakeFetch();
    const own = window.fetch;
    await installed();
    expect(window.fetch).toBe(own);
    await fetch(`${api}/api/config`);
    expect(browser.urls()).toEqual([`${api}/api/config`]);
  });

  test('a second installation keeps the one wrapper', async () => {
    fakeFetch();
    fakeShell(() => reply(200));
    const install = await installed();
    const wrapper = window.fetch;
    install();
    expect(window.fetch).toBe(wrapper);
    expect((window as { __qnvlNet?: boolean }).__qnvlNet).toBe(true);
  });
});

describe('bridged requests', () => {
  test.each([
    ['plain http on the maker’s host', 'http://api.quenvale.test/api/config'],
    ['another host', 'https://other.test/api/config'],
    ['a page-relative path', '/api/config'],
    ['an address that does not parse', 'https://[bad'],
  ])('%s goes to the browser untouched', async (_case, url) => {
    const browser = fakeFetch(() => new Response('browser'));
    const shell = fakeShell();
    await installed();
    const init = { method: 'POST', body: 'x' };
    await fetch(url, init);
    expect(shell.calls).toEqual([]);
    expect(browser.calls).toEqual([{ url, init }]);
  });

  test.each([
    ['a POST Request with a JSON body', () => new Request(`${api}/api/me`, { method: 'POST', body: '{"d":"x"}' }), undefined, 'POST', '{"d":"x"}'],
    ['a GET Request', () => new Request(`${api}/api/config`), undefined, 'GET', null],
    ['a URL with lower-case post and a text body', () => new URL(`${api}/api/me`), { method: 'post', body: 'hi' }, 'POST', 'hi'],
    ['a text with a typed-array body', () => `${api}/api/me`, { method: 'PUT', body: new TextEncoder().encode('bytes') }, 'PUT', 'bytes'],
  ])('%s reaches api_fetch with its method and body', async (_case, input, init, method, body) => {
    fakeFetch();
    const shell = fakeShell(() => reply(200, 'ok'));
    await installed();
    const got = await fetch(input() as RequestInfo, init);
    expect(shell.calls).toHaveLength(1);
    expect(shell.calls[0].cmd).toBe('api_fetch');
    expect(shell.calls[0].args).toMatchObject({ method, body, version: '0.1.8+cfc729a.dirty.20260930-115819' });
    expect(await got.text()).toBe('ok');
  });

  test('headers arrive as lower-case pairs, the query and full address kept', async () => {
    fakeFetch();
    const shell = fakeShell(() => reply(200));
    await installed();
    await fetch(`${api}/api/config?d=1#x`, { headers: { 'X-B': '2', 'Content-Type': 'application/json' } });
    expect(shell.calls[0].args.url).toBe(`${api}/api/config?d=1#x`);
    expect(shell.calls[0].args.headers).toEqual([
      ['content-type', 'application/json'],
      ['x-b', '2'],
    ]);
  });

  test.each([
    [204, null],
    [304, null],
    [404, 'không có'],
    [500, 'lỗi'],
  ])('a %i reply is a response with its status and body', async (status, body) => {
    fakeFetch();
    fakeShell(() => reply(status, body ?? 'dropped', [['x-a', '1'], ['x-a', '2'], ['set-cookie', 'k=1']]));
    await installed();
    const got = await fetch(`${api}/api/bulletin/3`);
    expect(got.status).toBe(status);
    expect(got.ok).toBe(status < 300);
    expect(got.headers.get('x-a')).toBe('1, 2');
    expect(got.headers.get('set-cookie')).toBeNull();
    expect(await got.text()).toBe(body ?? '');
  });

  test('a refusal such as HEAD rejects with a TypeError of that text and leaves the bridge on', async () => {
    const browser = fakeFetch();
    const shell = fakeShell((_cmd, args) => {
      if (args.method === 'HEAD') throw 'method';
      return reply(200);
    });
    await installed();
    const failed = await fetch(`${api}/api/config`, { method: 'HEAD' }).catch((error: unknown) => error);
    expect(failed).toBeInstanceOf(TypeError);
    expect((failed as TypeError).message).toBe('method');
    await fetch(`${api}/api/config`);
    expect(shell.calls).toHaveLength(2);
    expect(browser.calls).toEqual([]);
  });

  test.each([
    'command api_fetch not found',
    'command api_fetch: missing argument version',
  ])('“%s” switches the bridge off: this and later requests go to the browser', async (refusal) => {
    const browser = fakeFetch(() => new Response('from browser'));
    const shell = fakeShell(() => {
      throw refusal;
    });
    await installed();
    expect(await (await fetch(`${api}/api/config`)).text()).toBe('from browser');
    await fetch(`${api}/api/me`);
    expect(shell.calls).toHaveLength(1);
    expect(browser.urls()).toEqual([`${api}/api/config`, `${api}/api/me`]);
  });

  test('a caller’s abort does not end a bridged request: the late answer still arrives', async () => {
    vi.useFakeTimers();
    fakeFetch();
    fakeShell(() => new Promise((resolve) => setTimeout(() => resolve(reply(200, '{"at":1}')), 10_000)));
    await installed();
    const abort = new AbortController();
    setTimeout(() => abort.abort(), 8000);
    const pending = fetch(`${api}/api/config`, { signal: abort.signal });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(await (await pending).text()).toBe('{"at":1}');
  });
});
