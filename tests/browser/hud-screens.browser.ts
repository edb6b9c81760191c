import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { mount, openSheet, shoot } from './hud-sheet';

/** The title screen, its erase question and the name prompt, saved as pictures in both layouts. */
export default async function hudScreens(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openSheet(t, 1280, 800);
  for (const screen of ['title', 'fresh', 'name'] as const) {
    await mount(page, screen);
    await shoot(page, `${screen}-landscape`);
  }
  assert.equal(await page.inputValue('#name-prompt input[name="n"]'), 'Tavin');
  await page.setViewportSize({ width: 540, height: 960 });
  await mount(page, 'title');
  await shoot(page, 'title-portrait');
  assert.deepEqual(pageErrors, []);
}
