// A service-worker scope in Node: caches in memory, a scripted network,
// window clients that record their messages, and events dispatched to the
// worker's handlers the way a browser does.

import type { WindowClient, WorkerScope } from '../workerTypes';

export const origin = 'https://play.quenvale.test';

class MemoryCache {
  readonly entries = new Map<string, Response>();
  constructor(private readonly network: (request: Request) => Promise<Response>) {}
  private key(request: RequestInfo | URL): string {
    return typeof request === 'string' ? new URL(request, origin).href : request instanceof URL ? request.href : request.url;
  }
  async match(request: RequestInfo | URL): Promise<Response | undefined> {
    return this.entries.get(this.key(request))?.clone();
  }
  async put(request: RequestInfo | URL, response: Response): Promise<void> {
    this.entries.set(this.key(request), response);
  }
  async addAll(requests: Request[]): Promise<void> {
    const responses = await Promise.all(requests.map((request) => this.network(request)));
    if (responses.some((response) => !response.ok)) throw new TypeError('addAll: a request failed');
    requests.forEach((request, i) => this.entries.set(request.url, responses[i]));
  }
  async delete(request: RequestInfo | URL): Promise<boolean> {
    return this.entries.delete(this.key(request));
  }
}

export interface FakeWindow extends WindowClient {
  messages: unknown[];
  focused: number;
}

export interface FakeScope {
  scope: WorkerScope;
  caches: Map<string, MemoryCache>;
  /** Every request the network saw, with its cache mode. */
  requests: Array<{ url: string; cache: string }>;
  /** What the network answers; throw for no network. */
  answer: (url: string) => Response;
  windows: FakeWindow[];
  opened: string[];
  shown: Array<{ title: string; options: NotificationOptions & { data?: unknown } }>;
  skipped: number;
  claimed: number;
  /** Runs the handlers of an event and waits for what they handed to waitUntil and respondWith. */
  dispatch(type: string, fields?: Record<string, unknown>): Promise<{ response?: Response; failed?: unknown; answered: boolean }>;
  window(): FakeWindow;
}

export function fakeScope(base = '/'): FakeScope {
  const listeners = new Map<string, Array<(event: unknown) => void>>();
  const fake: FakeScope = {
    caches: new Map(),
    requests: [],
    answer: () => new Response('', { status: 404 }),
    windows: [],
    opened: [],
    shown: [],
    skipped: 0,
    claimed: 0,
    scope: null as unknown as WorkerScope,
    async dispatch(type, fields = {}) {
      const waits: Promise<unknown>[] = [];
      let responded: Promise<Response> | null = null;
      const event = Object.assign(new Event(type), fields, {
        waitUntil: (work: Promise<unknown>) => waits.push(work),
        respondWith: (response: Promise<Response> | Response) => (responded = Promise.resolve(response)),
      });
      for (const listener of listeners.get(type) ?? []) listener(event);
      let failed: unknown;
      await Promise.all(waits).catch((error: unknown) => (failed = error));
      if (responded === null) return { answered: false, failed };
      try {
        return { response: await responded, answered: true, failed };
      } catch (error) {
        return { answered: true, failed: error };
      }
    },
    window() {
      const client: FakeWindow = { messages: [], focused: 0, postMessage: (m) => client.messages.push(m), focus: async () => client.focused++ };
      fake.windows.push(client);
      return client;
    },
  };
  const network = async (request: Request) => {
    fake.requests.push({ url: request.url, cache: request.cache });
    return fake.answer(request.url);
  };
  const storage = {
    async open(name: string) {
      if (!fake.caches.has(name)) fake.caches.set(name, new MemoryCache(network));
      return fake.caches.get(name)!;
    },
    async keys() {
      return [...fake.caches.keys()];
    },
    async delete(name: string) {
      return fake.caches.delete(name);
    },
    async has(name: string) {
      return fake.caches.has(name);
    },
    async match(request: RequestInfo) {
      for (const cache of fake.caches.values()) {
        const hit = await cache.match(request);
        if (hit) return hit;
      }
      return undefined;
    },
  } as unknown as CacheStorage;
  fake.scope = {
    location: { origin },
    registration: {
      scope: origin + base,
      showNotification: async (title, options) => void fake.shown.push({ title, options }),
    },
    caches: storage,
    clients: {
      matchAll: async () => fake.windows,
      openWindow: async (url: string) => fake.opened.push(url),
      claim: async () => void fake.claimed++,
    },
    fetch: (input: RequestInfo, init?: RequestInit) => {
      const request = new Request(typeof input === 'string' ? new URL(input, origin) : input, init);
      fake.requests.push({ url: request.url, cache: init?.cache ?? request.cache });
      return Promise.resolve().then(() => fake.answer(request.url));
    },
    skipWaiting: async () => void fake.skipped++,
    addEventListener: (type: string, listener: (event: unknown) => void) => {
      listeners.set(type, [...(listeners.get(type) ?? []), listener]);
    },
  } as WorkerScope;
  return fake;
}

/** A GET of a site path; `navigate` makes it a page navigation. */
export function request(path: string, { navigate = false, method = 'GET', at = origin } = {}): Request {
  const made = new Request(new URL(path, at), { method });
  if (navigate) Object.defineProperty(made, 'mode', { value: 'navigate' });
  return made;
}
