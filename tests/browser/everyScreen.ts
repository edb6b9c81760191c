// Every screen, canvas panel, card, notice and picture dialog at a window
// size, each saved and all on one contact sheet, for a person to look
// through. Split in two halves so that each test stays short.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';
import { mount, openSheet, type Screen } from './hud-sheet';

const screens: ReadonlyArray<Screen> = ['title', 'fresh', 'name', 'pause', 'hud', 'panel', 'decision'];
/** Cards and notices slide or fade in, pictures are drawn after their fonts: this long. */
const SETTLE_MS = 800;

/** The screens and canvas panels at w × h, on the sheet hud-screens-<w>x<h>.png. */
export async function screensAndPanels(t: BrowserTestContext, w: number, h: number): Promise<void> {
  const { page, pageErrors } = t;
  const size = `${w}x${h}`;
  await openSheet(t, w, h);
  for (const screen of screens) {
    await mount(page, screen);
    await keep(page, `${size}-${screen}`);
    await page.evaluate(() => document.getElementById('name-prompt')?.remove());
  }
  await openPanels(t, w, h);
  const { panels } = await page.evaluate(() => window.sheetNames());
  for (const name of panels) {
    await page.evaluate((n) => window.showPanel(n), name);
    await keep(page, `${size}-panel-${name}`);
  }
  await contactSheet(page, `screens-${size}`);
  assert.deepEqual(pageErrors, []);
}

/** The cards, notices and picture dialogs at w × h, on the sheet hud-overlays-<w>x<h>.png. */
export async function overlays(t: BrowserTestContext, w: number, h: number): Promise<void> {
  const { page, pageErrors } = t;
  const size = `${w}x${h}`;
  await openPanels(t, w, h);
  const { overlays: names } = await page.evaluate(() => window.sheetNames());
  for (const name of names) {
    await page.evaluate((n) => window.showOverlay(n), name);
    await page.waitForTimeout(SETTLE_MS);
    await keep(page, `${size}-${name}`);
    await page.evaluate(() => window.clearOverlays());
  }
  await contactSheet(page, `overlays-${size}`);
  assert.deepEqual(pageErrors, []);
}
