import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveDataUrl } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/shops/dev/shopSheets.ts', import.meta.url));

declare global {
  interface Window {
    drawShopSheets(widths?: readonly number[]): Promise<Array<{ title: string; png: string }>>;
  }
}

/**
 * Every shop kind's front at both widths, at 5:30, noon and 21:00, in the
 * rain and in a power cut, saved as build/browser-shots/shops-fronts-<width>.png;
 * the shops with a scene of their own later in their day as shops-scenes-<width>.png.
 */
export default async function shopFronts({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const sheets = await page.evaluate(() => window.drawShopSheets());
  for (const sheet of sheets) saveDataUrl(sheet.png, `shops-${sheet.title}`);
  assert.deepEqual(
    sheets.map((s) => s.title),
    ['fronts-452', 'fronts-300', 'scenes-452', 'scenes-300'],
  );
  for (const sheet of sheets) assert.ok(sheet.png.length > 50000, `the sheet "${sheet.title}" came out nearly empty`);
  assert.deepEqual(pageErrors, []);
}
