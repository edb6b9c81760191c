import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels, showOverlays } from './hud-panels-sheet';

const cards: Array<[name: string, id: string]> = [
  ['angel', 'angel-offer'],
  ['offer', 'offer-card'],
  ['deal', 'deal-card'],
  ['takeover', 'takeover-card'],
];

/**
 * The offer cards over their seeded worlds, drawn and saved: a takeover whose
 * accept the world refuses stays open with the refusal. The pictures end on one sheet.
 */
export default async function hudCards(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showOverlays(page, cards, 'card', async (name) => {
    if (name !== 'takeover') return;
    await keep(page, 'card-takeover-offer');
    await page.click('#to-accept');
    assert.ok(await page.isVisible('#takeover-card'), 'a refused takeover closed');
    assert.match((await page.textContent('#takeover-card')) ?? '', /Chủ tiệm muốn nghĩ thêm một đêm/);
  });
  await contactSheet(page, 'cards-sheet');
  assert.deepEqual(pageErrors, []);
}
