// What the residents' Journal page and its badges read of the world, and the
// news marks the world leaves on its tabs.

import { simFields, simMethods } from '../extendSim';

export type JournalTab = 'family' | 'links' | 'people' | 'stories' | 'achievements';

/** A tab's news: the people it is about, and when it was last marked. */
export interface JournalNews {
  ids: Set<number>;
  at: number;
}

declare module '../Sim' {
  interface Sim {
    /** The person whose card opens at the Journal's next drawing. */
    journalFocus: number | null;
    /** An x the street view should scroll to, asked by the Journal page. */
    focusReq: number | null;
    journalNews: Map<JournalTab, JournalNews>;
    /** Marks news on a tab, about these people, stamped with the world time. */
    markNews(tab: JournalTab, ids?: readonly number[]): void;
    /** The tab marked last, or null when none has news. */
    latestNewsTab(): JournalTab | null;
    /** Asks the Journal to open this person's card when it next draws a tab. */
    focusJournal(rid: number): void;
    /** The Journal draws a tab: its news is read, and the person to open (if any) is handed over once. */
    readJournalTab(tab: JournalTab): number | null;
  }
}

simFields(() => ({ journalFocus: null, focusReq: null, journalNews: new Map<JournalTab, JournalNews>() }));

simMethods({
  markNews(tab: JournalTab, ids: readonly number[] = []): void {
    let news = this.journalNews.get(tab);
    if (!news) {
      news = { ids: new Set(), at: this.elapsed };
      this.journalNews.set(tab, news);
    }
    for (const id of ids) if (id) news.ids.add(id);
    news.at = this.elapsed;
  },

  focusJournal(rid: number): void {
    this.journalFocus = rid;
  },

  readJournalTab(tab: JournalTab): number | null {
    const focus = this.journalFocus;
    this.journalFocus = null;
    this.journalNews.delete(tab);
    return focus;
  },

  latestNewsTab(): JournalTab | null {
    let latest: JournalTab | null = null;
    let at = -Infinity;
    for (const [tab, news] of this.journalNews) {
      if (news.at > at) {
        latest = tab;
        at = news.at;
      }
    }
    return latest;
  },
});
