// The lists the remote configuration brings for every world of the page: the
// gift codes by salted hash and the investor's share links. They belong to
// the page, not to a game, so the worlds read them through their inputs at
// each use and a list that arrives late reaches a game already running.

import { builtInShareLinks, type GiftCode } from '../../../world';
import type { RemoteCodeEntry } from './RemoteConfig';

let remoteCodes: ReadonlyMap<string, GiftCode> | null = null;
let shareLinks: readonly string[] = builtInShareLinks;

function isRemoteEntry(entry: unknown): entry is RemoteCodeEntry {
  if (typeof entry !== 'object' || entry === null) return false;
  const { h, amount, note } = entry as Record<string, unknown>;
  return typeof h === 'string' && typeof note === 'string' && typeof amount === 'number' && Number.isFinite(amount) && amount > 0;
}

/**
 * Replaces the table codes are looked up in by the remote list, or restores
 * the built-in table with null. Entries without a text hash and note or
 * with an amount that is not positive come from outside and are left out.
 */
export function setRemoteCodes(list: readonly unknown[] | null): void {
  if (list === null) {
    remoteCodes = null;
    return;
  }
  const table = new Map<string, GiftCode>();
  for (const entry of list) {
    if (isRemoteEntry(entry)) table.set(entry.h, { amount: entry.amount, note: entry.note });
  }
  remoteCodes = table;
}

const isHttps = (value: unknown): value is string => typeof value === 'string' && value.startsWith('https://');

/** Replaces the share links by the list's https entries, or restores the built-in ones when none remain. */
export function setShareLinks(list: readonly unknown[]): void {
  const kept = list.filter(isHttps);
  shareLinks = kept.length > 0 ? Object.freeze(kept) : builtInShareLinks;
}

/** The page's gift-code table, null while the built-in one holds. */
export const pageRemoteCodes = (): ReadonlyMap<string, GiftCode> | null => remoteCodes;

/** The page's share links. */
export const pageShareLinks = (): readonly string[] => shareLinks;
