// A first-time game played from the title as a player would: the name, the
// prologue's day with its questions and cut-scenes (the page reloaded in the
// middle of one comes back into a game that plays on), the day's close with
// the Books page's balance sheet, the collapse at noon of day 2, the class
// and its certificate, and the real game that follows. That game's own days
// are played on by game-days.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { playDays, playsOn, shot, unequalSides } from './playDays';
import { bootLimitMs, stepLimitMs, tap, type FlowWindow } from './stageControls';

export default async function prologueDays({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 480, height: 800 });
  await page.goto(url('/'));
  await page.waitForFunction(() => (window as unknown as FlowWindow).startGame !== undefined, null, { timeout: bootLimitMs });
  await tap(page, 'Bắt đầu');
  await page.waitForSelector('#name-prompt', { timeout: stepLimitMs });
  await page.fill('#name-prompt input[name="n"]', 'Bé Na');
  await page.press('#name-prompt input[name="n"]', 'Enter');
  await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.playerName === 'Bé Na', null, { timeout: stepLimitMs });
  assert.equal(await page.evaluate(() => (window as unknown as FlowWindow).sim!.prologue !== null), true, 'a first-time game opens with the prologue');

  // The certificate's "Vào làm ăn" starts the real game.
  const played = await playDays(page, {
    prefix: 'prologue-days',
    reloadInCut: true,
    limitMs: 250_000,
    goal: (now, log) => log.includes('#pro-cert') && !now.prologue && !now.intro && now.phase === 'open',
  });
  await shot(page, 'prologue-days-game');
  assert.ok(played.reloaded, `a cut-scene came in the prologue, and the page was reloaded during it: ${played.log.join(' · ')}`);
  assert.ok(await playsOn(page), 'the game after the prologue plays');
  assert.equal(played.balances.length, 1, `the Books page was opened after the prologue's day: ${played.balances.join(' · ')}`);
  assert.deepEqual(unequalSides(played.balances), [], 'the balance sheet shows two equal sides after the close');
  assert.deepEqual(pageErrors, []);
}
