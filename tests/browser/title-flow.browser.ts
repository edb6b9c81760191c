// The way into and out of a game on the real page: the title's start, the
// name prompt, the opening scene (a returning player's, skipped), Escape and back for the pause menu (but not a back that ends
// a camera drag), no gift codes in the prologue, the way back to the title,
// and a reload that continues with the same day and cash.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { bootLimitMs, controlAt, menuOpen, stepLimitMs, tap, waitControl, waitMenu, type FlowWindow } from './stageControls';

const shot = async (page: Page, name: string) => page.screenshot({ path: await screenshotPath(`title-flow-${name}`), timeout: stepLimitMs });

export default async function titleFlow({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 1280, height: 800 });
  // The update gifts wait for this page flag, so their notice stays off the menu's way.
  await page.addInitScript(() => {
    (window as { __noPrologue?: boolean }).__noPrologue = true;
  });
  await page.goto(url('/'));
  await page.waitForFunction(() => (window as unknown as FlowWindow).startGame !== undefined, null, { timeout: bootLimitMs });
  await tap(page, 'Bắt đầu');
  await page.waitForSelector('#name-prompt', { timeout: stepLimitMs });
  assert.match((await page.textContent('#name-prompt')) ?? '', /Bạn tên gì\?/);
  await shot(page, 'name');
  await page.fill('#name-prompt input[name="n"]', 'Bé Na');
  await page.press('#name-prompt input[name="n"]', 'Enter');
  await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.playerName === 'Bé Na', null, { timeout: stepLimitMs });
  await page.waitForTimeout(1_000);
  // Without the prologue the game opens with chú Tư's welcome back, until it is skipped.
  const opening = await page.evaluate(() => (window as unknown as FlowWindow).sim!.intro?.again ?? null);
  assert.equal(opening, true, 'the new game opens with the returning player’s scene');
  await shot(page, 'opening');
  // The skip the tutorial's pill calls.
  await page.evaluate(() => (window as unknown as FlowWindow).sim!.skipIntro());
  await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.intro === null, null, { timeout: stepLimitMs });
  assert.equal(await page.evaluate(() => (window as unknown as FlowWindow).sim!.booth.placed), true, 'the skip places the cabinet');
  await shot(page, 'chapter');
  // The first chapter's page holds the world until the player goes to work.
  await tap(page, 'ui:Vào việc!');
  await page.waitForTimeout(500);
  await shot(page, 'street');

  // Escape and back open and close the menu.
  await page.keyboard.press('Escape');
  await waitMenu(page, true);
  await shot(page, 'pause');
  await page.keyboard.press('Escape');
  await waitMenu(page, false);
  await page.goBack();
  await waitMenu(page, true);
  await tap(page, 'pause-resume');
  await waitMenu(page, false);

  // The frames right after the menu closes are long (the world catches up); the drag waits them out.
  await page.waitForTimeout(1_000);
  // A back right after a drag of the camera is the end of a swipe. The drag is sent inside the
  // page and goes on until the back arrives, so a busy machine cannot stretch the gap past 700 ms.
  const sinceDrag = await page.evaluate(
    () =>
      new Promise<number>((done) => {
        const canvas = document.querySelector('canvas')!;
        const scene = (window as unknown as { scene: { lastDragAt: number } }).scene;
        const send = (type: string, x: number) =>
          canvas.dispatchEvent(new PointerEvent(type, { clientX: x, clientY: 700, pointerId: 1, pointerType: 'mouse', isPrimary: true, buttons: 1, bubbles: true }));
        send('pointerdown', 300);
        // Back and forth over 100 px, so a slow back never finds the pointer off the canvas.
        let x = 300;
        let step = 0;
        const drag = setInterval(() => {
          step += 1;
          x = 300 - 10 * (step % 20 < 10 ? step % 10 : 10 - (step % 10));
          send('pointermove', x);
        }, 20);
        addEventListener(
          'popstate',
          () => {
            const gap = performance.now() - scene.lastDragAt;
            clearInterval(drag);
            send('pointerup', x);
            done(gap);
          },
          { once: true },
        );
        setTimeout(() => history.back(), 200);
      }),
  );
  assert.ok(sinceDrag < 700, `the drag moved ${sinceDrag} ms before the back`);
  await page.waitForTimeout(300);
  assert.equal(await menuOpen(page), false, 'a back within 700 ms of a drag opens nothing');

  // In the prologue the menu has no gift codes.
  await page.waitForTimeout(800);
  await page.keyboard.press('Escape');
  await waitMenu(page, true);
  assert.ok(await controlAt(page, 'pause-code'), 'gift codes are offered after the prologue');
  await page.keyboard.press('Escape');
  await waitMenu(page, false);
  await page.evaluate(() => {
    (window as unknown as FlowWindow).sim!.prologue = { id: 'p', fired: 0, collapsed: false, debt: 0, spent: 0 };
  });
  await page.keyboard.press('Escape');
  await waitMenu(page, true);
  assert.equal(await controlAt(page, 'pause-code'), null, 'no gift codes in the prologue');
  await page.keyboard.press('Escape');
  await waitMenu(page, false);
  await page.evaluate(() => {
    (window as unknown as FlowWindow).sim!.prologue = null;
  });

  // Back to the title, which now continues; a new game asks first.
  const before = await page.evaluate(async () => {
    const w = window as unknown as FlowWindow;
    w.sim!.coins = 4321;
    w.__saveNow?.();
    await w.__saveFlush?.();
    return { day: w.sim!.day, coins: w.sim!.coins };
  });
  await page.keyboard.press('Escape');
  await tap(page, 'Về màn chờ');
  await waitControl(page, 'Tiếp tục');
  await tap(page, 'Chơi mới');
  await waitControl(page, 'Xoá & chơi mới');
  await shot(page, 'fresh');

  // A reload continues the saved day and cash.
  await page.reload();
  await page.waitForFunction(() => (window as unknown as FlowWindow).startGame !== undefined, null, { timeout: bootLimitMs });
  await tap(page, 'Tiếp tục');
  await page.waitForFunction(() => (window as unknown as FlowWindow).sim?.demo === false, null, { timeout: stepLimitMs });
  const after = await page.evaluate(() => {
    const sim = (window as unknown as FlowWindow).sim!;
    return { name: sim.playerName, day: sim.day, coins: Math.round(sim.coins) };
  });
  assert.deepEqual(after, { name: 'Bé Na', day: before.day, coins: before.coins });
  await shot(page, 'continued');
  assert.deepEqual(pageErrors, []);
}
