import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { streetPage } from './streetScene';

/**
 * The scene only reads the world: a world stepped through the main loop
 * with the scene drawing at uneven frame times (the windows' life off) ends
 * in the same state as one of the same seed stepped headless, step for
 * step, on the same view.
 */
export default async function streetReplay(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(() => window.openStreet({ seed: 20260926, width: 1280, height: 800 }));
  const result = await page.evaluate(() => {
    const street = window.street;
    // The balcony life may change the world (its doors, a falling air conditioner): it stays off here.
    street.scene.ambient.update = () => {};
    // The first frame places the camera and with it the view range.
    window.stepStreet(street, [0]);
    const view = { left: street.sim.viewLeft, right: street.sim.viewRight };
    const uneven = [16.7, 33.4, 8.2, 50, 16.7, 12.5, 100, 16.7, 4, 250, 16.7, 21];
    const ms: number[] = [];
    for (let i = 0; i < 2400; i++) ms.push(uneven[(i * 7) % uneven.length]);
    window.stepStreet(street, ms);
    const steps = street.loop.stepCount;

    return {
      steps,
      same: window.worldText(street.sim) === window.headlessText(20260926, view.left, view.right, steps),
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
