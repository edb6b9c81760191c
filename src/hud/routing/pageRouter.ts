import type { ArtBaker } from '../../art';
import type { Sim } from '../../world';
import { track } from '../../platform/analytics';
import { booksTab, hashRoute, type PageName } from './routes';

/** The Books and Journal pages, each a chunk of its own that boot loads when a page first opens. */
export interface PageChunks {
  books(): Promise<typeof import('../../books')>;
  journal(): Promise<typeof import('../../journal')>;
}

/** What boot gives the router: the pages' chunks, the current world and art, the pause, the Books page's game actions, toasts, story rooms. */
export interface PageHost {
  chunks: PageChunks;
  sim(): Sim;
  art(): ArtBaker;
  pause(on: boolean): void;
  game(kind: string, slot?: number): void;
  toast(text: string): void;
  /** Opens the room behind a story door over the page; `onClose` runs when the player leaves it. */
  interior(homeKey: string, onClose: () => void): void;
}

/** A page closed sooner than this after opening counts as a bounce. */
const BOUNCE_MS = 2000;

let host: PageHost | null = null;
let open: { page: PageName; tab: string } | null = null;
let openedAt = 0;
let books: ReturnType<PageChunks['books']> | null = null;
let journal: ReturnType<PageChunks['journal']> | null = null;

export function setPageHost(pageHost: PageHost | null): void {
  host = pageHost;
}

export function pageShown(): boolean {
  return open !== null;
}

function quietly(fn: () => void): void {
  try {
    fn();
  } catch {
    // A history the page may not write (a sandboxed frame) leaves the page working.
  }
}

function pageState(page: PageName, tab: string): { page: PageName; tab: string } {
  return { page, tab };
}

/** The address without its hash. */
function bareAddress(): string {
  return location.pathname + location.search;
}

async function render(): Promise<void> {
  const shown = open;
  if (!host || !shown) return;
  const world = host.sim();
  if (shown.page === 'books') {
    const chunk = await (books ??= host.chunks.books());
    if (open !== shown) return;
    chunk.renderBooks(world, shown.tab, {
      back: () => history.back(),
      tab: (tab) => switchTab(tab),
      game: (kind, slot) => {
        closePage(false, '');
        host?.game(kind, slot);
      },
      toast: (text) => host?.toast(text),
    });
  } else {
    const chunk = await (journal ??= host.chunks.journal());
    if (open !== shown) return;
    chunk.renderJournal(world, host.art(), shown.tab, {
      back: () => history.back(),
      tab: (tab) => switchTab(tab),
      leave: () => closePage(false, 'leave'),
      interior: (homeKey, onClose) => host?.interior(homeKey, onClose),
    });
  }
}

function switchTab(tab: string): void {
  if (!open) return;
  const page = open.page;
  open = { page, tab: page === 'books' ? booksTab(tab) : tab };
  quietly(() => history.replaceState(pageState(page, open!.tab), '', hashRoute(page, open!.tab)));
  void render();
}

async function openPage(page: PageName, tab: string): Promise<void> {
  if (!host) return;
  if (open?.page === page) {
    switchTab(tab);
    return;
  }
  if (open) closePage(false, '');
  open = { page, tab };
  openedAt = Date.now();
  host.pause(true);
  quietly(() => history.pushState(pageState(page, tab), '', hashRoute(page, tab)));
  await render();
}

function unmount(page: PageName): void {
  if (page === 'books') void books?.then((chunk) => chunk.unmountBooks());
  else void journal?.then((chunk) => chunk.unmountJournal());
}

function closePage(fromPop: boolean, reason: string): void {
  const shown = open;
  if (!shown) return;
  const ms = Date.now() - openedAt;
  if (ms < BOUNCE_MS) track('page_bounce', { page: shown.page, why: reason || (fromPop ? 'pop' : 'close'), ms: Math.round(ms) });
  open = null;
  unmount(shown.page);
  if (!fromPop) {
    const state = history.state as { page?: unknown } | null;
    if (state && typeof state.page === 'string') quietly(() => history.replaceState({ game: true }, '', bareAddress()));
  }
  host?.pause(false);
}

/** Opens the Books page at a tab ("report" by default; "flow", "money", "veso" and "log" stand for others). */
export function routeBooks(tab = 'report'): Promise<void> {
  return openPage('books', booksTab(tab));
}

/** Opens the Journal page at a tab ("family" by default). */
export function routeJournal(tab = 'family'): Promise<void> {
  return openPage('journal', tab);
}

/** A step back in the history: closes the open page and drops its hash; false when no page was open. */
export function closePageOnBack(): boolean {
  if (!open) return false;
  closePage(true, '');
  if (location.hash.startsWith('#/')) quietly(() => history.replaceState({ game: true }, '', bareAddress()));
  return true;
}
