import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, openPanels, showEach } from './hud-panels-sheet';
import { tap } from './hud-sheet';

const panels = ['liquidate', 'supply', 'forecast', 'debt'];

/**
 * The liquidation, supply, forecast and debt panels over their seeded worlds,
 * drawn and saved: the debt panel of a billed delivery lists its ways to pay
 * and stays open when the shade is clicked; twelve forecast rows make nine
 * cards 863 high. The pictures end on one sheet.
 */
export default async function hudBusiness(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  await showEach(page, panels, async (name, info) => {
    if (name === 'debt') {
      assert.deepEqual(info.texts.slice(0, 2), ['Đại lý giao vé · 300k', 'Đang nợ 1.500k · tiền mặt 600k']);
      // Half of 1.500k would take all 600k of the cash, as paying all of it does: that way is left out.
      assert.deepEqual(info.controls, ['ui:Trả 600k', 'ui:Trả 300k', 'ui:Để sau']);
      await page.mouse.click(6, 6);
      assert.equal((await page.evaluate(() => window.panelInfo())).kind, 'debt', 'the shade closed a billed delivery');
      await tap(page, 'ui:Trả 300k');
      assert.equal((await page.evaluate(() => window.panelInfo())).kind, null);
    }
    if (name === 'forecast') {
      assert.equal(info.height, 863);
      assert.equal(info.texts.filter((text) => /^(Đang|\d+s|\d+:\d\d|\d+%)$/.test(text)).length, 9);
    }
  });
  await contactSheet(page, 'business-sheet');
  assert.deepEqual(pageErrors, []);
}
