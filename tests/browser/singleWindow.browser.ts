import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';

const cardTitle = (page: BrowserTestContext['page']) => page.locator('#elsewhere h2').textContent();

/** A second window of one profile waits, offers the game, and its take-over moves the game to it. */
export default async function singleWindow({ context, page, url }: BrowserTestContext): Promise<void> {
  await page.goto(url('/'));
  await page.waitForSelector('#app > canvas', { timeout: 60_000 });
  assert.equal(await page.locator('#elsewhere').count(), 0, 'the first window plays');

  const second = await context.newPage();
  await second.goto(url('/'));
  await second.waitForSelector('#elsewhere', { timeout: 60_000 });
  assert.equal(await cardTitle(second), 'Game đang mở ở cửa sổ khác');
  assert.equal(await second.locator('#elsewhere-go').textContent(), 'Chơi ở cửa sổ này');
  await second.screenshot({ path: await screenshotPath('single-window-second') });

  const reloaded = second.waitForEvent('load');
  await second.click('#elsewhere-go');
  await page.waitForSelector('#elsewhere', { timeout: 10_000 });
  assert.equal(await cardTitle(page), 'Đã chuyển sang cửa sổ khác');
  await reloaded;
  await second.waitForSelector('#app > canvas', { timeout: 60_000 });
  // The reloaded window got the game: no card comes up, however long it waits.
  await second.waitForTimeout(2_500);
  assert.equal(await second.locator('#elsewhere').count(), 0, 'the second window plays after the take-over');
  await page.screenshot({ path: await screenshotPath('single-window-moved') });
}
