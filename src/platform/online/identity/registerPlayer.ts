// The numeric player id the server hands out for this device. A player keeps
// one id across renames: the new name goes to the server with the same
// device id at the next call outside the retry window.

import { tagCommand } from '../../analytics';
import { deviceId } from '../../device';
import { readText, writeText } from '../../pageStorage';
import { makerFetch } from '../apiBase';
import { replyObject } from '../replyObject';
import { uidKey, uidNameKey } from '../storageKeys';

export const registerRetryMs = 60_000;

let registering = false;
let lastAttemptAt = -Infinity;

/** The stored player id, or null. */
export function playerUid(): number | null {
  const uid = Number(readText(uidKey) ?? Number.NaN);
  return Number.isFinite(uid) && uid > 0 ? uid : null;
}

/** Sets the analytics user id; nothing without an id or a tag. */
export function setAnalyticsUser(uid: number | null = playerUid()): void {
  if (uid === null) return;
  tagCommand('set', { user_id: String(uid) });
}

/** Registers the player when needed; resolves with the id known afterwards (possibly null). */
export async function registerPlayer(name: string): Promise<number | null> {
  const uid = playerUid();
  const known = uid !== null && readText(uidNameKey) === name;
  const tooSoon = Date.now() - lastAttemptAt < registerRetryMs;
  if (registering || known || tooSoon || globalThis.navigator?.onLine === false) return uid;
  registering = true;
  lastAttemptAt = Date.now();
  try {
    const response = await makerFetch('/api/me', {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ d: deviceId(), name }),
    });
    const reply = await replyObject(response);
    const got = Number(reply.uid);
    if (!response.ok || !reply.uid || !Number.isFinite(got) || got <= 0) return uid;
    writeText(uidKey, String(got));
    writeText(uidNameKey, name);
    setAnalyticsUser(got);
    return got;
  } catch {
    return uid;
  } finally {
    registering = false;
  }
}

/** The stored id, or a registration at once (the retry window cleared). */
export async function ensurePlayerUid(name: string): Promise<number | null> {
  const uid = playerUid();
  if (uid !== null) return uid;
  lastAttemptAt = -Infinity;
  return registerPlayer(name);
}
