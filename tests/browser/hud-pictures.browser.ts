import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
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

  // What is framed is what is saved: a picture whose colours tell where each
  // pixel lies, dragged a way to the right, saved, and read back.
  await page.evaluate(() => window.showTellingPhoto());
  await page.waitForSelector('#photo-dialog img');
  await page.waitForTimeout(600);
  const shown = await page.locator('#photo-dialog img').boundingBox();
  assert.ok(shown);
  await page.mouse.move(shown.x + shown.width / 2, shown.y + shown.height / 2);
  await page.mouse.down();
  await page.mouse.move(shown.x + shown.width * 0.62, shown.y + shown.height / 2, { steps: 4 });
  await page.mouse.up();
  // The page may lay the picture out again later (fonts, a narrower card): the frame follows.
  await page.evaluate(() => (document.querySelector<HTMLElement>('#photo-dialog img')!.style.maxHeight = '45vh'));
  await page.waitForTimeout(300);
  await keep(page, 'photo-telling');
  const framed = await page.evaluate(() => window.framedRegion());
  const downloading = page.waitForEvent('download');
  await page.click('#photo-save');
  const saved = readFileSync((await (await downloading).path())!);
  // Card points away from the logo plate and the QR box, and where they should have come from.
  const points = [[30, 30], [1050, 30], [540, 540], [30, 700], [1050, 700]] as const;
  const sources = await page.evaluate(([url, at]) => window.cardSources(url, at), [`data:image/png;base64,${saved.toString('base64')}`, points] as const);
  for (const [i, [cx, cy]] of points.entries()) {
    const want = { x: framed.left + (cx / 1080) * framed.side, y: framed.top + (cy / 1080) * framed.side };
    assert.ok(Math.abs(sources[i].x - want.x) < 10 && Math.abs(sources[i].y - want.y) < 10, `card point ${cx},${cy} came from ${JSON.stringify(sources[i])}, framed ${JSON.stringify(want)}`);
  }
  await page.click('#photo-close');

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
