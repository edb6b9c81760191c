import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';

const panels = ['menu-goods', 'menu-slot', 'menu-deal', 'menu-build'];

/**
 * The upgrade menu's tabs over their seeded worlds, drawn and saved: a lot's
 * tab is 760 high, and with the deal row 878. The pictures end on one sheet.
 */
export default async function hudMenu(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  for (const name of panels) {
    await page.evaluate((n) => window.showPanel(n), name);
    const info = await page.evaluate(() => window.panelInfo());
    assert.notEqual(info.kind, null, `${name} opened no panel`);
    await keep(page, `panel-${name}`);
    if (name === 'menu-deal') assert.equal(info.height, 878);
    if (name === 'menu-slot') assert.equal(info.height, 760);
  }
  await contactSheet(page, 'menu-sheet');
  assert.deepEqual(pageErrors, []);
}
