import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { contactSheet, keep, openPanels } from './hud-panels-sheet';

/**
 * Pictures: the photo dialog over a snapshot of the stage, a 500k fine and
 * the closure paper drawn as documents, and the share card's QR box, which
 * for a version-1 code is 200 × 230 at (22, 828). The pictures end on one sheet.
 */
export default async function hudPictures(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openPanels(t);
  assert.deepEqual(await page.evaluate(() => window.qrBoxOf('Q')), { x: 22, y: 828, w: 200, h: 230 });

  await page.evaluate(() => window.showOverlay('photo'));
  await page.waitForSelector('#photo-dialog img');
  await page.waitForTimeout(600);
  await keep(page, 'photo-dialog');
  const frame = await page.locator('#photo-dialog img').boundingBox();
  assert.ok(frame);
  await page.mouse.move(frame.x + frame.width / 2, frame.y + frame.height / 2);
  await page.mouse.down();
  await page.mouse.move(frame.x + frame.width * 2, frame.y + frame.height / 2, { steps: 4 });
  await page.mouse.up();
  await keep(page, 'photo-dialog-right');
  await page.click('#photo-close');
  assert.equal(await page.$('#photo-dialog'), null);

  const lines = await page.evaluate(() => window.fineLines());
  const label = lines.find((line) => line.text === 'Số tiền phạt  ');
  const value = lines.find((line) => line.text === '500.000đ');
  assert.ok(label && value, 'the fine has no amount line');
  assert.ok(value.x > label.x && Math.abs(value.y - label.y) <= 2, 'the amount stands beside its label');
  for (const name of ['paper-fine', 'paper-closure']) {
    await page.evaluate((n) => window.showOverlay(n), name);
    await page.waitForSelector('#photo-dialog img');
    await page.waitForTimeout(600);
    await keep(page, name);
    await page.evaluate(() => document.getElementById('photo-dialog')?.remove());
  }
  await contactSheet(page, 'pictures-sheet');
  assert.deepEqual(pageErrors, []);
}
