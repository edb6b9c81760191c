// The notification state the server hears and the push state the panel and
// the pause menu show.

import { osName } from '../device';
import { localNotifyOn, notifyPermitted } from '../localNotify';
import { fetchRemoteConfig, notifSentKey, notifStateKey } from '../online';
import { readText, writeText } from '../pageStorage';
import { inNativeShell } from '../shell';
import { nativePermission } from './nativePermission';
import { browserPermission, pushSupported, rootRegistration } from './pushSupport';
import { nativeDeniedKey } from './storageKeys';

export type NotifState = 'granted' | 'denied' | 'default' | 'unsupported';
export type PushState = 'on' | 'off' | 'denied' | 'install' | 'unsupported';

export function notifState(): NotifState {
  if (inNativeShell()) {
    if (nativePermission.granted === true) return 'granted';
    return readText(nativeDeniedKey) === '1' ? 'denied' : 'default';
  }
  return pushSupported() ? browserPermission() : 'unsupported';
}

/** Stores the state and, when the server has not heard it yet, refetches the configuration, whose hello carries it. */
export function reportNotifState(): void {
  const state = notifState();
  writeText(notifStateKey, state);
  if (state !== readText(notifSentKey)) void fetchRemoteConfig(true);
}

async function hasSubscription(): Promise<boolean> {
  try {
    return !!(await (await rootRegistration())?.pushManager.getSubscription());
  } catch {
    return false;
  }
}

export async function pushState(): Promise<PushState> {
  if (inNativeShell()) {
    const granted = await notifyPermitted();
    nativePermission.granted = granted;
    if (granted) return localNotifyOn() ? 'on' : 'off';
    return readText(nativeDeniedKey) === '1' ? 'denied' : 'off';
  }
  if (!pushSupported()) return osName() === 'ios' ? 'install' : 'unsupported';
  const permission = browserPermission();
  if (permission === 'denied') return 'denied';
  return permission === 'granted' && (await hasSubscription()) ? 'on' : 'off';
}
