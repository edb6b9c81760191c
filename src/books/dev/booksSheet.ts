// The Books page's development page: the seeded forty-day game with its
// journal written to the real archive, and the page drawn over it at any
// tab, for the browser test to look at and read back.

import { archiveEntry, flushArchive, pruneArchive } from '../../platform/store';
import type { Sim } from '../../world';
import { renderBooks } from '../page/renderBooks';
import type { BooksHost } from '../page/BooksPage';
import { booksGame } from './booksGame';

/** Long enough for React to draw and for the archive to answer. */
const SETTLE_MS = 150;

let sim: Sim | null = null;
const calls: string[] = [];

const host: BooksHost = {
  back: () => void calls.push('back'),
  tab: (id) => void showBooks(id),
  game: (kind, slot) => void calls.push(slot === undefined ? `game:${kind}` : `game:${kind}:${slot}`),
  toast: (text) => void calls.push(`toast:${text}`),
};

export interface BooksGameFacts {
  day: number;
  cash: number;
  entries: number;
  periods: number;
  ms: number;
}

/** Plays the seeded game to the summary of a day (its last by default), its journal archived as the game does it. */
export async function openBooksGame(days?: number): Promise<BooksGameFacts> {
  const started = performance.now();
  sim = booksGame(
    {
      journal: (gid, entry) => archiveEntry(gid, entry),
      period: (gid, day) => void pruneArchive(gid, day),
    },
    days,
  );
  await flushArchive();
  return {
    day: sim.day,
    cash: sim.coins,
    entries: sim.books.nextId ?? 0,
    periods: sim.books.periods?.length ?? 0,
    ms: Math.round(performance.now() - started),
  };
}

/** Draws the page at a tab and waits for the archive's answer. */
export async function showBooks(tab: string): Promise<void> {
  if (!sim) throw new Error('the game is not made yet');
  const world = sim;
  renderBooks(world, tab, host);
  await settleBooks();
}

/** Lets a click's redraw and any archive answer land. */
export function settleBooks(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
}

/** What the page asked of its host so far. */
export function booksCalls(): string[] {
  return [...calls];
}
