// The world's operations the Journal page calls. None draws the page again
// by itself: the page redraws once an answer is shown, as each needs.

import type { ContactKind, ErrandKind, JournalTab, Sim } from '../../world';

export interface JournalActions {
  /** Draws the page again from the world. */
  redraw(): void;
  /** Draws the page again if the world's clock moved since the page last looked. */
  poll(): void;
  /** The tab is drawn: its news is read, and the person whose card should open is handed over once. */
  readTab(tab: JournalTab): number | null;
  /** The person's answer to an invitation, a treat or a question about their family. */
  contact(kind: ContactKind, id: number): string;
  /** What a paid meeting with a circle's person came to, and whether they let the player in. */
  meetCircle(id: number): { said: string; opened: boolean };
  /** The refusal, or null once the favour is asked. */
  usePerk(id: string): string | null;
  /** The refusal, or null once the worker is off on the errand. */
  startErrand(kind: ErrandKind): string | null;
  /** Asks the street view to scroll to a street x. */
  focusStreet(x: number): void;
}

export function journalActions(sim: Sim, redraw: () => void): JournalActions {
  let looked = sim.elapsed;
  return {
    redraw,
    poll: () => {
      if (sim.elapsed === looked) return;
      looked = sim.elapsed;
      redraw();
    },
    readTab: (tab) => sim.readJournalTab(tab),
    contact: (kind, id) => sim.contact(kind, id),
    meetCircle: (id) => {
      const said = sim.circleMeet(id);
      return { said, opened: sim.social.open?.[id] !== undefined };
    },
    usePerk: (id) => sim.usePerk(id),
    startErrand: (kind) => sim.startBulk(kind),
    focusStreet: (x) => {
      sim.focusReq = x;
    },
  };
}
