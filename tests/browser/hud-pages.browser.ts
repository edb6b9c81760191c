import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels, showOverlays } from './hud-panels-sheet';

const notices: Array<[name: string, id: string]> = [
  ['reset', 'reset-notice'],
  ['gift', 'gift-notice'],
  ['bankrupt', 'pro-bankrupt'],
  ['ask', 'pro-ask'],
  ['lesson', 'pro-lesson'],
  ['cert', 'pro-cert'],
  ['share', 'pro-share'],
];

/**
 * The investor page in both modes, the day summary and the notices, drawn
 * and saved: " 123456 " typed as a code shows the player-id hint and sends
 * nothing to the world. The pictures end on one sheet.
 */
export default async function hudPages(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await page.evaluate(() => window.showOverlay('invest-offer'));
  await keep(page, 'page-invest-offer');
  await page.click('#invest-yes');
  await page.fill('#invest-code', ' 123456 ');
  await page.click('#invest-go');
  assert.equal(await page.textContent('#invest-note'), 'Đó là mã người chơi của bạn — mã ưu đãi là chữ, lấy trong nhóm cộng đồng.');
  assert.deepEqual(await page.evaluate(() => window.redeemCalls()), []);
  await page.fill('#invest-code', 'banhxeovui');
  await page.keyboard.press('Enter');
  assert.equal(await page.textContent('#invest-note'), 'Wow! +500k vốn về tài khoản!');
  await keep(page, 'page-invest-code');
  await page.click('#invest-skip');

  await page.evaluate(() => window.showOverlay('summary'));
  await page.waitForSelector('#day-summary');
  await keep(page, 'page-summary');
  await page.click('[data-section="wages"]');
  await page.click('[data-section="other"]');
  await keep(page, 'page-summary-open');
  await page.evaluate(() => document.getElementById('day-summary')?.remove());

  await showOverlays(page, notices, 'notice', async (name) => {
    if (name === 'cert') await page.waitForSelector('#pro-cert img');
  });
  await contactSheet(page, 'pages-sheet');
  assert.deepEqual(pageErrors, []);
}
