// The save-reset epoch: once per device, the saves of the first epoch are
// wiped and the player is paid a start bonus for the next game.

import { readKey, removeKey, saveKey, type StorageSource, trySetKey } from '../../platform/store';
import { flowKeys } from './flowTexts';

export const RESET_EPOCH = 1;
export const RESET_BONUS = 500;

export interface ResetEnv {
  storage: StorageSource;
  clearMain(): void;
  track(name: string, params: Record<string, unknown>): void;
  showResetNotice(amount: number): void;
}

function keysOf(storage: Storage): string[] {
  const keys: string[] = [];
  for (let i = 0; i < storage.length; i += 1) {
    const key = storage.key(i);
    if (key !== null) keys.push(key);
  }
  return keys;
}

/**
 * Runs once before the title. The wipe waits until the epoch reads back, so
 * a storage that refuses the mark does not wipe the saves on every start.
 */
export function checkResetEpoch(env: ResetEnv): void {
  const { storage } = env;
  if (Number(readKey(storage, flowKeys.resetEpoch)) >= RESET_EPOCH) return;
  trySetKey(storage, flowKeys.resetEpoch, String(RESET_EPOCH));
  if (readKey(storage, flowKeys.resetEpoch) !== String(RESET_EPOCH)) return;
  if (readKey(storage, saveKey) === null) return;
  let keys: string[] = [];
  try {
    keys = keysOf(storage());
  } catch {
    keys = [saveKey];
  }
  for (const key of keys) if (key.startsWith(saveKey)) removeKey(storage, key);
  removeKey(storage, flowKeys.prologueDone);
  env.clearMain();
  trySetKey(storage, flowKeys.startBonus, String(RESET_BONUS));
  env.track('reset_epoch', { epoch: RESET_EPOCH });
  env.showResetNotice(RESET_BONUS);
}
