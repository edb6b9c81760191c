import type { Browser, BrowserContext, Page } from 'playwright-core';

/**
 * What the runner hands each browser test: a fresh context and page (no
 * storage shared with other tests) and the address of the served dist/.
 * A browser test is a file `<name>.browser.ts` (or `.mjs`) in this folder
 * whose default export is `async (t: BrowserTestContext) => void`; it fails
 * by throwing.
 */
export interface BrowserTestContext {
  browser: Browser;
  context: BrowserContext;
  page: Page;
  /** Uncaught errors of the page so far. */
  pageErrors: Error[];
  /** The served address of a site path: url('index.html'), url('/fonts/x.ttf'). */
  url(path?: string): string;
}

export type BrowserTest = (t: BrowserTestContext) => Promise<void>;
