// Keeps a browser push subscription made with the maker's key and registered
// with the server: registered again when its endpoint or the device id
// changed, or after 7 days.

import { deviceId, platformWord } from '../device';
import { readJson, writeJson } from '../pageStorage';
import { postPush } from './pushApi';
import { browserPermission, pushSupported, rootRegistration, vapidKeyBytes } from './pushSupport';
import { pushSyncKey } from './storageKeys';

export const resyncAfterMs = 7 * 24 * 3_600_000;
/** How long the registration may take to become active. */
const readyLimitMs = 10_000;

interface PushSync {
  endpoint?: unknown;
  at?: unknown;
  device?: unknown;
}

function sameBytes(a: ArrayBuffer | null | undefined, b: Uint8Array): boolean {
  if (!a || a.byteLength !== b.length) return false;
  const bytes = new Uint8Array(a);
  return bytes.every((byte, i) => byte === b[i]);
}

async function readyRegistration(): Promise<ServiceWorkerRegistration | null> {
  const registration = await rootRegistration();
  if (!registration) return null;
  const ready = navigator.serviceWorker.ready.then(() => registration);
  return Promise.race([ready, new Promise<null>((resolve) => setTimeout(() => resolve(null), readyLimitMs))]);
}

async function currentSubscription(registration: ServiceWorkerRegistration, key: Uint8Array): Promise<PushSubscription> {
  let subscription = await registration.pushManager.getSubscription();
  if (subscription && !sameBytes(subscription.options.applicationServerKey, key)) {
    await subscription.unsubscribe();
    subscription = null;
  }
  return subscription ?? registration.pushManager.subscribe({ userVisibleOnly: true, applicationServerKey: key as BufferSource });
}

/** Ensures the subscription and its registration at the server; true on success. */
export async function syncPush(force = false): Promise<boolean> {
  if (!pushSupported() || browserPermission() !== 'granted') return false;
  try {
    const registration = await readyRegistration();
    if (!registration) return false;
    const subscription = await currentSubscription(registration, vapidKeyBytes());
    const device = deviceId();
    const stored = (readJson(pushSyncKey) ?? {}) as PushSync;
    const fresh = Date.now() - Number(stored.at) < resyncAfterMs;
    if (!force && stored.endpoint === subscription.endpoint && stored.device === device && fresh) return true;
    const keys = subscription.toJSON().keys ?? {};
    const response = await postPush('sub', {
      d: device,
      endpoint: subscription.endpoint,
      p256dh: keys.p256dh,
      auth: keys.auth,
      plat: platformWord(),
      home: location.hostname,
    });
    if (!response.ok) return false;
    writeJson(pushSyncKey, { endpoint: subscription.endpoint, at: Date.now(), device });
    return true;
  } catch {
    return false;
  }
}
