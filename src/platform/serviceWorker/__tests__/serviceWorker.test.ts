import { beforeEach, describe, expect, test } from 'vitest';
import { installWorker } from '../serviceWorker';
import { fakeScope, origin, request, type FakeScope } from './fakeScope';

const buildA = '0.1.8+aaa.dirty.20261001-000000';
const precache = ['/', '/assets/index-A.js', '/icons/icon-192.png'];
let sw: FakeScope;

const ok = (body: string) => new Response(body, { status: 200 });
const offline = () => {
  throw new TypeError('Failed to fetch');
};

function worker(build = buildA, base = '/'): FakeScope {
  const fake = fakeScope(base);
  installWorker(fake.scope, { buildId: build, precache });
  return fake;
}

const fetchPath = async (fake: FakeScope, path: string, navigate = false) =>
  fake.dispatch('fetch', { request: request(path, { navigate }) });
const bodyOf = async (result: { response?: Response }) => result.response?.text();

beforeEach(() => {
  sw = worker();
  sw.answer = (url) => ok(`net ${new URL(url).pathname}`);
});

describe('install and activate', () => {
  test('install stores every precached path past the HTTP cache, in the build’s own cache', async () => {
    expect((await sw.dispatch('install')).failed).toBeUndefined();
    expect(sw.requests).toEqual(precache.map((path) => ({ url: origin + path, cache: 'reload' })));
    expect([...sw.caches.keys()]).toEqual([`qnvl-${buildA}`]);
    expect(sw.skipped).toBe(0);
  });

  test('an install that cannot fetch every file fails as a whole', async () => {
    sw.answer = (url) => (url.endsWith('.png') ? new Response('', { status: 500 }) : ok('x'));
    expect((await sw.dispatch('install')).failed).toBeInstanceOf(TypeError);
  });

  test('activation drops the caches of other builds, keeps the mailbox and claims the pages', async () => {
    await sw.dispatch('install');
    await (await sw.scope.caches.open('qnvl-0.1.8+old.dirty.20260901-000000')).put('/', ok('old'));
    await (await sw.scope.caches.open('mailbox-qnvl')).put('/__check', ok('1'));
    await sw.dispatch('activate');
    expect([...sw.caches.keys()].sort()).toEqual(['mailbox-qnvl', `qnvl-${buildA}`]);
    expect(sw.claimed).toBe(1);
  });

  test('only the message "skip-waiting" makes the waiting worker take over', async () => {
    await sw.dispatch('message', { data: 'skip' });
    await sw.dispatch('message', { data: { type: 'skip-waiting' } });
    expect(sw.skipped).toBe(0);
    await sw.dispatch('message', { data: 'skip-waiting' });
    expect(sw.skipped).toBe(1);
  });
});

