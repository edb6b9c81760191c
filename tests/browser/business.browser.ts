import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveSheets } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/scene/stalls/dev/businessSheets.ts', import.meta.url));

interface BusinessSheet {
  title: string;
  png: string;
}

declare global {
  interface Window {
    drawBusinessSheets(): Promise<BusinessSheet[]>;
  }
}

/**
 * The business views' development page mounts the real vehicle, stall,
 * ticket-stand, gate and sidewalk-gear views on a Pixi stage over seeded
 * worlds (every vehicle shape, every stall kind at tiers 1 to 4, the stand
 * at its levels, the states of a lot) and saves each sheet as
 * build/browser-shots/business-<n>.png to look at.
 */
export default async function business({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const sheets = await page.evaluate(() => window.drawBusinessSheets());
  saveSheets('business', sheets);
  const titles = sheets.map((sheet) => sheet.title);
  for (const title of ['Xe cộ theo dáng', 'Quầy theo nấc 1/', 'Quầy vé số theo cấp', 'Lô và quầy qua từng lúc']) {
    assert.ok(titles.some((t) => t.startsWith(title)), `no sheet "${title}"`);
  }
  for (const sheet of sheets) assert.ok(sheet.png.length > 50000, `sheet "${sheet.title}" came out nearly empty`);
  assert.deepEqual(pageErrors, []);
}
