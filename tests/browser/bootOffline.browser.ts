// The game's own page built with an analytics tag whose script never
// arrives and a maker's host that cannot be reached: the page still boots
// to the street, a game plays, and a hidden page saves and stands still
// until it is shown again.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { skipToWork } from './pageHelpers';
import { buildOnlineSite, stubTagPath, testHost } from './online-site';
import { screenshotPath } from './screenshots';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const gameEntry = join(here, '../../src/boot/main.ts');
const bootLimitMs = 60_000;
/** A software renderer on a busy machine can take long over one frame. */
const shotLimitMs = 60_000;

interface GameWindow {
  /** The application once boot has finished (before, the name finds the #app element). */
  app?: { ticker?: unknown };
  sim?: { elapsed: number; playerName: string; demo: boolean };
  startGame?: (fresh: boolean, name?: string) => Promise<void>;
}

const elapsed = (page: Page) => page.evaluate(() => (window as GameWindow).sim?.elapsed ?? -1);

/** Hides or shows the page as switching tabs does. */
async function setHidden(page: Page, hidden: boolean): Promise<void> {
  await page.evaluate((hide) => {
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

/** Saves a picture of the page and counts its distinct colours, sampled on a grid. */
async function photograph(page: Page, name: string): Promise<number> {
  const shot = await page.screenshot({ path: await screenshotPath(name), timeout: shotLimitMs });
  return page.evaluate(async (png) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d')!;
    ctx.drawImage(bitmap, 0, 0);
    const seen = new Set<number>();
    for (let y = 0; y < bitmap.height; y += 8) {
      for (let x = 0; x < bitmap.width; x += 8) {
        const [r, g, b] = ctx.getImageData(x, y, 1, 1).data;
        seen.add((r << 16) | (g << 8) | b);
      }
    }
    return seen.size;
  }, [...shot]);
}

export default async function bootOffline({ context, page, pageErrors }: BrowserTestContext): Promise<void> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-boot-site-'));
  try {
    await buildOnlineSite(out, { entry: gameEntry });
    const server = await serveDir(out);
    try {
      // The tag's script is asked for and never answered; the maker's host is gone.
      let tagAsked = false;
      await context.route(`**${stubTagPath}*`, () => {
        tagAsked = true;
      });
      await context.route(`https://${testHost}/**`, (route) => route.abort('internetdisconnected'));
      await page.setViewportSize({ width: 1280, height: 800 });
      // The update gifts' notice would hold the game a second after it starts; this page flag leaves them out.
      await page.addInitScript(() => {
        (window as { __noPrologue?: boolean }).__noPrologue = true;
      });
      await page.goto(server.baseUrl, { waitUntil: 'commit' });
      await page.waitForFunction(() => (window as GameWindow).app?.ticker !== undefined, null, { timeout: bootLimitMs });
      assert.ok(tagAsked, 'the page asked for its analytics tag');
      // The demo street runs under the title.
      await page.waitForTimeout(1_500);
      assert.ok((await photograph(page, 'boot-offline-title')) > 40, 'the street is drawn');

      await page.evaluate(() => (window as GameWindow).startGame!(true, 'Tèo'));
      await skipToWork(page);
      const started = await elapsed(page);
      await page.waitForFunction((from) => ((window as GameWindow).sim?.elapsed ?? 0) > from + 0.5, started, { timeout: bootLimitMs });
      await photograph(page, 'boot-offline-game');

      await setHidden(page, true);
      const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('quenvale/save/v3') ?? 'null'));
      assert.equal(saved?.name, 'Tèo', 'hiding the page saved the game');
      const hiddenAt = await elapsed(page);
      await page.waitForTimeout(1_000);
      assert.equal(await elapsed(page), hiddenAt, 'no step runs while the page is hidden');

      await setHidden(page, false);
      await page.waitForFunction((from) => ((window as GameWindow).sim?.elapsed ?? 0) > from, hiddenAt, { timeout: bootLimitMs });
      assert.equal(await page.locator('#err').count(), 0, 'no error overlay');
      assert.deepEqual(pageErrors, []);
    } finally {
      await server.close();
    }
  } finally {
    await rm(out, { recursive: true, force: true });
  }
}
