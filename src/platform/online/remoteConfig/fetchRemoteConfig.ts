// Fetches the configuration record at most every 6 hours (at once when
// forced), one request at a time, stores it and hands each fresh copy to the
// listeners. The same request carries the device's hello every 20 hours or
// when the notification state changed.

import { deviceId, osName, platformWord } from '../../device';
import { readStoredNumber, readText, writeJson, writeText } from '../../pageStorage';
import { inNativeShell } from '../../shell';
import { BUILD_ID } from '../../site';
import { makerFetch } from '../apiBase';
import { callEach } from '../callEach';
import { helloAtKey, modelKey, notifSentKey, notifStateKey, remoteAtKey, remoteKey } from '../storageKeys';
import { asRecord, cachedRemoteConfig } from './cachedRemoteConfig';
import type { RemoteConfig } from './RemoteConfig';

export const cacheAgeMs = 6 * 3600_000;
export const helloEveryMs = 20 * 3600_000;
export const requestLimitMs = 8000;

type ConfigListener = (config: RemoteConfig) => void;

const listeners: ConfigListener[] = [];
let inFlight: Promise<RemoteConfig> | null = null;

/** Adds a listener of every freshly fetched record; there is no removal. */
export function onRemoteConfig(listener: ConfigListener): void {
  listeners.push(listener);
}

const offline = (): boolean => globalThis.navigator?.onLine === false;

/** The notification state as the server should hear it. */
function notificationState(): string {
  const stored = readText(notifStateKey);
  if (stored !== null) return stored;
  if (!inNativeShell() && 'Notification' in globalThis && 'PushManager' in globalThis) {
    return (globalThis as unknown as { Notification: { permission: string } }).Notification.permission;
  }
  return 'unsupported';
}

function helloParams(notif: string): URLSearchParams {
  const params = new URLSearchParams({
    d: deviceId(),
    b: BUILD_ID,
    p: platformWord(),
    h: inNativeShell() ? 'app' : (globalThis.location?.hostname ?? ''),
    n: notif,
    o: osName(),
  });
  const model = readText(modelKey);
  if (model) params.set('m', model);
  return params;
}

async function requestConfig(): Promise<RemoteConfig> {
  const notif = notificationState();
  const hello = Date.now() - readStoredNumber(helloAtKey) > helloEveryMs || notif !== readText(notifSentKey);
  const query = hello ? `?${helloParams(notif)}` : '';
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), requestLimitMs);
  try {
    const response = await makerFetch(`/api/config${query}`, { signal: abort.signal });
    if (!response.ok) return cachedRemoteConfig();
    const config = asRecord(await response.json());
    if (!config) return cachedRemoteConfig();
    const now = Date.now();
    writeJson(remoteKey, config);
    writeText(remoteAtKey, String(now));
    if (hello) {
      writeText(helloAtKey, String(now));
      writeText(notifSentKey, notif);
    }
    callEach(listeners, config, 'cấu hình');
    return config;
  } finally {
    clearTimeout(timer);
  }
}

/**
 * The configuration: fresh when due (or forced) and online, else the cached
 * one or the built-in defaults. Never rejects; callers made while a request
 * runs share it, forced or not.
 */
export function fetchRemoteConfig(force = false): Promise<RemoteConfig> {
  if (inFlight) return inFlight;
  const fresh = Date.now() - readStoredNumber(remoteAtKey) < cacheAgeMs;
  if ((!force && fresh) || offline()) return Promise.resolve(cachedRemoteConfig());
  inFlight = requestConfig()
    .catch(() => cachedRemoteConfig())
    .finally(() => {
      inFlight = null;
    });
  return inFlight;
}
