// The panels' development page (src/boot/hudPage/panelSheet.ts) for the browser
// tests: opening panels and cards, reading them and keeping their pictures
// for one contact sheet.

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { openSheet } from './hud-sheet';
import { saveDataUrl, shotPath } from './screenshots';

const panelSheet = fileURLToPath(new URL('../../src/boot/hudPage/panelSheet.ts', import.meta.url));
/** Cards and notices slide or fade in this long. */
const ENTRANCE_MS = 400;

export interface PanelInfo {
  kind: string | null;
  height: number;
  texts: string[];
  controls: string[];
}

declare global {
  interface Window {
    showPanel(name: string): Promise<void>;
    showOverlay(name: string): Promise<void>;
    panelInfo(): PanelInfo;
    redeemCalls(): string[];
    qrBoxOf(text: string): { x: number; y: number; w: number; h: number };
    fineLines(): Promise<Array<{ text: string; x: number; y: number }>>;
    showTellingPhoto(): void;
    sheetNames(): { panels: string[]; overlays: string[] };
    clearOverlays(): void;
    framedRegion(): { left: number; top: number; side: number };
    cardSources(dataUrl: string, points: ReadonlyArray<readonly [number, number]>): Promise<Array<{ x: number; y: number }>>;
  }
}

/** Opens the panels' page at a viewport size. */
export const openPanels = (t: BrowserTestContext, width = 1280, height = 800) => openSheet(t, width, height, [panelSheet]);

/** The pictures saved so far, for the contact sheet. */
const saved: Array<{ name: string; png: Buffer }> = [];

/** Saves what the page shows as build/browser-shots/hud-<name>.png and keeps it for the contact sheet. */
export async function keep(page: Page, name: string): Promise<void> {
  const png = await page.screenshot({ path: shotPath(`hud-${name}`) });
  saved.push({ name, png });
}

/** Opens each canvas panel in turn, checks that it opened, keeps its picture and hands what it shows to `check`. */
export async function showEach(page: Page, names: readonly string[], check: (name: string, info: PanelInfo) => Promise<void> | void = () => {}): Promise<void> {
  for (const name of names) {
    await page.evaluate((n) => window.showPanel(n), name);
    const info = await page.evaluate(() => window.panelInfo());
    assert.notEqual(info.kind, null, `${name} opened no panel`);
    await keep(page, `panel-${name}`);
    await check(name, info);
  }
}

/** Opens each overlay (name, element id) in turn once it has slid in, keeps its picture, lets `check` look, then takes it away. */
export async function showOverlays(page: Page, overlays: ReadonlyArray<readonly [string, string]>, prefix: string, check: (name: string) => Promise<void> = async () => {}): Promise<void> {
  for (const [name, id] of overlays) {
    await page.evaluate((n) => window.showOverlay(n), name);
    await page.waitForSelector(`#${id}`);
    await page.waitForTimeout(ENTRANCE_MS);
    await check(name);
    await keep(page, `${prefix}-${name}`);
    await page.evaluate((i) => document.getElementById(i)?.remove(), id);
  }
}

/** Puts every picture kept in this test on one sheet, four across with their names, as hud-<name>.png. */
export async function contactSheet(page: Page, name: string): Promise<void> {
  const pictures = saved.splice(0).map((shot) => ({ name: shot.name, src: `data:image/png;base64,${shot.png.toString('base64')}` }));
  const data = await page.evaluate(async (list) => {
    const cell = { w: 480, h: 300, caption: 26 };
    const cols = 4;
    const canvas = document.createElement('canvas');
    canvas.width = cols * cell.w;
    canvas.height = Math.ceil(list.length / cols) * (cell.h + cell.caption);
    const ctx = canvas.getContext('2d')!;
    ctx.fillStyle = '#2b211b';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    for (const [i, picture] of list.entries()) {
      const img = new Image();
      img.src = picture.src;
      await img.decode();
      const x = (i % cols) * cell.w;
      const y = Math.floor(i / cols) * (cell.h + cell.caption);
      ctx.drawImage(img, x + 4, y + cell.caption, cell.w - 8, cell.h - 4);
      ctx.fillStyle = '#fffdf6';
      ctx.font = '700 18px Mali, sans-serif';
      ctx.fillText(picture.name, x + 8, y + 19);
    }
    return canvas.toDataURL('image/png');
  }, pictures);
  saveDataUrl(data, `hud-${name}`);
}
