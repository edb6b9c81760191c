import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, openPanels, showEach } from './hud-panels-sheet';

const panels = ['menu-goods', 'menu-slot', 'menu-deal', 'menu-build'];

/**
 * The upgrade menu's tabs over their seeded worlds, drawn and saved: a lot's
 * tab is 760 high, and with the deal row 878. The pictures end on one sheet.
 */
export default async function hudMenu(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showEach(page, panels, (name, info) => {
    if (name === 'menu-deal') assert.equal(info.height, 878);
    if (name === 'menu-slot') assert.equal(info.height, 760);
  });
  await contactSheet(page, 'menu-sheet');
  assert.deepEqual(pageErrors, []);
}
