// The residents' Journal over the paused game: the top bar, the tabs with
// their news dots, the tab's body, and the person card on top.

import type { ErrandKind, JournalTab } from '../world';
import type { HeadSheets } from './canvas/HeadSheets';
import { JournalContext, type JournalHost } from './journalContext';
import { JOURNAL_TABS } from './journalModel';
import { PersonCard } from './PersonCard';
import { AchievementsTab } from './tabs/AchievementsTab';
import { FamilyTab } from './tabs/FamilyTab';
import { LinksTab } from './tabs/LinksTab';
import { PeopleTab } from './tabs/PeopleTab';
import { StoriesTab } from './tabs/StoriesTab';
import { journalTexts as T } from './texts';
import type { JournalActions, JournalView, PeopleList } from './view';

export interface JournalPageProps {
  view: JournalView;
  actions: JournalActions;
  host: JournalHost;
  known: ReadonlySet<number>;
  /** The tabs with news as they stood when the tab was first drawn: their dots show once, then the news is read. */
  dots: ReadonlySet<JournalTab>;
  heads: HeadSheets;
  openPerson(id: number | null): void;
  openErrand(kind: ErrandKind | null): void;
  listPeople(change: (list: PeopleList) => PeopleList): void;
}

export function JournalPage({ view, actions, host, known, dots, heads, openPerson, openErrand, listPeople }: JournalPageProps) {
  const tab = view.tab;
  return (
    <JournalContext.Provider value={{ view, actions, heads, host, known, openPerson, openErrand, listPeople }}>
      <div id="journal-page" role="dialog" aria-label={T.title}>
        <header className="bar">
          <div className="bar-top">
            <button type="button" className="back" aria-label={T.back} onClick={() => host.back()}>
              ←
            </button>
            <span className="title">{T.title}</span>
            <span className="chip">{T.known(known.size)}</span>
          </div>
          <nav className="tabs" role="tablist">
            {JOURNAL_TABS.map(([id, label]) => (
              <button key={id} type="button" role="tab" data-tab={id} aria-selected={id === tab} className={id === tab ? 'tab on' : 'tab'} onClick={() => host.tab(id)}>
                {label}
                {dots.has(id) && <span className="dot" />}
              </button>
            ))}
          </nav>
        </header>
        <main className="body">
          <div className="column" key={tab}>
            {view.tab === 'family' && <FamilyTab cards={view.family} />}
            {view.tab === 'links' && <LinksTab links={view.links} />}
            {view.tab === 'people' && <PeopleTab people={view.people} />}
            {view.tab === 'stories' && <StoriesTab stories={view.stories} />}
            {view.tab === 'achievements' && <AchievementsTab list={view.achievements} />}
          </div>
        </main>
        {view.card && <PersonCard key={view.card.id} card={view.card} onClose={() => openPerson(null)} />}
      </div>
    </JournalContext.Provider>
  );
}
