// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { shopCatalog } from '../../content';
import { EateryScene } from '../kinds/eatery/EateryScene';
import { atHour } from './frontFixture';
import { runScene, sceneInit, SX } from './sceneFixture';

function eatery(id: 'pho' | 'comtam', shopW = 452): EateryScene {
  const init = sceneInit(shopW, undefined, shopCatalog.get(id)!);
  atHour(init.sim, 10);
  init.sim.weather.rain = 0;
  return new EateryScene(init);
}

describe('the eatery', () => {
  it.each([
    ['pho', 0.24, 200],
    ['comtam', 0.16, 180],
  ] as const)('%s puts its first table at %f of the front, the second %i px on', (id, share, apart) => {
    const scene = eatery(id);
    const [first, second] = scene.diners.tables;
    expect(first.x).toBeCloseTo(SX + 452 * share);
    expect(second.x - first.x).toBeCloseTo(apart);
    expect(scene.grill !== null).toBe(id === 'comtam');
  });

  it.each(['pho', 'comtam'] as const)('%s serves a diner: the cook makes the order, the waitress brings it, collects and clears', (id) => {
    const scene = eatery(id);
    const made = new Set<string>();
    const states = new Set<string>();
    const seat = scene.diners.seats[0];
    runScene(scene, 90, true, () => {
      if (scene.cur?.id === 'food.make' || scene.cur?.id === 'food.extra') made.add(scene.cur.id);
      states.add(seat.state);
    });
    expect(made.has('food.make')).toBe(true);
    for (const state of ['come', 'wait', 'eat', 'done', 'pay', 'leave']) expect(states).toContain(state);
  });

  it('calls for the extra only in the last 12 s of eating, once, and the cook makes it next', () => {
    const scene = eatery('pho');
    for (const seat of scene.diners.seats) seat.t = 1e9;
    const seat = scene.diners.seats[0];
    seat.t = 0;
    const callsAt: number[] = [];
    let callsThisVisit = 0;
    let mostCalls = 0;
    let before = '';
    let extraAfterCall = false;
    runScene(scene, 80, true, () => {
      if (seat.state === 'come') callsThisVisit = 0;
      if (seat.state === 'wait') seat.wantExtra = true;
      const calling = seat.state === 'eat' && seat.mode === 'goi';
      if (calling && before !== 'goi') {
        callsAt.push(seat.t);
        mostCalls = Math.max(mostCalls, ++callsThisVisit);
      }
      before = calling ? 'goi' : '';
      if (scene.cur?.id === 'food.extra' && callsAt.length > 0) extraAfterCall = true;
    });
    expect(callsAt.length).toBeGreaterThan(0);
    expect(Math.max(...callsAt)).toBeLessThan(12);
    expect(mostCalls).toBe(1);
    expect(extraAfterCall).toBe(true);
  });

  it('closing with diners seated sends them off unpaid, drops the orders and keeps the tables out until the last has gone', () => {
    const scene = eatery('pho');
    runScene(scene, 16);
    const seated = scene.diners.seats.filter((s) => s.state === 'wait' || s.state === 'eat');
    expect(seated.length).toBeGreaterThan(0);
    let paid = false;
    let tablesGoneEarly = false;
    runScene(scene, 20, false, () => {
      if (scene.diners.seats.some((s) => s.state === 'pay')) paid = true;
      const anyone = scene.diners.seats.some((s) => s.state !== 'off');
      if (anyone && !scene.diners.tables[0].visible) tablesGoneEarly = true;
    });
    expect(paid).toBe(false);
    expect(tablesGoneEarly).toBe(false);
    expect(scene.orders).toEqual([]);
    expect(scene.ready).toBeNull();
    expect(scene.diners.seats.every((s) => s.state === 'off')).toBe(true);
    expect(scene.diners.tables[0].visible).toBe(false);
    expect(scene.waitress.job === null || scene.waitress.job.phase !== 'atPass').toBe(true);
  });

  it('seats nobody at a dirty place until the waitress has cleared and wiped it', () => {
    const scene = eatery('comtam');
    const seat = scene.diners.seats[1];
    for (const other of scene.diners.seats) other.t = 1e9;
    seat.dirty = true;
    seat.t = 0;
    scene.waitress.job = null;
    let satWhileDirty = false;
    let cleared = false;
    runScene(scene, 20, true, () => {
      if (seat.dirty && seat.state === 'come') satWhileDirty = true;
      if (!seat.dirty) cleared = true;
    });
    expect(satWhileDirty).toBe(false);
    expect(cleared).toBe(true);
  });
});
