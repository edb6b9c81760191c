import { readText, writeText } from '../pageStorage';
import { deviceKey } from './storageKeys';

const devicePattern = /^[a-z0-9]{16,40}$/;
const idBytes = 12;
const idLength = 24;

let madeThisRun: string | null = null;

/** A new id: random bytes, each in base 36 padded to two characters, cut to 24 characters. */
export function newDeviceId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(idBytes));
  return Array.from(bytes, (b) => b.toString(36).padStart(2, '0')).join('').slice(0, idLength);
}

/**
 * This install's id, made on first use and kept for good; a stored value of
 * the wrong form is replaced. Where storage fails the id still holds for the
 * page's life.
 */
export function deviceId(): string {
  const stored = readText(deviceKey);
  if (stored !== null && devicePattern.test(stored)) return stored;
  madeThisRun ??= newDeviceId();
  writeText(deviceKey, madeThisRun);
  return madeThisRun;
}
