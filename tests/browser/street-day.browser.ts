import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { frames, streetPage } from './streetScene';

/** A quarter second per frame: fifteen world steps, then one render. */
const QUARTER = 250;
/** A short day of 150 s of simulation (382 s by default) keeps the whole day within the runner's time. */
const DAY_LENGTH = 150;

/**
 * A seeded day runs at fixed steps with the scene drawing every frame, and
 * the street is photographed at 6:00, 12:00, 18:00 and 21:00, in the rain
 * and in a flood (build/screenshots/street-*.png, to look at), with no HUD
 * panel open. At noon one vehicle view is made to throw: it is reported
 * once, the frame goes on and the other vehicles keep theirs.
 */
export default async function streetDay(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate((dayLength) => window.openStreet({ seed: 20260925, width: 1280, height: 800, dayLength }), DAY_LENGTH);
  const shoot = async (name: string) => {
    // The agent's bill opens the debt panel over the middle of the street; the player's × closes it.
    await page.evaluate(() => {
      window.street.scene.hud.closePanel();
      window.stepStreet(window.street, [0]);
    });
    await page.locator('canvas').screenshot({ path: await screenshotPath(`street-${name}`) });
  };
  const runTo = (hour: number) => page.evaluate(([h, ms]) => window.runToHour(window.street, h, ms), [hour, QUARTER]);

  await runTo(6);
  await shoot('06h');
  await runTo(12);
  await shoot('12h');
  const broken = await page.evaluate((ms) => {
    const street = window.street;
    const { sim } = street;
    const inView = () =>
      [...street.scene.entities.vehicleViews.keys()].filter((id) => {
        const v = sim.vehicles.find((vehicle) => vehicle.id === id);
        return v !== undefined && v.x > sim.viewLeft && v.x < sim.viewRight;
      });
    for (let i = 0; i < 3600 && inView().length < 2; i++) street.loop.tickFrame(ms);
    const [id] = inView();
    street.scene.entities.vehicleViews.get(id)!.update = () => {
      throw new Error('bánh xe rơi');
    };
    return id;
  }, 1000 / 60);
  assert.ok(broken !== undefined, 'two vehicles came into view');
  await page.evaluate((f) => window.stepStreet(window.street, f), frames(10));
  const others = await page.evaluate((id) => [...window.street.scene.entities.vehicleViews.keys()].filter((k) => k !== id).length, broken);
  assert.ok(others >= 1, 'the other vehicles keep their views');

  await runTo(18);
  await shoot('18h');
  await runTo(21);
  await shoot('21h');
  const day = await page.evaluate(() => ({ hour: window.street.sim.hour, faults: [...window.street.scene.faults] }));
  assert.ok(day.hour >= 21, `the day reached ${day.hour}`);
  assert.deepEqual(day.faults, [`xe#${broken}`], 'no view but the broken one failed through the day');

  await page.evaluate(() => {
    const { sim } = window.street;
    window.setHour(sim, 15);
    Object.assign(sim.weather, { rain: 1, wet: 1 });
  });
  await page.evaluate((f) => window.stepStreet(window.street, f), frames(30));
  await shoot('rain');
  await page.evaluate(() => {
    const { sim } = window.street;
    Object.assign(sim.weather, { rain: 0.6, wet: 1, flood: 0.8 });
    Object.defineProperty(sim, 'tideLv', { value: 0.7, configurable: true });
  });
  await page.evaluate((f) => window.stepStreet(window.street, f), frames(30));
  await shoot('flood');
  await page.waitForTimeout(100);
  assert.deepEqual(
    t.pageErrors.map((e) => e.message),
    [`xe#${broken}: bánh xe rơi`],
    'the broken view is reported once, and nothing else fails',
  );
}
