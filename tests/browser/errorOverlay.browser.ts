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
  assert.match(lines[0], /^Lỗi async \(dev\): thử lỗi hứa/);
  assert.match(lines[1], /^Lỗi js \(dev\): thử lỗi trang/);
  await page.screenshot({ path: await screenshotPath('error-overlay') });
  await page.click('#err');
  assert.equal(await page.locator('#err').count(), 0);
}
