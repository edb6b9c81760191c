import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { frames, streetPage } from './streetScene';

/** Three seconds of frames: long enough for the pictures' bakes and a placeholder rebuild. */
const SETTLE = frames(180);

/**
 * The player's business on the street scene itself: with the street open,
 * four lots hold a stall at each growth tier and the ticket stand is an
 * agency; later the camera looks at the police yard with its parked pickup.
 * Both are photographed (build/screenshots/street-business.png and
 * street-police-yard.png, to look at), and no view fails.
 */
export default async function streetBusiness(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(async () => {
    const { sim, scene } = await window.openStreet({ seed: 20260925, width: 1280, height: 800, hour: 10 });
    sim.questsDone.add('veso.man1');
    sim.goodsLevels.set('veso', 2);
    sim.stock.set('veso', 300);
    const kinds = ['banhmi', 'caphe', 'comtam', 'phobo'];
    while (sim.slots.length < kinds.length) sim.addSlot();
    kinds.forEach((stallId, i) => {
      const slot = sim.slots[i];
      Object.assign(slot, { stallId, tier: i + 1 });
      slot.stock = Math.round(sim.stockCap(slot) * 0.6);
    });
    scene.restoreCamera({ x: 0, y: 70 });
  });
  const shoot = async (name: string) => {
    await page.evaluate((f) => window.stepStreet(window.street, f), SETTLE);
    await page.locator('canvas').screenshot({ path: await screenshotPath(`street-${name}`) });
  };
  await shoot('business');
  const stalls = await page.evaluate(() => [...window.street.scene.slotViews.values()].filter((view) => view.builtKey !== '').length);
  assert.ok(stalls >= 4, `${stalls} lots drew their stall`);

  await page.evaluate(() => {
    const { sim, scene } = window.street;
    // The police station lies past the reach of a new game's camera.
    Object.defineProperty(sim, 'reachX', { value: 20000, configurable: true });
    scene.focusOn(sim.config.crossWidth + 1024 * 12 + 520);
  });
  await shoot('police-yard');
  assert.deepEqual(await page.evaluate(() => [...window.street.scene.faults]), [], 'no view failed');
  assert.deepEqual(t.pageErrors.map((e) => e.message), []);
}
