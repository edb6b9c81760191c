// The figures a store records beside a save's text, read from the text.

import type { SaveMeta } from './StoreBackend';

export interface SaveFigures {
  day: number;
  coins: number;
  v: number;
}

function numberOr(value: unknown, fallback: number): number {
  return value === undefined || value === null ? fallback : Number(value);
}

const unreadableSave: SaveFigures = { day: 0, coins: 0, v: 0 };

/** Day, coins and version of a save text (version 3 when it has none). */
export function saveFigures(core: string | null, unreadable: SaveFigures = unreadableSave): SaveFigures {
  try {
    const save = JSON.parse(core ?? '') as Record<string, unknown> | null;
    if (typeof save !== 'object' || save === null) return { ...unreadable };
    return { day: numberOr(save.day, 0), coins: Math.round(numberOr(save.coins, 0)), v: numberOr(save.v, 3) };
  } catch {
    return { ...unreadable };
  }
}

export function saveMetaOf(core: string, at: number, build: string | null): SaveMeta {
  return { ...saveFigures(core), at, build };
}
