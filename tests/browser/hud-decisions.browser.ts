import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, openPanels, showEach } from './hud-panels-sheet';

const panels = ['story', 'raidWarn', 'raid', 'crash'];

/**
 * The chapter frame, the raid's warning, the raid and a crash over their
 * seeded worlds, drawn and saved with their answers as labelled buttons; a
 * raid's fine the cash does not cover cannot be paid. The pictures end on one sheet.
 */
export default async function hudDecisions(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showEach(page, panels, (name, info) => {
    if (name === 'raid') assert.deepEqual(info.controls, ['uioff:Đưa 500k', 'ui:Không dẹp']);
  });
  await contactSheet(page, 'decisions-sheet');
  assert.deepEqual(pageErrors, []);
}
