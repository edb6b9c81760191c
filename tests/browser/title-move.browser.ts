// The title's move pill on the former web host, on the real page: the host
// move starts with the title and shows its pill; a game hides it, and the way
// back to the title shows it again, once.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
// @ts-expect-error The runner's browser launcher is a plain script without type declarations.
import { launchChromium } from './launchChromium.mjs';
import { buildOnlineSite, testFormerHost } from './online-site';
import { screenshotPath } from './screenshots';
import { byPath, scriptApi } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';
import { bootLimitMs, stepLimitMs, tap, waitControl, waitMenu, type FlowWindow } from './stageControls';

const here = dirname(fileURLToPath(import.meta.url));
const gameEntry = join(here, '../../src/boot/main.ts');
const dayMs = 24 * 3_600_000;

const pills = (page: Page) => page.locator('.qnvl-move-pill').allInnerTexts();
const hostPill = /^Chuyển nhà · còn \d ngày$/;

async function onePill(page: Page, when: string): Promise<void> {
  const shown = await pills(page);
  assert.equal(shown.length, 1, `${when}: ${shown.length} move pills`);
  assert.match(shown[0]!, hostPill);
}
const shot = async (page: Page, name: string) => page.screenshot({ path: await screenshotPath(`title-move-${name}`), timeout: stepLimitMs });

export default async function titleMove(_: BrowserTestContext): Promise<void> {
  const site = await mkdtemp(join(tmpdir(), 'qnvl-title-move-'));
  try {
    await buildOnlineSite(site, { entry: gameEntry });
    const server = await serveDir(site);
    const old = `http://${testFormerHost}:${new URL(server.baseUrl).port}/`;
    const browser: Browser = await launchChromium([
      `--host-resolver-rules=MAP ${testFormerHost} 127.0.0.1`,
      `--unsafely-treat-insecure-origin-as-secure=${old.slice(0, -1)}`,
    ]);
    try {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const config = { at: 1, moveDeadline: Date.now() + 3 * dayMs };
      await scriptApi(context, byPath(() => ({ '/api/config': [200, config] })));
      await context.addInitScript((remote) => {
        // The deadline is known from the first moment, as after an earlier visit.
        localStorage.getItem('quenvale/remote') ?? localStorage.setItem('quenvale/remote', remote);
        // The update gifts wait for this flag, so their notice stays off the menu's way.
        (window as { __noPrologue?: boolean }).__noPrologue = true;
      }, JSON.stringify(config));
      const page = await context.newPage();
      const errors: Error[] = [];
      page.on('pageerror', (error) => errors.push(error));
      // Off the production hosts `?debug` keeps the install gate away.
      await page.goto(`${old}?debug`);
      await page.waitForFunction(() => (window as unknown as FlowWindow).startGame !== undefined, null, { timeout: bootLimitMs });
      // The host move's invitation comes up with the title; later, the title with its pill.
      await page.locator('.qnvl-move[data-move="host"]').getByText('Để sau').click();
      await waitControl(page, 'Bắt đầu');
      await onePill(page, 'on the title');
      await shot(page, 'title');

      await tap(page, 'Bắt đầu');
      await page.fill('#name-prompt input[name="n"]', 'Bé Na');
      await page.press('#name-prompt input[name="n"]', 'Enter');
      await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.playerName === 'Bé Na', null, { timeout: stepLimitMs });
      assert.deepEqual(await pills(page), [], 'no move pill while playing');
      await page.evaluate(() => (window as unknown as FlowWindow).sim!.skipIntro());
      await tap(page, 'ui:Vào việc!');

      await page.keyboard.press('Escape');
      await waitMenu(page, true);
      await tap(page, 'Về màn chờ');
      await waitControl(page, 'Tiếp tục');
      await onePill(page, 'back on the title');
      await shot(page, 'back');
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      await browser.close();
      await server.close();
    }
  } finally {
    await rm(site, { recursive: true, force: true });
  }
}
