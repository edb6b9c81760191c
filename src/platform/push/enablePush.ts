// Switching notifications on, checking them again, and off.

import { deviceId } from '../device';
import { askNotifyPermission, notifyPermitted, setLocalNotify } from '../localNotify';
import { dropKey, readText, writeText } from '../pageStorage';
import { inNativeShell } from '../shell';
import { mobileBridge } from '../updates';
import { nativePermission } from './nativePermission';
import { unregisterAtServer } from './pushApi';
import { reportNotifState, type NotifState } from './pushState';
import { browserPermission, pushSupported, rootRegistration } from './pushSupport';
import { nativeDeniedKey, pushSyncKey } from './storageKeys';
import { syncPush } from './syncPush';

/** Remembers the shell's answer; a granted one also tells a mobile shell its inbox id. */
export function noteNativeAnswer(granted: boolean): void {
  nativePermission.granted = granted;
  if (!granted) return;
  dropKey(nativeDeniedKey);
  try {
    void mobileBridge()?.inbox?.(deviceId());
  } catch {
    // A mobile shell without an inbox simply gets no pushes of its own.
  }
}

/** Asks for the permission and sets everything up. */
export async function enablePush(): Promise<NotifState> {
  if (inNativeShell()) {
    const granted = await askNotifyPermission();
    noteNativeAnswer(granted);
    if (!granted) writeText(nativeDeniedKey, '1');
    reportNotifState();
    return granted ? 'granted' : 'denied';
  }
  if (!pushSupported()) return 'unsupported';
  let permission = browserPermission();
  if (permission === 'default') {
    try {
      permission = await Notification.requestPermission();
    } catch {
      // The current value stands.
    }
  }
  if (permission === 'granted') {
    setLocalNotify(true);
    await syncPush(true);
  }
  reportNotifState();
  return permission;
}

/** After the player says the permission is back: true when it is. */
export async function recheckPush(): Promise<boolean> {
  const ok = inNativeShell() ? await notifyPermitted() : pushSupported() && browserPermission() === 'granted';
  if (ok) {
    setLocalNotify(true);
    if (inNativeShell()) noteNativeAnswer(true);
    else await syncPush(true);
  }
  reportNotifState();
  return ok;
}

/** Drops the server's registration and the stored record of it. */
export async function forgetAtServer(): Promise<void> {
  try {
    await unregisterAtServer();
    dropKey(pushSyncKey);
  } catch {
    // Retried at the next return to the page.
  }
}

/** Switches notifications off: inside the shell only the local ones. */
export async function switchOffPush(): Promise<void> {
  if (!inNativeShell()) {
    try {
      await (await (await rootRegistration())?.pushManager.getSubscription())?.unsubscribe();
    } catch {
      // The server's registration goes anyway.
    }
    await forgetAtServer();
  }
  setLocalNotify(false);
}

/** Whether the server still holds a registration this device made. */
export const registeredHere = (): boolean => readText(pushSyncKey) !== null;
