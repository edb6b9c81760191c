import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { streetPage } from './streetScene';

/**
 * The scene only reads the world: a world stepped through the main loop
 * with the scene drawing at uneven frame times (the windows' life off) ends
 * in the same state as one of the same seed run through the same frames on
 * the same view with only the HUD, whose polling answers the world's
 * requests on both.
 */
export default async function streetReplay(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(() => window.openStreet({ seed: 20260926, width: 1280, height: 800 }));
  const result = await page.evaluate(() => {
    const street = window.street;
    // The balcony life may change the world (its doors, a falling air conditioner): it stays off here.
    street.scene.ambient.update = () => {};
    // The first frame places the camera and with it the view range.
    const ms = [0];
    window.stepStreet(street, ms);
    const view = { left: street.sim.viewLeft, right: street.sim.viewRight };
    const uneven = [16.7, 33.4, 8.2, 50, 16.7, 12.5, 100, 16.7, 4, 250, 16.7, 21];
    for (let i = 0; i < 2400; i++) ms.push(uneven[(i * 7) % uneven.length]);
    window.stepStreet(street, ms.slice(1));

    return {
      steps: street.loop.stepCount,
      same: window.worldText(street.sim) === window.headlessText(20260926, view.left, view.right, ms),
      viewKept: street.sim.viewLeft === view.left && street.sim.viewRight === view.right,
      people: street.sim.people.length,
    };
  });
  assert.ok(result.steps > 3000, `stepped ${result.steps} times`);
  assert.ok(result.people > 0);
  assert.equal(result.viewKept, true);
  assert.equal(result.same, true, 'the drawn world and the headless world differ');
  assert.deepEqual(t.pageErrors.map(String), []);
}
