import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

const sheetsPage = fileURLToPath(new URL('../../src/acts/dev/actSheets.ts', import.meta.url));
const shots = fileURLToPath(new URL('../../build/browser-shots/', import.meta.url));

interface ActSheets {
  sheets: Array<{ title: string; png: string }>;
  failed: string[];
}

declare global {
  interface Window {
    drawActSheets(): Promise<ActSheets>;
  }
}

/**
 * The stall acts' development page plays every act of every kind through
 * whole runs at tiers 1 to 4, dry and in rain, on the real rig and baker,
 * and saves one contact sheet per kind as build/browser-shots/acts-<kind>.png
 * with each act caught mid-run in front of its stall.
 */
export default async function acts({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const result = await page.evaluate(() => window.drawActSheets());
  mkdirSync(shots, { recursive: true });
  for (const sheet of result.sheets) {
    writeFileSync(`${shots}acts-${sheet.title}.png`, Buffer.from(sheet.png.replace(/^data:image\/png;base64,/, ''), 'base64'));
  }
  assert.deepEqual(result.failed, [], 'every act plays through without a fault');
  assert.equal(result.sheets.length, 12);
  for (const sheet of result.sheets) assert.ok(sheet.png.length > 20000, `the sheet of "${sheet.title}" came out nearly empty`);
  assert.deepEqual(pageErrors, []);
}
