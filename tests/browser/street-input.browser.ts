import assert from 'node:assert/strict';
import type { Container } from 'pixi.js';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { frames, streetPage } from './streetScene';

/** Where the drags start on the 1280 × 800 page: on the street, left of the upgrade button at the bottom middle. */
const DRAG_START = { x: 300, y: 700 };
const TAP_START = { x: 400, y: 400 };

/** Whether a press at the point (after the pointer has moved there) would land on the HUD. */
function onHud(page: Page, point: { x: number; y: number }): Promise<boolean> {
  return page.evaluate(({ x, y }) => {
    const { app, scene } = window.street;
    let node: Container | null = app.renderer.events.rootBoundary.hitTest(x, y);
    while (node && node !== scene.hud) node = node.parent;
    return node !== null;
  }, point);
}

/**
 * The camera and the crowd in a real page: a 500 px vertical drag looks
 * down only as far as the street goes (y 158) without moving along it, a
 * short drag still counts as a tap, and 30 people entering the view at once
 * get 16 views in the first frame. The drags start on the street, where no
 * HUD control takes the press, once the chapter's opening page is closed.
 */
export default async function streetInput(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(() => window.openStreet({ seed: 7, width: 1280, height: 800, hour: 10 }));
  await page.evaluate((f) => {
    window.stepStreet(window.street, f);
    // The first chapter's page opens over the street; the player closes it before touching the street.
    window.street.scene.hud.closePanel();
  }, frames(2));
  const before = await page.evaluate(() => ({ ...window.street.scene.camera }));
  const box = (await page.locator('canvas').boundingBox())!;
  await page.mouse.move(box.x + DRAG_START.x, box.y + DRAG_START.y);
  assert.equal(await onHud(page, DRAG_START), false, 'the drag starts where no HUD control is');
  await page.mouse.down();
  for (let i = 1; i <= 25; i++) await page.mouse.move(box.x + DRAG_START.x + i, box.y + DRAG_START.y - 20 * i);
  await page.mouse.up();
  await page.evaluate((f) => window.stepStreet(window.street, f), frames(120));
  const after = await page.evaluate(() => ({ ...window.street.scene.camera, tap: window.street.scene.wasTap() }));
  assert.equal(after.axis, 'y');
  assert.ok(Math.abs(after.y - 158) < 0.01, `camera y ${after.y}`);
  assert.equal(after.x, before.x, 'a vertical drag leaves the street where it was');
  assert.equal(after.tap, false);

  await page.mouse.move(box.x + TAP_START.x, box.y + TAP_START.y);
  assert.equal(await onHud(page, TAP_START), false, 'the tap starts where no HUD control is');
  await page.mouse.down();
  for (let i = 1; i <= 11; i++) await page.mouse.move(box.x + TAP_START.x + i, box.y + TAP_START.y);
  await page.mouse.up();
  assert.equal(await page.evaluate(() => window.street.scene.wasTap()), true, 'an 11 px drag is a tap');

  const made = await page.evaluate(() => {
    const { sim, scene } = window.street;
    const look = { shirt: 0x3f7fb5, pants: 0x3c3a38, head: 'cap', accent: 0, top: 'tee' };
    const ids: number[] = [];
    for (let i = 0; i < 30; i++) {
      const p = sim.newPerson('passer', null, look, sim.viewLeft + 100 + 30 * i, sim.config.walkY, 1);
      sim.people.push(p);
      ids.push(p.id);
    }
    window.stepStreet(window.street, [0]);
    const first = ids.filter((id) => scene.entities.personViews.has(id)).length;
    window.stepStreet(window.street, [0]);
    const second = ids.filter((id) => scene.entities.personViews.has(id)).length;
    return { first, second };
  });
  assert.deepEqual(made, { first: 16, second: 30 });
  assert.deepEqual(t.pageErrors.map(String), []);
}
