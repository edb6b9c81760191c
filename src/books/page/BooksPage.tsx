import { storedCertificate } from '../courses';
import { BOOKS_TABS } from './booksTabs';
import type { BooksActions, BooksView } from './booksView';
import { DebtTab } from './debt/DebtTab';
import { AccountingTab } from './ledger/AccountingTab';
import { money } from './money';
import { PapersTab } from './papers/PapersTab';
import { ReportTab } from './report/ReportTab';
import { StockTab } from './stock/StockTab';
import { frameTexts as T } from './texts';

/** What the page router gives the page on every render. */
export interface BooksHost {
  /** Leaves the page. */
  back(): void;
  /** Switches the tab; the router renders again. */
  tab(id: string): void;
  /** Closes the page and opens a game card: "debt", "supply" with a lot index, or "promo". */
  game(kind: string, slot?: number): void;
  toast(text: string): void;
}

/** The full-screen Books page over the paused game: top bar, tabs and the body of the tab. */
export function BooksPage({ view, actions, host }: { view: BooksView; actions: BooksActions; host: BooksHost }) {
  const certificate = storedCertificate();
  return (
    <div id="books-page" role="dialog" aria-label={T.title}>
      <header className="bar">
        <div className="bar-top">
          <button type="button" className="back" aria-label={T.back} onClick={() => host.back()}>
            ←
          </button>
          <span className="title">{T.title}</span>
          <span className="chip">{T.day(view.day)}</span>
          <span className="chip cash">{money(view.cash)}</span>
        </div>
        <nav className="tabs" role="tablist">
          {BOOKS_TABS.map((t) => (
            <button key={t.id} type="button" role="tab" aria-selected={t.id === view.tab} className={t.id === view.tab ? 'tab on' : 'tab'} onClick={() => host.tab(t.id)}>
              {t.label}
            </button>
          ))}
        </nav>
      </header>
      <main className="body">
        <div className="column" key={view.tab}>
          {view.tab === 'report' && <ReportTab report={view.report} day={view.day} host={host} />}
          {view.tab === 'ledger' && <AccountingTab ledger={view.ledger} />}
          {view.tab === 'stock' && <StockTab stock={view.stock} host={host} actions={actions} />}
          {view.tab === 'debt' && <DebtTab debt={view.debt} cash={view.cash} host={host} actions={actions} />}
          {view.tab === 'papers' && <PapersTab papers={view.papers} certificate={certificate} toast={host.toast} />}
        </div>
      </main>
    </div>
  );
}
