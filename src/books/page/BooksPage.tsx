import { useReducer } from 'react';
import type { Sim } from '../../world';
import { storedCertificate } from '../courses';
import { BOOKS_TABS, type BooksTabId } from './booksTabs';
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

export interface TabProps {
  sim: Sim;
  host: BooksHost;
  /** Draws the page again after an action changed the world. */
  redraw(): void;
}

/** The full-screen Books page over the paused game: top bar, tabs and the body of the tab. */
export function BooksPage({ sim, tab, host }: { sim: Sim; tab: BooksTabId; host: BooksHost }) {
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const certificate = storedCertificate();
  const props: TabProps = { sim, host, redraw };
  return (
    <div id="books-page" role="dialog" aria-label={T.title}>
      <header className="bar">
        <div className="bar-top">
          <button type="button" className="back" aria-label={T.back} onClick={() => host.back()}>
            ←
          </button>
          <span className="title">{T.title}</span>
          <span className="chip">{T.day(sim.day)}</span>
          <span className="chip cash">{money(sim.coins)}</span>
        </div>
        <nav className="tabs" role="tablist">
          {BOOKS_TABS.map((t) => (
            <button key={t.id} type="button" role="tab" aria-selected={t.id === tab} className={t.id === tab ? 'tab on' : 'tab'} onClick={() => host.tab(t.id)}>
              {t.label}
            </button>
          ))}
        </nav>
      </header>
      <main className="body">
        <div className="column" key={tab}>
          {tab === 'report' && <ReportTab {...props} />}
          {tab === 'ledger' && <AccountingTab sim={sim} />}
          {tab === 'stock' && <StockTab {...props} />}
          {tab === 'debt' && <DebtTab {...props} />}
          {tab === 'papers' && <PapersTab sim={sim} certificate={certificate} toast={host.toast} />}
        </div>
      </main>
    </div>
  );
}
