import { readText } from '../pageStorage';
import { inNativeShell } from '../shell';
import { bestSave, flushStore, saveKey, waitStore, withTimeout } from '../store';
import { isCarried } from './moveKeys';
import type { MovePackage } from './MovePackage';

const storeWaitMs = 4000;
const drainWaitMs = 5000;
const bestSaveWaitMs = 8000;

/** Every local-storage key there is, read without failing. */
export function localKeys(): string[] {
  try {
    return Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i)).filter((key): key is string => key !== null);
  } catch {
    return [];
  }
}

/** This device's game keys and best save, as a move carries them. */
export async function packMove(build: string): Promise<MovePackage> {
  await waitStore(storeWaitMs);
  await withTimeout(flushStore(), drainWaitMs, 'drain').catch(() => {});
  const best = await withTimeout(bestSave(), bestSaveWaitMs, 'best save').catch(() => null);
  const ls: Record<string, string> = {};
  for (const key of localKeys().filter(isCarried)) {
    const value = readText(key);
    if (value !== null) ls[key] = value;
  }
  if (best) ls[saveKey] = best.core;
  return { v: 1, build, at: Date.now(), ls, world: best?.worlds[0] ?? null, home: inNativeShell() ? 'app' : location.hostname };
}
