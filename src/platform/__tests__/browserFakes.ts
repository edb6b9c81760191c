// Stand-ins for the browser's notification, push and service-worker
// interfaces, recording what the page asks of them.

import { vi } from 'vitest';

export interface FakeSubscription {
  endpoint: string;
  options: { applicationServerKey: ArrayBuffer | null };
  unsubscribed: boolean;
  unsubscribe(): Promise<boolean>;
  toJSON(): { endpoint: string; keys: { p256dh: string; auth: string } };
}

export function fakeSubscription(endpoint: string, key: Uint8Array | null): FakeSubscription {
  const subscription: FakeSubscription = {
    endpoint,
    options: { applicationServerKey: key ? (key.slice().buffer as ArrayBuffer) : null },
    unsubscribed: false,
    async unsubscribe() {
      subscription.unsubscribed = true;
      browser.subscription = null;
      return true;
    },
    toJSON: () => ({ endpoint, keys: { p256dh: 'p256dh-key', auth: 'auth-key' } }),
  };
  return subscription;
}

export interface ShownNotification {
  title: string;
  options: NotificationOptions;
  closed: boolean;
  close(): void;
}

export interface FakeBrowser {
  permission: NotificationPermission;
  /** What a permission request answers. */
  grant: NotificationPermission;
  subscription: FakeSubscription | null;
  shown: ShownNotification[];
  subscribedWith: Uint8Array[];
  registration: ServiceWorkerRegistration | null;
}

const browser: FakeBrowser = {
  permission: 'default',
  grant: 'granted',
  subscription: null,
  shown: [],
  subscribedWith: [],
  registration: null,
};

/** A browser with service workers, push and notifications, a registration for "/", and permission `permission`. */
export function fakePushBrowser(permission: NotificationPermission = 'default'): FakeBrowser {
  Object.assign(browser, { permission, grant: 'granted', subscription: null, shown: [], subscribedWith: [] });
  const show = (title: string, options: NotificationOptions = {}) => {
    const shown: ShownNotification = { title, options, closed: false, close: () => (shown.closed = true) };
    browser.shown.push(shown);
  };
  const registration = {
    pushManager: {
      getSubscription: async () => browser.subscription,
      subscribe: async (options: { applicationServerKey: Uint8Array }) => {
        browser.subscribedWith.push(options.applicationServerKey);
        browser.subscription = fakeSubscription(`https://push.test/new-${browser.subscribedWith.length}`, options.applicationServerKey);
        return browser.subscription;
      },
    },
    showNotification: async (title: string, options?: NotificationOptions) => show(title, options),
    getNotifications: async ({ tag }: { tag?: string } = {}) => browser.shown.filter((n) => !n.closed && (!tag || n.options.tag === tag)),
    update: vi.fn(async () => {}),
    unregister: vi.fn(async () => true),
  } as unknown as ServiceWorkerRegistration;
  browser.registration = registration;
  const container = Object.assign(new EventTarget(), {
    getRegistration: async () => browser.registration,
    getRegistrations: async () => (browser.registration ? [browser.registration] : []),
    ready: Promise.resolve(registration),
    register: vi.fn(async () => registration),
  });
  Object.defineProperty(navigator, 'serviceWorker', { value: container, configurable: true });
  class FakeNotification {
    static get permission() {
      return browser.permission;
    }
    static async requestPermission() {
      browser.permission = browser.grant;
      return browser.permission;
    }
    constructor(title: string, options?: NotificationOptions) {
      show(title, options);
    }
  }
  vi.stubGlobal('Notification', FakeNotification);
  vi.stubGlobal('PushManager', class {});
  return browser;
}

/** Takes the browser's push and service-worker interfaces away again. */
export function dropPushBrowser(): void {
  delete (navigator as { serviceWorker?: unknown }).serviceWorker;
  Object.defineProperty(navigator, 'serviceWorker', { value: undefined, configurable: true });
}

/** Sets what document.visibilityState says and tells the page. */
export function setVisibility(state: 'visible' | 'hidden'): void {
  Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}
