import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type * as Closeups from '../../src/scene/ambient/dev/ambientCloseups';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { streetPage } from './streetScene';

declare global {
  interface Window {
    stageWindows: typeof Closeups.stageWindows;
    stageBalconies: typeof Closeups.stageBalconies;
    stageTowers: typeof Closeups.stageTowers;
  }
}

const closeups = fileURLToPath(new URL('../../src/scene/ambient/dev/ambientCloseups.ts', import.meta.url));
/** Close enough for the windows and panes; the balconies' scenes reach down to the pavement. */
const ZOOM = 1.5;
const BALCONY_ZOOM = 1.15;
/** Block 1 and the first house of block 2, where lots 4 and 5 stand. */
const VIEW_X = 1960;
const TOWER_VIEW_X = 2900;
const TOWER_LOTS = [4, 5];

/**
 * Every window act, balcony scene and tower act staged at noon on the real
 * street and photographed close up (build/screenshots/ambient-closeup-*.png),
 * for a person to judge each one.
 */
export default async function streetAmbientCloseups(t: BrowserTestContext): Promise<void> {
  const open = async (x: number, lots: readonly number[] = [], zoom = ZOOM, y = 158) => {
    const page = await streetPage(t, [closeups]);
    await page.evaluate(
      async ([left, zoom, towers, top]) => {
        const { sim, scene } = await window.openStreet({ seed: 20260925, width: 1280, height: 800, hour: 12 });
        sim.intro = null;
        for (const lot of towers as number[]) {
          while (sim.slots.length <= lot) sim.addSlot();
          Object.assign(sim.slots[lot], { stallId: lot % 2 === 0 ? 'banhmi' : 'comtron', tier: 4 });
        }
        scene.setDebugZoom(zoom as number);
        scene.restoreCamera({ x: left as number, y: top as number });
        // Two frames: the camera, then the view range the staging reads.
        window.stepStreet(window.street, [0, 0]);
        const ambient = scene.ambient;
        ambient.guestTimer = ambient.nightTimer = ambient.birds.birdTimer = ambient.balcony.timer = ambient.balcony.coupleTimer = ambient.balcony.acTimer = ambient.tower.timer = 1e9;
      },
      [x, zoom, lots, y],
    );
    return page;
  };
  const shoot = async (page: Awaited<ReturnType<typeof open>>, name: string) => {
    await page.evaluate(() => window.stepStreet(window.street, [0]));
    await page.locator('canvas').screenshot({ path: await screenshotPath(`ambient-closeup-${name}`) });
    assert.deepEqual(await page.evaluate(() => [...window.street.scene.faults]), [], `no view failed in ${name}`);
  };

  let page = await open(VIEW_X);
  const guests = await page.evaluate(() => window.stageWindows(window.street));
  assert.ok(guests >= 16, `${guests} window acts staged`);
  await shoot(page, 'windows');

  page = await open(VIEW_X, [], BALCONY_ZOOM, 0);
  const staged = await page.evaluate(() => window.stageBalconies(window.street));
  assert.ok(staged.length >= 6, `balcony scenes staged: ${staged.join(', ')}`);
  await shoot(page, 'balconies');

  page = await open(TOWER_VIEW_X, TOWER_LOTS);
  const tenants = await page.evaluate((lots) => window.stageTowers(window.street, lots), TOWER_LOTS);
  assert.equal(tenants, 19);
  await shoot(page, 'towers');
  await page.waitForTimeout(100);
  assert.deepEqual(t.pageErrors.map(String), []);
}
