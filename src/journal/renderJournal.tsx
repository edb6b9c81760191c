// Puts the Journal page into the document, and takes it down.

import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import type { ArtBaker } from '../art';
import type { JournalTab, Sim } from '../world';
import { HeadSheets } from './canvas/HeadSheets';
import type { JournalHost } from './journalContext';
import { JOURNAL_TABS } from './journalModel';
import { JournalPage } from './JournalPage';
import { installJournalStyle } from './pageStyle';

const ROOT_ID = 'journal-root';

interface Open {
  root: Root;
  container: HTMLElement;
  known: ReadonlySet<number>;
  heads: HeadSheets;
  sim: Sim;
}

let open: Open | null = null;

function tabOf(tab: string): JournalTab {
  return JOURNAL_TABS.find(([id]) => id === tab)?.[0] ?? 'people';
}

/** Draws the Journal at a tab; on first use it makes its root and takes the known set once. */
export function renderJournal(sim: Sim, art: ArtBaker, tab: string, host: JournalHost): void {
  installJournalStyle();
  if (!open || open.sim !== sim) {
    unmountJournal();
    const container = document.createElement('div');
    container.id = ROOT_ID;
    document.body.append(container);
    open = { root: createRoot(container), container, known: sim.knownIds(), heads: new HeadSheets(art), sim };
  }
  const page = open;
  flushSync(() => page.root.render(<JournalPage sim={sim} tab={tabOf(tab)} host={host} known={page.known} heads={page.heads} />));
}

export function unmountJournal(): void {
  open?.root.unmount();
  open?.container.remove();
  open = null;
}
