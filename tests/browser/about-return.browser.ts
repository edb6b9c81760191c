// The about page and back: the pause menu's "Giới thiệu" saves the running
// game before the page goes, and the about page's "← Vào game" brings the
// player straight back into that game, with no stop at the title.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { bootLimitMs, startNamedGame, stepLimitMs, tap, waitMenu, type FlowWindow } from './stageControls';

export default async function aboutReturn({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 480, height: 800 });
  await page.addInitScript(() => {
    (window as { __noPrologue?: boolean }).__noPrologue = true;
  });
  await startNamedGame(page, url('/'), 'Bé Na');
  await page.evaluate(() => (window as unknown as FlowWindow).sim!.skipIntro());
  // Cash the last save does not hold yet: only the save on the way out keeps it.
  const left = await page.evaluate(() => {
    const sim = (window as unknown as FlowWindow).sim!;
    sim.coins = 4321;
    return { day: sim.day, coins: sim.coins };
  });

  await page.keyboard.press('Escape');
  await waitMenu(page, true);
  await Promise.all([page.waitForURL(/about\.html$/, { timeout: stepLimitMs }), tap(page, 'pause-about')]);
  await page.screenshot({ path: await screenshotPath('about-return-page'), timeout: stepLimitMs });

  await page.click('a.back', { timeout: stepLimitMs });
  await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.demo === false, null, { timeout: bootLimitMs });
  const back = await page.evaluate(() => {
    const sim = (window as unknown as FlowWindow).sim!;
    return { day: sim.day, coins: Math.round(sim.coins), report: document.querySelector('#sync-report') !== null };
  });
  assert.deepEqual(back, { ...left, report: false }, 'back in the same game, as it was saved on the way out, with nothing to confirm');
  await page.screenshot({ path: await screenshotPath('about-return-game'), timeout: stepLimitMs });
  assert.deepEqual(pageErrors, []);
}
