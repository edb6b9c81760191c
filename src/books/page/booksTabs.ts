// The Books page's tabs, in display order, and the names that stand for them.

export type BooksTabId = 'report' | 'ledger' | 'stock' | 'debt' | 'papers';

export const BOOKS_TABS: ReadonlyArray<{ id: BooksTabId; label: string; segment: string }> = [
  { id: 'report', label: 'Báo cáo', segment: 'bao-cao' },
  { id: 'ledger', label: 'Sổ kế toán', segment: 'so-ke-toan' },
  { id: 'stock', label: 'Kho hàng', segment: 'kho-hang' },
  { id: 'debt', label: 'Công nợ & Thuế', segment: 'cong-no-thue' },
  { id: 'papers', label: 'Giấy tờ', segment: 'giay-to' },
];

const aliases: Readonly<Record<string, BooksTabId>> = { flow: 'report', money: 'report', veso: 'stock', log: 'ledger' };

/** The tab an id opens: itself, an alias's tab, or the report for anything else. */
export function booksTab(id: string): BooksTabId {
  if (BOOKS_TABS.some((tab) => tab.id === id)) return id as BooksTabId;
  return Object.hasOwn(aliases, id) ? aliases[id] : 'report';
}
