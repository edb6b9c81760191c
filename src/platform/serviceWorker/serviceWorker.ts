// The web edition's service worker: one cache per build, filled when the
// worker installs and kept until a newer build activates; the game page and
// the files that tell builds apart come from the network first; web pushes
// are shown and leave a mark in the mailbox cache for the page.

import type { WorkerFetchEvent, WorkerNotificationEvent, WorkerPushEvent, WorkerScope } from './workerTypes';

export interface WorkerBuild {
  buildId: string;
  /** The paths stored at install: "/" and every file of the build but the few that must never be cached. */
  precache: readonly string[];
}

export const mailboxCache = 'mailbox-qnvl';
const buildCachePrefix = 'qnvl-';
const defaultTitle = 'Quenvale';
const defaultTag = 'qnvl-push';
const defaultKind = 'ping';

interface PushPayload {
  title?: unknown;
  body?: unknown;
  tag?: unknown;
  url?: unknown;
  kind?: unknown;
  bulletin?: unknown;
}

interface ClickData {
  url?: string;
  kind?: string;
  bulletin?: unknown;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function payloadOf(event: WorkerPushEvent): PushPayload {
  if (!event.data) return {};
  const raw = event.data.text();
  try {
    const parsed: unknown = JSON.parse(raw);
    return parsed && typeof parsed === 'object' ? (parsed as PushPayload) : { body: raw };
  } catch {
    return { body: raw };
  }
}

export function installWorker(scope: WorkerScope, build: WorkerBuild): void {
  const cacheName = buildCachePrefix + build.buildId;
  const base = new URL(scope.registration.scope).pathname;
  const gamePages = new Set([base, `${base}index.html`]);
  const networkOnly = new Set([`${base}version.json`, `${base}sw.js`]);

  /** A site path as the absolute address the caches key it by. */
  const at = (path: string): string => new URL(path, scope.location.origin).href;
  const windows = () => scope.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const mailbox = (key: string, body: string, type?: string) =>
    scope.caches.open(mailboxCache).then((cache) => cache.put(at(base + key), new Response(body, type ? { headers: { 'content-type': type } } : {})));

  scope.addEventListener('install', (event) => {
    event.waitUntil(
      scope.caches
        .open(cacheName)
        .then((cache) => cache.addAll(build.precache.map((path) => new Request(at(path), { cache: 'reload' })))),
    );
  });

  scope.addEventListener('activate', (event) => {
    event.waitUntil(
      scope.caches
        .keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(buildCachePrefix) && name !== cacheName).map((name) => scope.caches.delete(name))))
        .then(() => scope.clients.claim()),
    );
  });

  scope.addEventListener('message', (event) => {
    if (event.data === 'skip-waiting') void scope.skipWaiting();
  });

  scope.addEventListener('push', (event) => {
    const payload = payloadOf(event);
    const icon = `${base}icons/icon-192.png`;
    const marked = mailbox('__check', String(Date.now()))
      .then(windows)
      .then((list) => list.forEach((client) => client.postMessage({ type: 'qnvl-check' })))
      .catch(() => {});
    const shown = scope.registration.showNotification(text(payload.title) || defaultTitle, {
      body: text(payload.body),
      icon,
      badge: icon,
      tag: text(payload.tag) || defaultTag,
      renotify: false,
      lang: 'vi',
      data: { url: text(payload.url) || base, kind: text(payload.kind) || defaultKind, bulletin: payload.bulletin ?? null },
    });
    event.waitUntil(Promise.all([marked, shown]));
  });

  scope.addEventListener('notificationclick', (event: WorkerNotificationEvent) => {
    event.notification.close();
    const data = (event.notification.data ?? {}) as ClickData;
    const bulletin = data.bulletin ?? null;
    const target = new URL(data.url || base, scope.location.origin);
    if (bulletin !== null) target.searchParams.set('tin', String(bulletin));
    const marked = bulletin === null ? Promise.resolve() : mailbox('__mailbox', JSON.stringify({ bulletin, at: Date.now() }), 'application/json');
    event.waitUntil(
      marked
        .catch(() => {})
        .then(windows)
        .then(async (list) => {
          const open = list.find((client) => typeof client.focus === 'function');
          if (!open) return scope.clients.openWindow(target.href);
          open.postMessage({ type: 'qnvl-open', kind: data.kind ?? defaultKind, bulletin });
          return open.focus!();
        }),
    );
  });

  async function page(request: Request, path: string): Promise<Response> {
    const cache = await scope.caches.open(cacheName);
    const game = gamePages.has(path);
    try {
      const response = await scope.fetch(request, { cache: 'no-store' });
      // Only a good copy may become the offline game: an error page would replace it.
      if (game && response.ok) await cache.put(at(base), response.clone());
      return response;
    } catch (error) {
      const kept = (await cache.match(game ? at(base) : request)) ?? (await scope.caches.match(at(base)));
      if (kept) return kept;
      throw error;
    }
  }

  async function file(request: Request, path: string): Promise<Response> {
    const cache = await scope.caches.open(cacheName);
    const kept = await cache.match(request);
    if (kept) return kept;
    const response = await scope.fetch(request);
    if (response.ok && path.startsWith(`${base}assets/`)) await cache.put(request, response.clone());
    return response;
  }

  scope.addEventListener('fetch', (event: WorkerFetchEvent) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== scope.location.origin) return;
    if (networkOnly.has(url.pathname)) event.respondWith(scope.fetch(request, { cache: 'no-store' }));
    else if (request.mode === 'navigate') event.respondWith(page(request, url.pathname));
    else event.respondWith(file(request, url.pathname));
  });
}
