// The one way events leave the page. While the browser is offline, or the
// provider's tag never loaded, events wait in local storage and go out later
// marked as queued.

import { readJson, writeJson } from '../pageStorage';
import { displayMode } from './displayMode';
import { analyticsOn, retryTag, tagCommand, tagLoaded } from './tag';

export type EventParams = Record<string, unknown>;
type QueuedEvent = [name: string, params: EventParams, at: number];

export const queueKey = 'qnvl-ga-queue';
export const queueLimit = 300;
export const queuedKeepMs = 72 * 3600_000;
/** After this long without the tag, events are kept for later instead of handed to a tag that is not there. */
export const tagGraceMs = 8000;
const flushAfterLoadMs = 6000;
const flushAgainMs = 4000;

const offline = (): boolean => globalThis.navigator?.onLine === false;

const isQueuedEvent = (entry: unknown): entry is QueuedEvent =>
  Array.isArray(entry) && typeof entry[0] === 'string' && typeof entry[2] === 'number';

/** The stored queue; an unreadable one counts as empty, an unreadable entry as absent. */
function storedQueue(): QueuedEvent[] {
  const value = readJson(queueKey);
  return Array.isArray(value) ? value.filter(isQueuedEvent) : [];
}

const send = (name: string, params: EventParams): void => {
  tagCommand('event', name, { display_mode: displayMode(), ...params });
};

function tagGivenUp(): boolean {
  return !tagLoaded() && document.readyState === 'complete' && performance.now() > tagGraceMs;
}

/** Sends what waits in the queue once the tag is there; tries the tag again when it is not. */
export function flushQueue(): void {
  if (offline()) return;
  retryTag();
  if (!tagLoaded()) {
    setTimeout(() => {
      if (tagLoaded()) flushQueue();
    }, flushAgainMs);
    return;
  }
  const queue = storedQueue();
  writeJson(queueKey, []);
  const now = Date.now();
  for (const [name, params, at] of queue) {
    const age = now - at;
    if (age > queuedKeepMs) continue;
    send(name, { ...(params ?? {}), queued: 1, queued_min: Math.round(age / 60_000) });
  }
}

/** Sends or queues one event; never fails. */
export function track(name: string, params: EventParams = {}): void {
  if (!analyticsOn()) return;
  try {
    if (offline() || tagGivenUp()) {
      writeJson(queueKey, [...storedQueue(), [name, params, Date.now()]].slice(-queueLimit));
      if (!offline()) flushQueue();
      return;
    }
    send(name, params);
  } catch {
    // Analytics never gets in the way of play.
  }
}

/** Flushes on every return online and once shortly after the page has loaded. */
export function watchQueue(): void {
  window.addEventListener('online', flushQueue);
  const later = () => setTimeout(flushQueue, flushAfterLoadMs);
  if (document.readyState === 'complete') later();
  else window.addEventListener('load', later, { once: true });
}
