// `npm run bench:boot`: how long a first-time player waits, beside a bare
// PixiJS page in the same run: the first paint (the page shell's backdrop)
// and the title with its start button, each as a median of fresh starts
// (empty storage every time), with the ratios to the bare page's first
// frame; then the steps in between (script, renderer, fonts, graphics,
// demo street) from the page's own clock. Figures to compare, not a test.
// Given built folders as arguments (`npm run bench:boot -- ../main/dist dist`)
// it starts each of them in every round, so that builds compared stand in the
// same minutes of a shared machine.

import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
// @ts-expect-error The browser runner's launcher is a plain script without type declarations.
import { launchChromium } from '../../tests/browser/launchChromium.mjs';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from '../../tests/browser/serveDir.mjs';
import type { Browser } from 'playwright-core';
import { bareBoot, routeBarePage } from './barePage';
import { median, medianSteps, watchBoot, type BootMarks } from './bootMarks';

const defaultDist = fileURLToPath(new URL('../../dist', import.meta.url));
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

export async function main(args: string[]): Promise<void> {
  const dists = args.length > 0 ? args.map((dir) => resolve(dir)) : [defaultDist];
  for (const dist of dists) if (!existsSync(`${dist}/index.html`)) throw new Error(`${dist} is not built: run \`npm run build\` first`);
  const servers = await Promise.all(dists.map((dist) => serveDir(dist)));
  const browser: Browser = await launchChromium();
  try {
    const bare: Array<{ firstFrame: number; firstPaint: number }> = [];
    const games: BootMarks[][] = dists.map(() => []);
    // One warm-up of each, so neither pays the browser's own first start.
    await bareRun(browser, servers[0].baseUrl);
    for (const server of servers) await gameBoot(browser, server.baseUrl);
    for (let i = 0; i < RUNS; i++) {
      bare.push(await bareRun(browser, servers[0].baseUrl));
      for (const [at, server] of servers.entries()) games[at].push(await gameBoot(browser, server.baseUrl));
    }
    const bareFrame = median(bare.map((run) => run.firstFrame));
    const ms = (value: number) => `${Math.round(value)} ms`;
    const ratio = (value: number) => `×${(value / bareFrame).toFixed(2)}`;
    console.log(`boot at ${VIEW.width}×${VIEW.height}, fresh storage, median of ${RUNS}`);
    console.log(`  bare PixiJS page: first paint ${ms(median(bare.map((run) => run.firstPaint)))}, first frame ${ms(bareFrame)}`);
    for (const [index, game] of games.entries()) {
      const at = medianSteps(game);
      if (dists.length > 1) console.log(`  ${dists[index]}:`);
      console.log(`  game: first paint ${ms(at['first paint'])} (${ratio(at['first paint'])}), title drawn ${ms(at['title drawn'])} (${ratio(at['title drawn'])})`);
      console.log('  game steps (ms since navigation):');
      for (const step of Object.keys(at).sort((a, b) => at[a] - at[b])) console.log(`    ${step}: ${ms(at[step])}`);
    }
  } finally {
    await browser.close();
    for (const server of servers) await server.close();
  }
}
