// Where web push works: a browser (not the shell) with service workers, the
// Push and Notification interfaces, and a build that carries the push
// sender's key.

import { fromBase64 } from '../bytes';
import { inNativeShell } from '../shell';
import { vapidKey } from '../site';

/** The application-server key as the 65 bytes of its P-256 point. */
export function vapidKeyBytes(key = vapidKey): Uint8Array {
  const base64 = key.replace(/-/g, '+').replace(/_/g, '/');
  return fromBase64(base64 + '='.repeat((4 - (base64.length % 4)) % 4));
}

/** True in a browser whose push service the game can use. */
export function pushSupported(): boolean {
  const scope = globalThis as { PushManager?: unknown; Notification?: unknown };
  return !inNativeShell() && !!globalThis.navigator?.serviceWorker && !!scope.PushManager && !!scope.Notification && vapidKey !== '';
}

/** The browser's notification permission ("default" where there is no Notification interface). */
export const browserPermission = (): NotificationPermission =>
  (globalThis as { Notification?: { permission: NotificationPermission } }).Notification?.permission ?? 'default';

/** The page's service-worker registration for the site root, or null. */
export async function rootRegistration(): Promise<ServiceWorkerRegistration | null> {
  try {
    return (await globalThis.navigator?.serviceWorker?.getRegistration('/')) ?? null;
  } catch {
    return null;
  }
}
