import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import type { Sim } from '../../world';
import { booksTab } from './booksTabs';
import { BooksPage, type BooksHost } from './BooksPage';
import { booksActions, booksView } from './booksView';
import { installPageStyle } from '../../ui';

const ROOT_ID = 'books-root';

let root: Root | null = null;
let container: HTMLElement | null = null;

/** Draws the Books page for the world at a tab; the router calls it again for every tab change. */
export function renderBooks(sim: Sim, tab: string, host: BooksHost): void {
  installPageStyle();
  if (!container) {
    container = document.createElement('div');
    container.id = ROOT_ID;
    document.body.append(container);
    root = createRoot(container);
  }
  const page = root!;
  const shown = booksTab(tab);
  // An action's answer draws the page again from the world it changed.
  const draw = () => page.render(<BooksPage view={booksView(sim, shown)} actions={actions} host={host} />);
  const actions = booksActions(sim, draw);
  // Drawn at once, so the page is there when the router's call returns.
  flushSync(draw);
}

/** Takes the page down; the module stays loaded for the next opening. */
export function unmountBooks(): void {
  root?.unmount();
  container?.remove();
  root = null;
  container = null;
}
