import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { keep, openPanels } from './hud-panels-sheet';
import { tap } from './hud-sheet';

/**
 * The game-over panel shows the closure paper by itself, then the share
 * prompt; "Chơi lại từ đầu" leaves no "quenvale/save…" key, writes the
 * closure record and the cleared time, and reloads the page.
 */
export default async function hudGameOver(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await page.evaluate(() => {
    for (const key of ['quenvale/save/v3', 'quenvale/save/v3/world', 'quenvale/save/v3/day', 'quenvale/ties']) localStorage.setItem(key, '{}');
  });
  await page.evaluate(() => window.showPanel('gameover'));
  await page.waitForSelector('#photo-dialog img');
  await page.waitForTimeout(500);
  await keep(page, 'gameover-paper');
  await page.click('#photo-close');
  await page.waitForSelector('#pro-share');
  await keep(page, 'gameover-share');
  await page.click('#pro-share-close');
  await keep(page, 'panel-gameover');
  const reloaded = page.waitForEvent('load');
  await tap(page, 'ui:Chơi lại từ đầu');
  await reloaded;
  const keys = await page.evaluate(() => Object.keys(localStorage).sort());
  assert.deepEqual(keys.filter((key) => key.startsWith('quenvale/save')), []);
  assert.ok(keys.includes('quenvale/closure') && keys.includes('quenvale/store/cleared-at') && !keys.includes('quenvale/ties'), keys.join(', '));
  const closure = await page.evaluate(() => JSON.parse(localStorage.getItem('quenvale/closure')!));
  assert.equal(closure.reason, 'Nợ đại lý quá hạn 10 ngày');
  assert.equal(closure.day, 9);
  assert.deepEqual(pageErrors, []);
}
