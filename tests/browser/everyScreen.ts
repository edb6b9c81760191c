// Every screen, canvas panel, card, notice and picture dialog at a window
// size, each saved and put on contact sheets for a person to look through.
// Each test takes one part of one kind, so that none runs long on a slow
// machine: a page load, a few mounts and their pictures.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';
import { mount, openSheet, type Screen } from './hud-sheet';

const screens: ReadonlyArray<Screen> = ['title', 'fresh', 'name', 'pause', 'hud', 'panel', 'decision'];
/** Cards and notices slide or fade in, pictures are drawn after their fonts: this long. */
const SETTLE_MS = 800;
/** The panels and the overlays are each saved in this many tests. */
const PARTS = 2;

/** The part-th of PARTS nearly equal runs of the names (counting from 1). */
function partOf(names: readonly string[], part: number): string[] {
  const size = Math.ceil(names.length / PARTS);
  return names.slice((part - 1) * size, part * size);
}

async function finish(t: BrowserTestContext, sheet: string): Promise<void> {
  await contactSheet(t.page, sheet);
  assert.deepEqual(t.pageErrors, []);
}

/** The title, name prompt, pause menu and HUD screens at w × h, on the sheet hud-screens-<w>x<h>.png. */
export async function screensSheet(t: BrowserTestContext, w: number, h: number): Promise<void> {
  const { page } = t;
  const size = `${w}x${h}`;
  await openSheet(t, w, h);
  for (const screen of screens) {
    await mount(page, screen);
    await keep(page, `${size}-${screen}`);
    await page.evaluate(() => document.getElementById('name-prompt')?.remove());
  }
  await finish(t, `screens-${size}`);
}

async function namesOf(page: Page, kind: 'panels' | 'overlays', part: number): Promise<string[]> {
  const names = await page.evaluate(() => window.sheetNames());
  return partOf(names[kind], part);
}

/** One part of the canvas panels at w × h, on the sheet hud-panels-<part>-<w>x<h>.png. */
export async function panelsSheet(t: BrowserTestContext, w: number, h: number, part: number): Promise<void> {
  const { page } = t;
  const size = `${w}x${h}`;
  await openPanels(t, w, h);
  for (const name of await namesOf(page, 'panels', part)) {
    await page.evaluate((n) => window.showPanel(n), name);
    await keep(page, `${size}-panel-${name}`);
  }
  await finish(t, `panels-${part}-${size}`);
}

/** One part of the cards, notices and picture dialogs at w × h, on the sheet hud-overlays-<part>-<w>x<h>.png. */
export async function overlaysSheet(t: BrowserTestContext, w: number, h: number, part: number): Promise<void> {
  const { page } = t;
  const size = `${w}x${h}`;
  await openPanels(t, w, h);
  for (const name of await namesOf(page, 'overlays', part)) {
    await page.evaluate((n) => window.showOverlay(n), name);
    await page.waitForTimeout(SETTLE_MS);
    await keep(page, `${size}-${name}`);
    await page.evaluate(() => window.clearOverlays());
  }
  await finish(t, `overlays-${part}-${size}`);
}
