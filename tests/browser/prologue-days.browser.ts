// A first-time game played from the title as a player would: the name, the
// prologue's first day with its questions and cut-scenes (the page reloaded
// in the middle of one comes back into a game that plays on), the day's close
// with the Books page's balance sheet, and day 2 up to the collapse at noon,
// whose notice starts the class. The class's lessons are classroom's; the
// hand-over from the collapse through the class into the real game and on
// into day 3 is prologue-game's.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { playDays, shot, unequalSides } from './playDays';
import { startNamedGame, stepLimitMs, type FlowWindow } from './stageControls';

export default async function prologueDays({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 360, height: 640 });
  await startNamedGame(page, url('/'), 'Bé Na');
  assert.equal(await page.evaluate(() => (window as unknown as FlowWindow).sim!.prologue !== null), true, 'a first-time game opens with the prologue');

  const played = await playDays(page, {
    prefix: 'prologue-days',
    reloadInCut: true,
    limitMs: 240_000,
    goal: (_now, log) => log.includes('#pro-bankrupt'),
  });
  // The reload came back into the game without the title's click, and that game played on to its close.
  assert.ok(played.reloaded, `a cut-scene came in the prologue, and the page was reloaded during it: ${played.log.join(' · ')}`);
  assert.ok(played.log.indexOf('day 1 closed') > played.log.indexOf('reloaded'), `the reloaded game played on: ${played.log.join(' · ')}`);
  // The notice's restart opens the class on the stage, above everything.
  await page.waitForFunction(
    () => (window as unknown as { app: { stage: { children: Array<{ zIndex: number; visible: boolean }> } } }).app.stage.children.some((c) => c.zIndex === 99999 && c.visible),
    null,
    { timeout: stepLimitMs },
  );
  await shot(page, 'prologue-days-class');
  assert.equal(played.balances.length, 1, `the Books page was opened after the prologue's day: ${played.balances.join(' · ')}`);
  assert.deepEqual(unequalSides(played.balances), [], 'the balance sheet shows two equal sides after the close');
  assert.deepEqual(pageErrors, []);
}
