import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';
import { streetPage } from './streetScene';

/** The view's left edge: two blocks of tube houses and one of the player's buildings. */
const VIEW_X = 1900;
/** The lot whose stall has grown into an office building (x 3240). */
const BUILDING_LOT = 4;

/**
 * The street's ambient life at three moments, photographed for a person to
 * judge (build/screenshots/ambient-*.png): laundry going out and people on
 * the balconies at 7:00, the laundry rushed in under the rain at 17:00, and
 * the windows' night acts at 21:00, with the staff behind the building's
 * panes each time.
 */
export default async function streetAmbient(t: BrowserTestContext): Promise<void> {
  const page = await streetPage(t);
  await page.evaluate(
    ([x, lot]) => {
      const street = window.openStreet({ seed: 20260925, width: 1280, height: 800 });
      return street.then(({ sim, scene }) => {
        sim.intro = null;
        while (sim.slots.length <= lot) sim.addSlot();
        Object.assign(sim.slots[lot], { stallId: 'banhmi', tier: 4 });
        scene.restoreCamera({ x, y: 0 });
      });
    },
    [VIEW_X, BUILDING_LOT],
  );

  /**
   * Sets the hour and weather, then runs the street until `ready` holds (at
   * most `seconds`), and photographs it. A pinned hour is set again every
   * frame; otherwise the clock runs on.
   */
  const shoot = async (name: string, hour: number, rain: number, ready: string, seconds: number, pinned = true) => {
    const state = await page.evaluate(
      ([h, r, check, s, pin]) => {
        const { sim, scene } = window.street;
        window.setHour(sim, h as number);
        Object.assign(sim.weather, { rain: r, wet: r });
        const ambient = scene.ambient;
        const done = new Function('ambient', 'sim', `return ${check as string};`) as (a: unknown, w: unknown) => boolean;
        let frames = 0;
        for (; frames < (s as number) * 60 && !done(ambient, sim); frames++) {
          if (pin) window.setHour(sim, h as number);
          window.street.loop.tickFrame(1000 / 60);
        }
        window.stepStreet(window.street, [1000 / 60]);
        return {
          frames,
          actors: ambient.balcony.actors.map((a) => `${a.kind}${a.rush ? '!' : ''}`),
          laundry: ambient.balcony.hung.size,
          guests: ambient.guests.map((g) => g.act),
          tenants: ambient.tower.tenants.map((x) => x.act),
          faults: [...scene.faults],
        };
      },
      [hour, rain, ready, seconds, pinned],
    );
    await page.locator('canvas').screenshot({ path: await screenshotPath(`ambient-${name}`) });
    assert.deepEqual(state.faults, [], `no view failed at ${name}`);
    return state;
  };

  // From 6:36 the clock runs, so balconies reach the hour of their laundry.
  const morning = await shoot('07h', 6.6, 0, 'sim.hour >= 7 && ambient.balcony.actors.length > 0 && ambient.guests.length > 0 && ambient.tower.tenants.length > 0', 40, false);
  assert.ok(morning.actors.some((a) => a === 'hang'), `residents hang laundry at 7:00 (${morning.actors})`);
  assert.ok(morning.tenants.length > 0, 'the building has staff behind its panes');

  const rain = await shoot('17h-rain', 17, 0.8, "ambient.balcony.actors.filter((a) => a.kind === 'collect').length > 1 && ambient.tower.tenants.length > 0", 60);
  assert.ok(rain.actors.filter((a) => a.startsWith('collect')).length > 1, `the rain sends residents out to take the laundry in (${rain.actors})`);

  await page.evaluate(() => {
    const { sim, scene } = window.street;
    window.setHour(sim, 21);
    Object.assign(sim.weather, { rain: 0, wet: 0 });
    scene.ambient.spawnGuest(sim.viewLeft, sim.viewRight, { act: 'frost' });
    scene.ambient.spawnGuest(sim.viewLeft, sim.viewRight, { act: 'night' });
  });
  const night = await shoot('21h', 21, 0, "ambient.guests.some((g) => g.act === 'complain') && ambient.tower.tenants.length > 0", 20);
  assert.ok(night.guests.includes('complain'), `the neighbours complain at night (${night.guests})`);
  await page.waitForTimeout(100);
  assert.deepEqual(t.pageErrors.map(String), []);
}
