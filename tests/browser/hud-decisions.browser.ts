import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';

const panels = ['story', 'raidWarn', 'raid', 'crash'];

/**
 * The chapter frame, the raid's warning, the raid and a crash over their
 * seeded worlds, drawn and saved with their answers as labelled buttons; a
 * raid's fine the cash does not cover cannot be paid. The pictures end on one sheet.
 */
export default async function hudDecisions(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  for (const name of panels) {
    await page.evaluate((n) => window.showPanel(n), name);
    const info = await page.evaluate(() => window.panelInfo());
    assert.notEqual(info.kind, null, `${name} opened no panel`);
    await keep(page, `panel-${name}`);
    if (name === 'raid') assert.deepEqual(info.controls, ['uioff:Đưa 500k', 'ui:Không dẹp']);
  }
  await contactSheet(page, 'decisions-sheet');
  assert.deepEqual(pageErrors, []);
}
