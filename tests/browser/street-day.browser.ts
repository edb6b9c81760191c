import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { frames, streetPage } from './streetScene';

/** A quarter second per frame: fifteen world steps, then one render. */
const QUARTER = 250;

/**
 * A seeded day runs at fixed steps with the scene drawing every frame, and
 * the street is photographed at 6:00, 12:00, 18:00 and 21:00, in the rain
 * and in a flood (build/screenshots/street-*.png, to look at). A vehicle
 * view that throws is reported once and the frame goes on.
 */
export default async function streetDay(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(() => window.openStreet({ seed: 20260925, width: 1280, height: 800 }));
  const shoot = async (name: string) => {
    await page.evaluate(() => window.stepStreet(window.street, [0]));
    await page.locator('canvas').screenshot({ path: await screenshotPath(`street-${name}`) });
  };
  const runTo = (hour: number) => page.evaluate(([h, ms]) => window.runToHour(window.street, h, ms), [hour, QUARTER]);

  for (const [hour, name] of [
    [6, '06h'],
    [12, '12h'],
    [18, '18h'],
    [21, '21h'],
  ] as const) {
    await runTo(hour);
    await shoot(name);
  }
  const day = await page.evaluate(() => ({ hour: window.street.sim.hour, faults: [...window.street.scene.faults] }));
  assert.ok(day.hour >= 21, `the day reached ${day.hour}`);
  assert.deepEqual(day.faults, []);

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
  assert.deepEqual(t.pageErrors.map(String), [], 'no page errors through the day');

  const broken = await page.evaluate((f) => {
    const street = window.street;
    for (let i = 0; i < 600 && street.scene.entities.vehicleViews.size < 2; i++) window.stepStreet(street, f);
    const { sim } = street;
    const centre = (sim.viewLeft + sim.viewRight) / 2;
    const [[id, view]] = [...street.scene.entities.vehicleViews].sort(
      ([a], [b]) => Math.abs(sim.vehicles.find((v) => v.id === a)!.x - centre) - Math.abs(sim.vehicles.find((v) => v.id === b)!.x - centre),
    );
    view.update = () => {
      throw new Error('bánh xe rơi');
    };
    return id;
  }, frames(1));
  await page.evaluate((f) => window.stepStreet(window.street, f), frames(20));
  await page.waitForTimeout(100);
  const faults = t.pageErrors.map((e) => e.message);
  assert.deepEqual(faults, [`xe#${broken}: bánh xe rơi`], 'the broken view is reported once');
  const others = await page.evaluate((id) => [...window.street.scene.entities.vehicleViews.keys()].filter((k) => k !== id).length, broken);
  assert.ok(others >= 1, 'the other vehicles keep their views');
}
