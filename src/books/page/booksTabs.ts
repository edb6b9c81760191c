// The Books page's tabs, in display order. Their route segments and the
// other names that stand for them ("flow", "money", "veso", "log") are the
// page router's.

import { booksTab as routedTab } from '../../hud/routing';

export type BooksTabId = 'report' | 'ledger' | 'stock' | 'debt' | 'papers';

export const BOOKS_TABS: ReadonlyArray<{ id: BooksTabId; label: string }> = [
  { id: 'report', label: 'Báo cáo' },
  { id: 'ledger', label: 'Sổ kế toán' },
  { id: 'stock', label: 'Kho hàng' },
  { id: 'debt', label: 'Công nợ & Thuế' },
  { id: 'papers', label: 'Giấy tờ' },
];

/** The tab an id opens: itself, the tab an alias stands for, or the report for anything else. */
export function booksTab(id: string): BooksTabId {
  const tab = routedTab(id);
  return BOOKS_TABS.find((t) => t.id === tab)?.id ?? 'report';
}
