import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { mount, openSheet, shoot, tap } from './hud-sheet';

const filming = () => document.body.classList.contains('qnvl-film');

/**
 * The HUD's controls with a real mouse and keyboard: the stock box opens the
 * Books page and one step back closes it and drops its hash; "H" typed into
 * an input stays in the input, outside one it films. Then the static pages.
 */
export default async function hudControls(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors, url } = t;
  await openSheet(t, 1280, 800);
  await mount(page, 'hud');
  await tap(page, 'ui:Tủ vé số / sổ sách');
  await page.waitForSelector('#books-page');
  assert.equal(await page.evaluate(() => location.hash), '#/so-sach/kho-hang');
  assert.equal(await page.evaluate(() => window.hudPageOpen()), true);
  await page.goBack();
  await page.waitForSelector('#books-page', { state: 'detached' });
  assert.equal(await page.evaluate(() => location.hash), '');
  assert.equal(await page.evaluate(() => window.hudPageOpen()), false);

  await page.evaluate(() => {
    const input = document.createElement('input');
    input.id = 'typing';
    input.setAttribute('style', 'position:fixed;top:8px;left:8px');
    document.body.append(input);
    input.focus();
  });
  await page.keyboard.type('H');
  assert.equal(await page.inputValue('#typing'), 'H');
  assert.equal(await page.evaluate(filming), false);
  await page.evaluate(() => document.getElementById('typing')!.remove());
  await page.keyboard.press('H');
  assert.equal(await page.evaluate(filming), true);
  await page.evaluate(() => window.runFrames(2));
  await shoot(page, 'film');
  await page.keyboard.press('H');
  assert.equal(await page.evaluate(filming), false);

  await page.goto(url('about.html'));
  await page.evaluate(() => document.fonts.ready);
  await shoot(page, 'about', true);
  await page.goto(url('about.html?embed'));
  assert.equal(await page.isVisible('a.back'), false);
  await page.setViewportSize({ width: 540, height: 960 });
  await page.goto(url('tam-su.html'));
  await page.waitForSelector('body.ready');
  await page.waitForSelector('#loader', { state: 'detached' });
  await shoot(page, 'tam-su', true);
  assert.deepEqual(pageErrors, []);
}
