// Opens a development page of the Books chunk on the served game's origin,
// so the page has the game's fonts and its own IndexedDB.

import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { shotPath } from './screenshots';

const sheetHtml = `<!doctype html><html lang="vi"><head><meta charset="utf-8"><style>
@font-face { font-family: 'Mali'; font-weight: 700; src: url('/fonts/Mali-Bold.ttf'); }
@font-face { font-family: 'Mali'; font-weight: 600; src: url('/fonts/Mali-SemiBold.ttf'); }
@font-face { font-family: 'Baloo 2'; font-weight: 700; src: url('/fonts/Baloo2-Bold.ttf'); }
html, body { margin: 0; height: 100%; overflow: hidden; background: #2b211b; }
canvas { display: block; }
#safe { position: fixed; inset: 0; visibility: hidden; pointer-events: none; }
</style></head><body><div id="safe"></div></body></html>`;

/** Opens the development module (a path under src/books/dev/) on its own page at a viewport size. */
export async function openBooksSheet(t: BrowserTestContext, module: string, width: number, height: number): Promise<void> {
  await openDevSheet(t, `books/dev/${module}`, width, height);
}

/** Opens a development module (a path under src/) on a page of the game's origin with its fonts. */
export async function openDevSheet({ page, url }: BrowserTestContext, module: string, width: number, height: number): Promise<void> {
  const script = await pageScript([fileURLToPath(new URL(`../../src/${module}`, import.meta.url))]);
  await page.setViewportSize({ width, height });
  await page.route(url('books-sheet.html'), (route) => route.fulfill({ contentType: 'text/html', body: sheetHtml }));
  await page.goto(url('books-sheet.html'));
  await page.addScriptTag({ content: script });
  await page.evaluate(() => document.fonts.ready);
}

/** Pictures stop this far down; a ledger of 300 rows runs much longer. */
const SHOT_LIMIT = 2600;

/** Saves the Books page's column from the top, growing the viewport to hold it. */
export async function shootBooks(page: Page, name: string): Promise<void> {
  const { width } = page.viewportSize()!;
  const tall = await page.evaluate(() => {
    const bar = document.querySelector('#books-page .bar')!.getBoundingClientRect().height;
    return Math.ceil(bar + document.querySelector('#books-page .column')!.scrollHeight + 60);
  });
  await page.setViewportSize({ width, height: Math.min(SHOT_LIMIT, Math.max(800, tall)) });
  await page.screenshot({ path: shotPath(name) });
  await page.setViewportSize({ width, height: 800 });
}
