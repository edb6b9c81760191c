// Puts the Journal page into the document, and takes it down.

import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import type { ArtBaker } from '../art';
import type { ErrandKind, JournalTab, Sim } from '../world';
import { HeadSheets } from './canvas/HeadSheets';
import type { JournalHost } from './journalContext';
import { JOURNAL_TABS } from './journalModel';
import { JournalPage } from './JournalPage';
import { installJournalStyle } from './pageStyle';
import { ALL_PEOPLE, journalActions, journalView, knownPeople, tabNews, type JournalActions, type PeopleList } from './view';

const ROOT_ID = 'journal-root';

interface Open {
  root: Root;
  container: HTMLElement;
  sim: Sim;
  heads: HeadSheets;
  actions: JournalActions;
  host: JournalHost;
  /** The known set, taken when the page opened. */
  known: ReadonlySet<number>;
  tab: JournalTab | null;
  /** The other tabs' news as it stood when the tab was first drawn. */
  dots: ReadonlySet<JournalTab>;
  person: number | null;
  errand: ErrandKind | null;
  people: PeopleList;
}

let open: Open | null = null;

function tabOf(tab: string): JournalTab {
  return JOURNAL_TABS.find(([id]) => id === tab)?.[0] ?? 'people';
}

function draw(page: Open): void {
  const { sim, known, tab, person, errand, people } = page;
  if (tab === null) return;
  const openPerson = (id: number | null) => {
    page.person = id;
    draw(page);
  };
  const openErrand = (kind: ErrandKind | null) => {
    page.errand = kind;
    draw(page);
  };
  const listPeople = (change: (list: PeopleList) => PeopleList) => {
    page.people = change(page.people);
    draw(page);
  };
  page.root.render(
    <JournalPage
      view={journalView(sim, { known, tab, person, errand, people })}
      actions={page.actions}
      host={page.host}
      known={known}
      dots={page.dots}
      heads={page.heads}
      openPerson={openPerson}
      openErrand={openErrand}
      listPeople={listPeople}
    />,
  );
}

function openJournal(sim: Sim, art: ArtBaker, host: JournalHost): Open {
  unmountJournal();
  const container = document.createElement('div');
  container.id = ROOT_ID;
  document.body.append(container);
  const page: Open = {
    root: createRoot(container),
    container,
    sim,
    heads: new HeadSheets(art),
    actions: journalActions(sim, () => draw(page)),
    host,
    known: knownPeople(sim),
    tab: null,
    dots: new Set(),
    person: null,
    errand: null,
    people: ALL_PEOPLE,
  };
  return page;
}

/**
 * Draws the Journal at a tab; on first use it makes its root and takes the
 * known set once. A tab drawn anew shows the news the other tabs had, then
 * reads its own and opens the card the world asked for.
 */
export function renderJournal(sim: Sim, art: ArtBaker, tab: string, host: JournalHost): void {
  installJournalStyle();
  const page = open?.sim === sim ? open : openJournal(sim, art, host);
  open = page;
  page.host = host;
  const shown = tabOf(tab);
  const anew = page.tab !== shown;
  if (anew) {
    page.tab = shown;
    page.dots = tabNews(sim, shown);
    page.errand = null;
    page.people = ALL_PEOPLE;
  }
  flushSync(() => draw(page));
  if (!anew) return;
  const focus = page.actions.readTab(shown);
  if (focus === page.person) return;
  page.person = focus;
  flushSync(() => draw(page));
}

export function unmountJournal(): void {
  open?.root.unmount();
  open?.container.remove();
  open = null;
}
