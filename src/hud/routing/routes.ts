export type PageName = 'books' | 'journal';

const PAGE_SLUGS: Record<PageName, string> = { books: 'so-sach', journal: 'so-tay' };

const TAB_SLUGS: Record<PageName, Record<string, string>> = {
  books: { report: 'bao-cao', ledger: 'so-ke-toan', stock: 'kho-hang', debt: 'cong-no-thue', papers: 'giay-to' },
  journal: { family: 'gia-pha', links: 'quan-he', people: 'nguoi-quen', stories: 'chuyen', achievements: 'thanh-tuu' },
};

/** Other names for Books tabs that callers use. */
const BOOKS_ALIASES: Record<string, string> = { flow: 'report', money: 'report', veso: 'stock', log: 'ledger' };

/** A table's own entry for a name; names of inherited members ("toString") have none. */
function ownEntry(table: Record<string, string>, name: string): string | undefined {
  return Object.hasOwn(table, name) ? table[name] : undefined;
}

/** The Books tab a name stands for. */
export function booksTab(tab: string): string {
  return ownEntry(BOOKS_ALIASES, tab) ?? tab;
}

/** The hash route of a page at a tab: "#/<page slug>/<tab slug>"; an unknown tab keeps its own name. */
export function hashRoute(page: PageName, tab: string): string {
  return `#/${PAGE_SLUGS[page]}/${ownEntry(TAB_SLUGS[page], tab) ?? encodeURIComponent(tab)}`;
}
