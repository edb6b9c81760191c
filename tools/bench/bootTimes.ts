// `npm run bench:boot`: how long a first-time player waits, beside a bare
// PixiJS page in the same run: the first paint (the page shell's backdrop)
// and the title with its start button, each as a median of fresh starts
// (empty storage every time), with the ratios to the bare page's first
// frame; then the steps in between (script, renderer, fonts, graphics,
// demo street) from the page's own clock. Figures to compare, not a test.

import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
// @ts-expect-error The browser runner's launcher is a plain script without type declarations.
import { launchChromium } from '../../tests/browser/launchChromium.mjs';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from '../../tests/browser/serveDir.mjs';
import type { Browser } from 'playwright-core';
import { bareBoot, routeBarePage } from './barePage';
import { watchBoot, type BootMarks } from './bootMarks';

const dist = fileURLToPath(new URL('../../dist', import.meta.url));
const RUNS = 5;
const VIEW = { width: 1280, height: 800 };

async function gameBoot(browser: Browser, base: string): Promise<BootMarks> {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await context.newPage();
    await page.addInitScript(watchBoot);
    await page.goto(base);
    await page.waitForFunction(() => window.bootMarks['title drawn'] !== undefined, null, { timeout: 120_000 });
    return await page.evaluate(() => {
      const marks = { ...window.bootMarks };
      marks['first paint'] = performance.getEntriesByName('first-paint')[0]?.startTime ?? NaN;
      const script = performance.getEntriesByType('resource').find((entry) => /\/assets\/index-.*\.js$/.test(entry.name));
      if (script) marks['script loaded'] = (script as PerformanceResourceTiming).responseEnd;
      return marks;
    });
  } finally {
    await context.close();
  }
}

async function bareRun(browser: Browser, base: string): Promise<{ firstFrame: number; firstPaint: number }> {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await context.newPage();
    const url = (path: string) => new URL(path, base).href;
    await routeBarePage(page, url);
    return await bareBoot(page, url);
  } finally {
    await context.close();
  }
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export async function main(): Promise<void> {
  if (!existsSync(`${dist}/index.html`)) throw new Error('dist/ is not built: run `npm run build` first');
  const server = await serveDir(dist);
  const browser: Browser = await launchChromium();
  try {
    const bare: Array<{ firstFrame: number; firstPaint: number }> = [];
    const game: BootMarks[] = [];
    // One warm-up of each, so neither pays the browser's own first start.
    await bareRun(browser, server.baseUrl);
    await gameBoot(browser, server.baseUrl);
    for (let i = 0; i < RUNS; i++) {
      bare.push(await bareRun(browser, server.baseUrl));
      game.push(await gameBoot(browser, server.baseUrl));
    }
    const bareFrame = median(bare.map((run) => run.firstFrame));
    const steps = Object.keys(game[0]).filter((step) => game.every((run) => Number.isFinite(run[step])));
    const at = Object.fromEntries(steps.map((step) => [step, median(game.map((run) => run[step]))]));
    const ms = (value: number) => `${Math.round(value)} ms`;
    const ratio = (value: number) => `×${(value / bareFrame).toFixed(2)}`;
    console.log(`boot at ${VIEW.width}×${VIEW.height}, fresh storage, median of ${RUNS}`);
    console.log(`  bare PixiJS page: first paint ${ms(median(bare.map((run) => run.firstPaint)))}, first frame ${ms(bareFrame)}`);
    console.log(`  game: first paint ${ms(at['first paint'])} (${ratio(at['first paint'])}), title drawn ${ms(at['title drawn'])} (${ratio(at['title drawn'])})`);
    console.log('  game steps (ms since navigation):');
    for (const step of steps.sort((a, b) => at[a] - at[b])) console.log(`    ${step}: ${ms(at[step])}`);
  } finally {
    await browser.close();
    await server.close();
  }
}
