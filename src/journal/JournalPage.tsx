// The residents' Journal over the paused game: the top bar, the tabs with
// their news dots, the tab's body, and the person card on top.

import { useEffect, useMemo, useReducer, useState } from 'react';
import type { JournalTab, Sim } from '../world';
import { HeadSheets } from './canvas/HeadSheets';
import { JournalContext, type JournalHost, type JournalShared } from './journalContext';
import { JOURNAL_TABS } from './journalModel';
import { PersonCard } from './PersonCard';
import { AchievementsTab } from './tabs/AchievementsTab';
import { FamilyTab } from './tabs/FamilyTab';
import { LinksTab } from './tabs/LinksTab';
import { PeopleTab } from './tabs/PeopleTab';
import { StoriesTab } from './tabs/StoriesTab';
import { journalTexts as T } from './texts';

export interface JournalPageProps {
  sim: Sim;
  tab: JournalTab;
  host: JournalHost;
  known: ReadonlySet<number>;
  heads: HeadSheets;
}

export function JournalPage({ sim, tab, host, known, heads }: JournalPageProps) {
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const [person, setPerson] = useState<number | null>(null);
  // The tab's news as it stood when it was drawn: its dots show once, then the entry goes.
  const dots = useMemo(() => new Set(JOURNAL_TABS.filter(([id]) => id !== tab && sim.journalNews.has(id)).map(([id]) => id)), [sim, tab]);
  useEffect(() => {
    setPerson(sim.readJournalTab(tab));
  }, [sim, tab]);
  const shared: JournalShared = { sim, heads, host, known, openPerson: setPerson, redraw };
  return (
    <JournalContext.Provider value={shared}>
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
            {tab === 'family' && <FamilyTab />}
            {tab === 'links' && <LinksTab />}
            {tab === 'people' && <PeopleTab />}
            {tab === 'stories' && <StoriesTab />}
            {tab === 'achievements' && <AchievementsTab />}
          </div>
        </main>
        {person !== null && sim.resident(person) && <PersonCard key={person} id={person} onClose={() => setPerson(null)} />}
      </div>
    </JournalContext.Provider>
  );
}
