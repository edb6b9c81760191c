import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';

/** An error the page throws shows once in the overlay at the bottom left, and a click takes it away. */
export default async function errorOverlay({ page, url }: BrowserTestContext): Promise<void> {
  await page.goto(url('/'));
  await page.waitForSelector('#app > canvas', { timeout: 60_000 });
  await page.evaluate(() => {
    for (let i = 0; i < 2; i++) {
      setTimeout(() => {
        throw new Error('thử lỗi trang');
      });
    }
    void Promise.reject(new Error('thử lỗi hứa'));
  });
  await page.waitForFunction(() => (document.getElementById('err')?.textContent ?? '').split('\n').length === 2);
  const lines = (await page.locator('#err').textContent())!.split('\n').sort();
  // Each line names the build the page runs, as version.json gives it.
  const { build } = (await (await fetch(url('/version.json'))).json()) as { build: string };
  assert.ok(lines[0].startsWith(`Lỗi async (${build}): thử lỗi hứa`), lines[0]);
  assert.ok(lines[1].startsWith(`Lỗi js (${build}): thử lỗi trang`), lines[1]);
  await page.screenshot({ path: await screenshotPath('error-overlay') });
  await page.click('#err');
  assert.equal(await page.locator('#err').count(), 0);
}
