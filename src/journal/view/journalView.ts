// The Journal page's one window on the world: the open tab's people, links
// and stories, the open person card and the faces of everyone they draw,
// read out of the paused world into plain records the page only draws. Only
// the open tab is read, so a page drawn again costs one tab.

import type { ErrandKind, JournalTab, Sim } from '../../world';
import { JOURNAL_TABS } from '../journalModel';
import { achievementsView, type AchievementView } from './achievementsView';
import { facesOf, type Face } from './faces';
import { familyView, type FamilyCardView } from './familyView';
import { linksView, type LinksView } from './linksView';
import { peopleView, type PeopleList, type PeopleView } from './peopleView';
import { personView, type PersonView } from './personView';
import { storiesView, type StoriesView } from './storiesView';

/**
 * What the open page holds of its own: the people known when it opened, the
 * tab, and what is open over it, whose records are read only while open.
 */
export interface JournalPageState {
  known: ReadonlySet<number>;
  tab: JournalTab;
  /** The person whose card is open. */
  person: number | null;
  /** The errand whose dialog is open on the people tab. */
  errand: ErrandKind | null;
  /** Whom the people tab lists. */
  people: PeopleList;
}

type TabView =
  | { tab: 'family'; family: readonly FamilyCardView[] }
  | { tab: 'links'; links: LinksView }
  | { tab: 'people'; people: PeopleView }
  | { tab: 'stories'; stories: StoriesView }
  | { tab: 'achievements'; achievements: readonly AchievementView[] };

export type JournalView = TabView & {
  card: PersonView | null;
  /** The face of everyone the tab and the card draw. */
  faces: ReadonlyMap<number, Face>;
};

function tabView(sim: Sim, { known, tab, errand, people }: JournalPageState, drawn: Set<number>): TabView {
  switch (tab) {
    case 'family':
      return { tab, family: familyView(sim, known, drawn) };
    case 'links':
      return { tab, links: linksView(sim, drawn) };
    case 'people':
      return { tab, people: peopleView(sim, known, people, errand, drawn) };
    case 'stories':
      return { tab, stories: storiesView(sim, known, drawn) };
    case 'achievements':
      return { tab, achievements: achievementsView(sim) };
  }
}

export function journalView(sim: Sim, page: JournalPageState): JournalView {
  const drawn = new Set<number>();
  const open = tabView(sim, page, drawn);
  const card = page.person === null ? null : personView(sim, page.person, page.known, drawn);
  return { ...open, card, faces: facesOf(sim, drawn) };
}

/** The people the player knows now. */
export function knownPeople(sim: Sim): ReadonlySet<number> {
  return sim.knownIds();
}

/** The tabs besides the one shown that have news. */
export function tabNews(sim: Sim, shown: JournalTab): ReadonlySet<JournalTab> {
  return new Set(JOURNAL_TABS.filter(([id]) => id !== shown && sim.journalNews.has(id)).map(([id]) => id));
}
