// Local rescue copies of saves that failed to load. The first key keeps the
// first failure; every later, different failure gets a key of its own, so a
// second broken save is never lost when a backup then replaces the mirror.

import { extraRescueKeys, rescueKey } from './storageKeys';
import type { StorageSource } from './safeStorage';

const rescueKeys = [rescueKey, ...extraRescueKeys];

/** Keeps each text that no rescue key holds yet; beyond ten, the oldest extra copy gives way. */
export function keepRescueCopies(storage: StorageSource, texts: ReadonlyArray<string | null>): void {
  const store = storage();
  for (const text of texts) {
    if (text === null) continue;
    const held = rescueKeys.map((key) => store.getItem(key));
    if (held.includes(text)) continue;
    const free = held.indexOf(null);
    if (free >= 0) {
      store.setItem(rescueKeys[free], text);
      continue;
    }
    for (let i = 1; i < extraRescueKeys.length; i++) store.setItem(extraRescueKeys[i - 1], held[i + 1]!);
    store.setItem(extraRescueKeys[extraRescueKeys.length - 1], text);
  }
}
