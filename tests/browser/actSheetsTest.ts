import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveDataUrl } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/scene/dev/figures/actSheets.ts', import.meta.url));

interface ActSheets {
  sheets: Array<{ title: string; png: string }>;
  failed: string[];
}

declare global {
  interface Window {
    drawActSheets(kinds: readonly string[]): Promise<ActSheets>;
  }
}

/**
 * A browser test of the stall acts' development page for some kinds: every
 * act plays through whole runs at tiers 1 to 4, dry and in rain, on the real
 * rig and baker, and each kind's contact sheet, every act caught mid-run in
 * front of its stall, is saved as build/browser-shots/acts-<kind>.png.
 */
export function actSheetsTest(kinds: readonly string[]) {
  return async function acts({ page, pageErrors }: BrowserTestContext): Promise<void> {
    const script = await pageScript([sheetsPage]);
    await page.goto('about:blank');
    await page.addScriptTag({ content: script });
    const result = await page.evaluate((k) => window.drawActSheets(k), kinds);
    for (const sheet of result.sheets) saveDataUrl(sheet.png, `acts-${sheet.title}`);
    assert.deepEqual(result.failed, [], 'every act plays through without a fault');
    assert.deepEqual(
      result.sheets.map((s) => s.title),
      kinds,
    );
    for (const sheet of result.sheets) assert.ok(sheet.png.length > 20000, `the sheet of "${sheet.title}" came out nearly empty`);
    assert.deepEqual(pageErrors, []);
  };
}
