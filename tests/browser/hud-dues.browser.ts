import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, openPanels, showOverlays } from './hud-panels-sheet';

const cards: Array<[name: string, id: string]> = [
  ['tax', 'tax-card'],
  ['gripe', 'gripe-card'],
  ['lease', 'lease-card'],
];

/**
 * The tax, landlord and rent cards over their seeded worlds, drawn and saved:
 * a rent asked off twice has both extensions disabled. The pictures end on one sheet.
 */
export default async function hudDues(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showOverlays(page, cards, 'card', async (name) => {
    if (name !== 'lease') return;
    assert.deepEqual(await page.$$eval('#lease-3, #lease-5', (buttons) => buttons.map((b) => (b as HTMLButtonElement).disabled)), [true, true]);
    assert.match((await page.textContent('#lease-card')) ?? '', /Đã xin khất 2 lần rồi/);
  });
  await contactSheet(page, 'dues-sheet');
  assert.deepEqual(pageErrors, []);
}
