// Serves the bare PixiJS page beside the game in one benchmark run, on the
// same origin, so that both are measured in one browser under one load.
import { mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { build, type Rollup } from 'vite';

const entry = fileURLToPath(new URL('./bare/bareApp.ts', import.meta.url));
export const BARE_PATH = 'bench-bare.html';

/** The bare page's script, minified like the game's own build. */
export async function bareScript(): Promise<string> {
  const result = (await build({
    configFile: false,
    logLevel: 'error',
    publicDir: false,
    build: { write: false, minify: true, rolldownOptions: { input: entry, output: { format: 'es', codeSplitting: false } } },
  })) as Rollup.RollupOutput;
  const chunk = result.output.find((file) => file.type === 'chunk' && file.isEntry);
  if (!chunk || chunk.type !== 'chunk') throw new Error('the bare page has no script');
  return chunk.code;
}

/** The bare page's document, which loads its script from `/bench-bare.js`. */
export const BARE_HTML = `<!doctype html><html><head><meta charset="utf-8"><style>html,body{margin:0;background:#2b211b}canvas{display:block}</style>
<script type="module" src="/bench-bare.js"></script></head><body></body></html>`;

/** A new folder holding the bare page as a site of its own, for the shell to serve; the caller removes it. */
export async function bareSite(): Promise<string> {
  const site = await mkdtemp(join(tmpdir(), 'qnvl-bare-page-'));
  await writeFile(join(site, 'index.html'), BARE_HTML);
  await writeFile(join(site, 'bench-bare.js'), await bareScript());
  return site;
}

/** Answers the bare page's two addresses on every later navigation of this page. */
export async function routeBarePage(page: Page, url: (path: string) => string): Promise<void> {
  const script = await bareScript();
  await page.route(url(BARE_PATH), (route) => route.fulfill({ contentType: 'text/html; charset=utf-8', body: BARE_HTML }));
  await page.route(url('bench-bare.js'), (route) => route.fulfill({ contentType: 'text/javascript; charset=utf-8', body: script }));
}

/** Loads the bare page; resolves with its first frame (ms since navigation) and its first paint. */
export async function bareBoot(page: Page, url: (path: string) => string): Promise<{ firstFrame: number; firstPaint: number }> {
  await page.goto(url(BARE_PATH));
  await page.waitForFunction(() => window.bareFirstFrame !== undefined, null, { timeout: 60_000 });
  return page.evaluate(() => ({
    firstFrame: window.bareFirstFrame!,
    firstPaint: performance.getEntriesByName('first-paint')[0]?.startTime ?? NaN,
  }));
}

/** Frame times (ms) of the bare page with the draw waited for. */
export async function bareFrames(page: Page, url: (path: string) => string, warmUp: number, measured: number): Promise<number[]> {
  await bareBoot(page, url);
  return page.evaluate(([w, m]) => window.bareFrames!(w, m), [warmUp, measured]);
}

/** The bare page's frames per second with its ticker running. */
export async function bareFps(page: Page, url: (path: string) => string, ms: number): Promise<number> {
  await bareBoot(page, url);
  return page.evaluate((span) => window.bareFps!(span), ms);
}
