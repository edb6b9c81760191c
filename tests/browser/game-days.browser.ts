// The real game a player gets after the prologue (this device has been
// through it), played from the title into day 3: the opening, cut-scenes
// watched and skipped, and after each day's close the Books page's balance
// sheet, whose two sides must be equal.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { playDays, playsOn, shot, unequalSides } from './playDays';
import { startNamedGame } from './stageControls';

const LAST_DAY = 3;

export default async function gameDays({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 360, height: 640 });
  await page.addInitScript(() => localStorage.setItem('quenvale/prologue-done', '1'));
  await startNamedGame(page, url('/'), 'Bé Na');

  const played = await playDays(page, {
    prefix: 'game-days',
    limitMs: 250_000,
    fastUntilDay: LAST_DAY,
    goal: (now) => now.day >= LAST_DAY && now.phase === 'open' && now.hour >= 6,
  });
  await shot(page, 'game-days-day3');
  assert.ok(await playsOn(page), 'the game plays on in day 3');
  assert.equal(played.balances.length, LAST_DAY - 1, `the Books page was opened after each day's close: ${played.balances.join(' · ')}`);
  assert.deepEqual(unequalSides(played.balances), [], 'the balance sheet shows two equal sides after every close');
  assert.deepEqual(pageErrors, []);
}
