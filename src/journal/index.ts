// The residents' Journal, a chunk of its own that the page router loads on
// first use: families, links and circles, acquaintances, stories and deals,
// achievements and favours.

export { renderJournal, unmountJournal } from './renderJournal';
export { JOURNAL_TABS } from './journalModel';
export type { JournalHost } from './journalContext';
