import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels, showEach } from './hud-panels-sheet';

const panels = ['incident', 'surprise', 'storyChoice'];

/**
 * The gang's demand, a surprise visit and a story choice over their seeded
 * worlds, drawn and saved; answers the cash does not cover are greyed out.
 * The upgrade menu and the surprise visit also in a portrait window. The
 * pictures end on one sheet.
 */
export default async function hudVisits(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showEach(page, panels, (name, info) => {
    if (name === 'surprise') assert.deepEqual(info.controls, ['uioff:Chọn', 'uioff:Chọn', 'ui:Chọn']);
  });
  await page.setViewportSize({ width: 540, height: 960 });
  for (const name of ['menu-slot', 'surprise']) {
    await page.evaluate((n) => window.showPanel(n), name);
    await keep(page, `panel-${name}-portrait`);
  }
  await contactSheet(page, 'visits-sheet');
  assert.deepEqual(pageErrors, []);
}
