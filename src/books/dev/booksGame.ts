// A seeded game of forty days for the Books page's browser test: the street
// opened, capital from a gift code, a stall built and staffed, the agent's
// bills and the month's tax paid as they come. The days are short (a minute
// of simulation each), so the whole run takes seconds.

import { defaultWorldConfig } from '../../shared';
import { Sim, type JournalEntry } from '../../world';
import { tendStall } from '../../world/__tests__';

export const BOOKS_GAME_SEED = 20260925;
export const BOOKS_GAME_DAYS = 40;
const DAY_SECONDS = 60;
const STEP = 1 / 60;
const STALL = 'xoi';
/** One hand at the stall: with two, the wages sink the seeded game before its fortieth day. */
const STAFF = 1;

export interface BooksGameHooks {
  journal?(gid: string, entry: JournalEntry): void;
  period?(gid: string, day: number): void;
}

/** Plays the game to the summary of its last day. */
export function booksGame(hooks: BooksGameHooks = {}, days = BOOKS_GAME_DAYS): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_SECONDS }, BOOKS_GAME_SEED, { journalHook: hooks.journal ?? null, periodHook: hooks.period ?? null });
  sim.playerName = 'Lan';
  sim.questsDone.add('veso.man1');
  sim.reconcileBooks();
  sim.seedArchive();
  sim.redeemCode('LUAVANGHOAN');
  sim.buildStall(0, STALL);
  for (;;) {
    sim.update(STEP);
    tendStall(sim, STAFF);
    if (sim.phase !== 'summary') continue;
    if (sim.day >= days || sim.gameOver) return sim;
    sim.startDay();
    if (sim.taxes.due) sim.payTaxes();
  }
}
