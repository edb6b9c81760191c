import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';

/** Off the production hosts, ?debug opens the developer panel with its bug button; the grave key closes it. */
export default async function debugPanel({ page, url }: BrowserTestContext): Promise<void> {
  await page.goto(url('/?debug'));
  await page.waitForSelector('#debug-panel', { timeout: 60_000 });
  assert.equal(await page.locator('#debug-bug').textContent(), '🐞');
  await page.waitForFunction(() => document.querySelector('#debug-panel div div')?.textContent !== '');
  const rows = await page.evaluate(() =>
    [...document.querySelectorAll('#debug-panel > div:last-child > div')].map((row) => row.firstElementChild?.textContent),
  );
  assert.deepEqual(rows, ['Thời gian', 'Nhảy giờ', 'Tình huống', 'Camera', 'Hiển thị']);
  await page.screenshot({ path: await screenshotPath('debug-panel') });
  await page.keyboard.press('Backquote');
  assert.equal(await page.locator('#debug-panel').count(), 0);
  assert.equal(await page.evaluate(() => localStorage.getItem('quenvale/debug-open')), '0');
}
