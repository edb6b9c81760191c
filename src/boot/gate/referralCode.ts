import { localStorageSource, readStored, type StorageSource } from '../../platform/pageStorage';
import { trySetKey } from '../../platform/store';

export const REF_KEY = 'quenvale/ref';
export const REF_SEEN_KEY = 'quenvale/ref/seen';
const REF_MAX = 30;

/** Who referred this player: the page's `?ref` (kept for later visits), else the one kept, else null. */
export function referralCode(search: string = location.search, storage: StorageSource = localStorageSource): string | null {
  const given = new URLSearchParams(search).get('ref')?.trim().slice(0, REF_MAX) ?? '';
  if (given === '') return readStored(REF_KEY, storage);
  trySetKey(storage, REF_KEY, given);
  return given;
}
