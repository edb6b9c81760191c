// The hand-over of a first-time game from the prologue into the real game,
// played through the page: the prologue's two days are brought up to just
// before the collapse at noon of day 2 through the world's own operations
// (prologue-days plays them as a player would), then the collapse and its
// notice, the accounting class (its steps run faster) with every lesson
// card and the certificate, and the new game the class starts under the
// player's name, played into day 3 with the Books page's balance sheet read
// after each close. The player has chosen the quiet street, whose fewer
// passers let the world's steps keep pace with a loaded machine.

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { forwardPrologue } from './forwardPrologue';
import { playDays, shot, unequalSides } from './playDays';
import { startNamedGame, type FlowWindow } from './stageControls';
import { stepClassFaster } from './stepClassFaster';

const NAME = 'Bé Na';
const LAST_DAY = 3;
/** The accounting class's lessons, each answered on its card. */
const LESSONS = 10;
const QUIET_STREET = '0';

export default async function prologueGame({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 360, height: 640 });
  await page.addInitScript((level) => localStorage.setItem('quenvale/lively', level), QUIET_STREET);
  const started = Date.now();
  const seconds = (since: number) => ((Date.now() - since) / 1000).toFixed(0);
  await startNamedGame(page, url('/'), NAME);
  const named = Date.now();
  await forwardPrologue(page, 2, 11.5);
  console.log(`    named in ${seconds(started)} s, the prologue forwarded in ${seconds(named)} s`);
  const forwarded = Date.now();
  await stepClassFaster(page);

  const played = await playDays(page, {
    prefix: 'prologue-game',
    limitMs: 200_000,
    fastUntilDay: LAST_DAY,
    goal: (now) => !now.prologue && now.day >= LAST_DAY && now.phase === 'open' && now.hour >= 6,
  });
  console.log(`    the notice, the class and two days played in ${seconds(forwarded)} s`);
  await shot(page, 'prologue-game-day3');
  const { log } = played;
  const steps = log.join(' · ');
  const at = (what: string) => log.indexOf(what);
  // The collapse's notice opens the class, whose certificate starts the real game; its days close after it.
  assert.ok(at('#pro-bankrupt') >= 0 && at('#pro-bankrupt') < at('#pro-lesson'), `the notice came and its restart opened the class: ${steps}`);
  assert.equal(log.filter((what) => what === '#pro-lesson').length, LESSONS, `every lesson came on its card: ${steps}`);
  assert.ok(at('#pro-cert') > log.lastIndexOf('#pro-lesson'), `the certificate came after the last lesson: ${steps}`);
  assert.ok(at('day 1 closed') > at('#pro-cert'), `the real game's first day closed after the class: ${steps}`);
  const game = await page.evaluate(() => {
    const sim = (window as unknown as FlowWindow).sim!;
    return { name: sim.playerName, prologue: sim.prologue !== null, done: localStorage.getItem('quenvale/prologue-done') };
  });
  assert.deepEqual(game, { name: NAME, prologue: false, done: '1' }, 'the class hands the player, by name, to a game without the prologue');
  assert.equal(played.balances.length, LAST_DAY - 1, `the Books page was opened after each close of the real game: ${played.balances.join(' · ')}`);
  assert.deepEqual(unequalSides(played.balances), [], 'the balance sheet shows two equal sides after every close');
  assert.deepEqual(pageErrors, []);
}
