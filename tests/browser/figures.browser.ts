import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveSheets } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/scene/dev/figures/figureSheets.ts', import.meta.url));

interface FigureSheets {
  sheets: Array<{ title: string; png: string }>;
  legCacheEmptied: number;
}

declare global {
  interface Window {
    drawFigureSheets(): Promise<FigureSheets>;
  }
}

/**
 * The figures' development page mounts the real views on a Pixi stage over
 * seeded street scenes (every kind of person, riders and pillions, the rain,
 * a ceremony, a tow and an inspection, animals, a stepped street) and saves
 * each as build/browser-shots/figures-<n>.png to look at. Animals keep
 * drawing after more leg drawings than the cache keeps.
 */
export default async function figures({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const result = await page.evaluate(() => window.drawFigureSheets());
  saveSheets('figures', result.sheets);
  assert.equal(result.sheets.length, 7);
  for (const sheet of result.sheets) assert.ok(sheet.png.length > 20000, `sheet "${sheet.title}" came out nearly empty`);
  assert.equal(result.legCacheEmptied, 1, 'the leg cache emptied past its limit');
  assert.deepEqual(pageErrors, []);
}
