import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';

const cards: Array<[name: string, id: string]> = [
  ['angel', 'angel-offer'],
  ['offer', 'offer-card'],
  ['deal', 'deal-card'],
  ['takeover', 'takeover-card'],
  ['tax', 'tax-card'],
  ['gripe', 'gripe-card'],
  ['lease', 'lease-card'],
];

/**
 * The offer and obligation cards over their seeded worlds, drawn and saved:
 * a takeover whose accept the world refuses stays open with the refusal; a
 * rent asked off twice has both extensions disabled. The pictures end on one sheet.
 */
export default async function hudCards(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  for (const [name, id] of cards) {
    await page.evaluate((n) => window.showOverlay(n), name);
    await page.waitForSelector(`#${id}`);
    await page.waitForTimeout(400);
    await keep(page, `card-${name}`);
    if (name === 'takeover') {
      await page.click('#to-accept');
      assert.ok(await page.isVisible('#takeover-card'), 'a refused takeover closed');
      assert.match((await page.textContent('#takeover-card')) ?? '', /Chủ tiệm muốn nghĩ thêm một đêm/);
      await keep(page, 'card-takeover-refused');
    }
    if (name === 'lease') {
      assert.deepEqual(await page.$$eval('#lease-3, #lease-5', (buttons) => buttons.map((b) => (b as HTMLButtonElement).disabled)), [true, true]);
      assert.match((await page.textContent('#lease-card')) ?? '', /Đã xin khất 2 lần rồi/);
    }
    await page.evaluate((i) => document.getElementById(i)?.remove(), id);
  }
  await contactSheet(page, 'cards-sheet');
  assert.deepEqual(pageErrors, []);
}
