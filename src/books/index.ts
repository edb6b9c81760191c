// The Books page, a chunk of its own that the page router loads on first
// use: the business's books, reports, stock, debts and taxes, and papers.

export { renderBooks, unmountBooks } from './page/renderBooks';
export { booksTab, BOOKS_TABS, type BooksTabId } from './page/booksTabs';
export type { BooksHost } from './page/BooksPage';
