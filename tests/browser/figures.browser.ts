import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

const sheetsPage = fileURLToPath(new URL('../../src/scene/figures/dev/figureSheets.ts', import.meta.url));
const shots = fileURLToPath(new URL('../../build/browser-shots/', import.meta.url));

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
  mkdirSync(shots, { recursive: true });
  result.sheets.forEach((sheet, i) => {
    writeFileSync(`${shots}figures-${i + 1}.png`, Buffer.from(sheet.png.replace(/^data:image\/png;base64,/, ''), 'base64'));
  });
  assert.equal(result.sheets.length, 7);
  for (const sheet of result.sheets) assert.ok(sheet.png.length > 20000, `sheet "${sheet.title}" came out nearly empty`);
  assert.equal(result.legCacheEmptied, 1, 'the leg cache emptied past its limit');
  assert.deepEqual(pageErrors, []);
}