describe('requests', () => {
  test('"/version.json" and "/sw.js" always come from the network, never from a cache, even offline', async () => {
    await sw.dispatch('install');
    await (await sw.scope.caches.open(`qnvl-${buildA}`)).put(`${origin}/version.json`, ok('stale'));
    expect(await bodyOf(await fetchPath(sw, '/version.json'))).toBe('net /version.json');
    expect(sw.requests.at(-1)!.cache).toBe('no-store');
    sw.answer = offline;
    expect((await fetchPath(sw, '/version.json')).failed).toBeInstanceOf(TypeError);
    expect((await fetchPath(sw, '/sw.js')).failed).toBeInstanceOf(TypeError);
  });

  test('offline after one visit the game page and every precached file come from the cache', async () => {
    await sw.dispatch('install');
    sw.answer = (url) => ok(`online ${new URL(url).pathname}`);
    expect(await bodyOf(await fetchPath(sw, '/', true))).toBe('online /');
    sw.answer = offline;
    expect(await bodyOf(await fetchPath(sw, '/', true))).toBe('online /');
    expect(await bodyOf(await fetchPath(sw, '/index.html', true))).toBe('online /');
    expect(await bodyOf(await fetchPath(sw, '/assets/index-A.js'))).toBe('net /assets/index-A.js');
    expect((await fetchPath(sw, '/assets/never-seen.js')).failed).toBeInstanceOf(TypeError);
  });

  test.each([404, 500, 503])('a game page answered %i is passed on but never replaces the offline game', async (status) => {
    await sw.dispatch('install');
    sw.answer = () => new Response('broken', { status });
    expect((await fetchPath(sw, '/', true)).response!.status).toBe(status);
    sw.answer = offline;
    expect(await bodyOf(await fetchPath(sw, '/', true))).toBe('net /');
  });

  test('a visit to "/about.html" online does not change the offline game page', async () => {
    await sw.dispatch('install');
    sw.answer = () => ok('about page');
    await fetchPath(sw, '/about.html', true);
    sw.answer = offline;
    expect(await bodyOf(await fetchPath(sw, '/', true))).toBe('net /');
    expect(await bodyOf(await fetchPath(sw, '/about.html', true))).toBe('net /');
  });

  test('assets fetched later are kept, other files are not, and other origins and methods pass by', async () => {
    await bodyOf(await fetchPath(sw, '/assets/later-B.js'));
    await bodyOf(await fetchPath(sw, '/gate/figure.png'));
    sw.answer = offline;
    expect(await bodyOf(await fetchPath(sw, '/assets/later-B.js'))).toBe('net /assets/later-B.js');
    expect((await fetchPath(sw, '/gate/figure.png')).failed).toBeInstanceOf(TypeError);
    expect((await sw.dispatch('fetch', { request: request('/x', { at: 'https://api.quenvale.test' }) })).answered).toBe(false);
    expect((await sw.dispatch('fetch', { request: request('/x', { method: 'POST' }) })).answered).toBe(false);
  });

  test('under a folder scope the game page is the folder', async () => {
    const play = worker(buildA, '/play/');
    play.answer = (url) => ok(`net ${new URL(url).pathname}`);
    await fetchPath(play, '/play/', true);
    play.answer = offline;
    expect(await bodyOf(await fetchPath(play, '/play/index.html', true))).toBe('net /play/');
  });
});

describe('pushes and taps', () => {
  const push = (text: string | null) => sw.dispatch('push', { data: text === null ? null : { text: () => text } });

  test('a push that is not JSON is shown with the default title and the text as body, and tells every window', async () => {
    const page = sw.window();
    await push('Có quà nè');
    expect(sw.shown).toEqual([
      {
        title: 'Quenvale',
        options: {
          body: 'Có quà nè',
          icon: '/icons/icon-192.png',
          badge: '/icons/icon-192.png',
          tag: 'qnvl-push',
          renotify: false,
          lang: 'vi',
          data: { url: '/', kind: 'ping', bulletin: null },
        },
      },
    ]);
    expect(page.messages).toEqual([{ type: 'qnvl-check' }]);
    const mark = await (await sw.scope.caches.open('mailbox-qnvl')).match(`${origin}/__check`);
    expect(Number(await mark!.text())).toBeGreaterThan(0);
  });

  test('a JSON push carries its own title, tag and data; a failing mailbox still shows it', async () => {
    sw.scope.caches.open = () => Promise.reject(new Error('no caches'));
    await push(JSON.stringify({ title: 'Bản tin', body: 'Cúp nước', tag: 'tin-7', url: '/?a=1', kind: 'bulletin', bulletin: 7 }));
    expect(sw.shown[0]).toMatchObject({ title: 'Bản tin', options: { tag: 'tin-7', data: { url: '/?a=1', kind: 'bulletin', bulletin: 7 } } });
  });

  test('tapping a bulletin with no game window open opens its address with ?tin= and leaves the mailbox entry', async () => {
    let closed = 0;
    const notification = { data: { url: '/', kind: 'bulletin', bulletin: 7 }, close: () => closed++ };
    await sw.dispatch('notificationclick', { notification });
    expect(closed).toBe(1);
    expect(sw.opened).toEqual([`${origin}/?tin=7`]);
    const entry = await (await sw.scope.caches.open('mailbox-qnvl')).match(`${origin}/__mailbox`);
    expect(JSON.parse(await entry!.text())).toMatchObject({ bulletin: 7 });
    expect(entry!.headers.get('content-type')).toBe('application/json');
  });

  test('tapping with a game window open tells it and brings it forward', async () => {
    const page = sw.window();
    await sw.dispatch('notificationclick', { notification: { data: { kind: 'ping' }, close: () => {} } });
    expect(page.messages).toEqual([{ type: 'qnvl-open', kind: 'ping', bulletin: null }]);
    expect(page.focused).toBe(1);
    expect(sw.opened).toEqual([]);
  });
});
