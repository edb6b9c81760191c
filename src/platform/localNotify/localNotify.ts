// Local notifications: inside the shell through its notification plugin (the
// shell schedules them), in a browser through the service worker or the
// Notification interface, with timers held for the page's life.

import { readText, writeText } from '../pageStorage';
import { inNativeShell } from '../shell';
import { notifyIds } from './notifyIds';
import { notificationCommand } from './shellNotifier';
import { notifyKey } from './storageKeys';

const iconPath = '/icons/icon-192.png';
const browserTimers = new Map<number, ReturnType<typeof setTimeout>>();

const tagOf = (id: number): string => `qnvl-${id}`;

type NotificationApi = typeof Notification;
const notificationApi = (): NotificationApi | null =>
  (globalThis as { Notification?: NotificationApi }).Notification ?? null;

/** True when the player switched local notifications on. */
export const localNotifyOn = (): boolean => readText(notifyKey) === 'on';

/** Stores the switch; switching off cancels every notification of the game. */
export function setLocalNotify(on: boolean): void {
  writeText(notifyKey, on ? 'on' : 'off');
  if (!on) for (const id of Object.values(notifyIds)) void cancelNotify(id);
}

/** Whether notifications may be shown: the shell plugin's answer, or the browser's permission. */
export async function notifyPermitted(): Promise<boolean> {
  if (inNativeShell()) {
    try {
      return (await notificationCommand('is_permission_granted')) === true;
    } catch {
      return false;
    }
  }
  return notificationApi()?.permission === 'granted';
}

/** Switches local notifications on, then asks for the permission where it is not granted yet. */
export async function askNotifyPermission(): Promise<boolean> {
  setLocalNotify(true);
  try {
    if (inNativeShell()) {
      if ((await notificationCommand('is_permission_granted')) === true) return true;
      return (await notificationCommand('request_permission')) === 'granted';
    }
    const api = notificationApi();
    if (!api) return false;
    if (api.permission === 'granted') return true;
    if (api.permission === 'denied') return false;
    return (await api.requestPermission()) === 'granted';
  } catch {
    return false;
  }
}

const workerRegistration = async (): Promise<ServiceWorkerRegistration | null> =>
  (await globalThis.navigator?.serviceWorker?.getRegistration?.()) ?? null;

async function showInBrowser(id: number, title: string, body: string): Promise<void> {
  const options: NotificationOptions = { body, icon: iconPath, badge: iconPath, tag: tagOf(id), lang: 'vi' };
  const registration = await workerRegistration();
  if (registration) await registration.showNotification(title, options);
  else {
    const api = notificationApi();
    if (api) new api(title, options);
  }
}

const mayShow = async (): Promise<boolean> => localNotifyOn() && (await notifyPermitted());

/** Shows a notification now, when local notifications are on and permitted. */
export async function notifyNow(id: number, title: string, body: string): Promise<void> {
  if (!(await mayShow())) return;
  try {
    if (inNativeShell()) await notificationCommand('notify', { id, title, body });
    else await showInBrowser(id, title, body);
  } catch {
    // A notification that cannot be shown is simply not shown.
  }
}

/** Schedules a notification `at` milliseconds from now (or at a date), replacing one of the same id. */
export async function notifyAt(id: number, title: string, body: string, at: number | Date): Promise<void> {
  if (!(await mayShow())) return;
  const when = typeof at === 'number' ? Date.now() + at : at.getTime();
  await cancelNotify(id);
  try {
    if (inNativeShell()) {
      await notificationCommand('notify', { id, title, body, at: when });
      return;
    }
    const timer = setTimeout(() => {
      browserTimers.delete(id);
      showInBrowser(id, title, body).catch(() => {});
    }, Math.max(0, when - Date.now()));
    browserTimers.set(id, timer);
  } catch {
    // As above: nothing is scheduled.
  }
}

/** Cancels a scheduled notification and removes a shown one. */
export async function cancelNotify(id: number): Promise<void> {
  const timer = browserTimers.get(id);
  if (timer !== undefined) clearTimeout(timer);
  browserTimers.delete(id);
  try {
    if (inNativeShell()) {
      await notificationCommand('cancel', { ids: [id] });
      await notificationCommand('remove_active', { ids: [id] });
      return;
    }
    const registration = await workerRegistration();
    for (const shown of (await registration?.getNotifications({ tag: tagOf(id) })) ?? []) shown.close();
  } catch {
    // Nothing left to cancel.
  }
}
