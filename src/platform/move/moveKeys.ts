// Which browser-storage keys a move carries, and which of them belong to the
// device rather than to the game.

import { formerHost } from '../site';
import { saveKey } from '../store';
import { beforeMoveLsKey, beforeMoveSaveKey } from './storageKeys';

const gamePrefix = 'quenvale/';
const neverCarried = /^(instance|debug-|store\/|relocation|notif-|push-|native-notify|notify(\W|$))/;
const deviceBound = /^(device|uid|uid-name|dev-state|bug-sent|native-|remote|hello-at|model|notif|push|relocation)/;

const rest = (key: string): string | null => (key.startsWith(gamePrefix) ? key.slice(gamePrefix.length) : null);

/** A game key a move carries. */
export function isCarried(key: string): boolean {
  const name = rest(key);
  return name !== null && !neverCarried.test(name);
}

/** A game key a move never carries (the move's own marks, the store's, the notification settings). */
export function isNeverCarried(key: string): boolean {
  const name = rest(key);
  return name !== null && neverCarried.test(name);
}

/** A key of the device's identity, written on a receiver only when the same player moves off the former host. */
export function isDeviceBound(key: string): boolean {
  const name = rest(key);
  return name !== null && deviceBound.test(name);
}

/** The marks of an earlier move on this device, which a move keeps to itself. */
export const isBeforeMoveKey = (key: string): boolean => key === beforeMoveSaveKey || key === beforeMoveLsKey;

export const isMainSave = (key: string): boolean => key === saveKey;

/** The former web host or one of its subdomains. */
export function onFormerHost(host: string | null | undefined): boolean {
  if (!formerHost || !host) return false;
  return host === formerHost || host.endsWith(`.${formerHost}`);
}

/** Identity keys travel when the package has no home or comes from the former host: the same player moving. */
export const sameHome = (home: string | null | undefined): boolean => !home || onFormerHost(home);
