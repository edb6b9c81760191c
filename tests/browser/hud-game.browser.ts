import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { mount, openSheet, shoot } from './hud-sheet';

/** The HUD over a seeded world, the pause menu and panels of the kit, saved as pictures in both layouts. */
export default async function hudGame(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openSheet(t, 1280, 800);
  for (const screen of ['hud', 'panel', 'decision', 'pause'] as const) {
    await mount(page, screen);
    await shoot(page, `${screen}-landscape`);
  }
  await page.setViewportSize({ width: 540, height: 960 });
  for (const screen of ['hud', 'panel'] as const) {
    await mount(page, screen);
    await shoot(page, `${screen}-portrait`);
  }
  assert.deepEqual(pageErrors, []);
}
