// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { shopLooks } from '../scene/shopLooks';
import { stepBuilders } from '../step/stepBuilders';
import { StepShopScene, UNTIMED_CAP } from '../step/StepShopScene';
import type { Step, StepAct } from '../step/stepTypes';
import { runScene, sceneInit } from './sceneFixture';

const still: Step = [1, () => {}];
const chore = (id: string, steps: readonly Step[] = [still]): StepAct => ({ id, name: id, steps });
const guestAct = (id: string, steps: readonly Step[] = [still]): StepAct => ({
  id,
  name: id,
  guest: { looks: [shopLooks.auntie] },
  steps,
});

function sceneWith(acts: StepAct[]) {
  const scene = new StepShopScene(sceneInit(300));
  scene.acts = acts;
  return scene;
}

afterEach(() => vi.restoreAllMocks());

describe('the step engine', () => {
  it.each<[number, number]>([
    [3, 1],
    [4, 2],
    [9, 4],
    [20, 8],
  ])('with %i guest acts keeps %i recent guest ids and the chores untouched', (n, keep) => {
    const guests = Array.from({ length: n }, (_, i) => guestAct(`g${i}`));
    const scene = sceneWith([...guests, chore('c0'), chore('c1')]);
    scene.remember(scene.acts[n]);
    for (const act of guests) scene.remember(act);
    expect(scene.recent).toEqual([...guests.slice(n - keep).map((a) => a.id).reverse(), 'c0']);
  });

  it('never plays a guest act twice in a row with three of them, but may every other time', () => {
    const scene = sceneWith([guestAct('a'), guestAct('b'), guestAct('c')]);
    const seen: string[] = [];
    for (let i = 0; i < 60; i++) {
      const act = scene.pick(true) as StepAct;
      seen.push(act.id);
      scene.remember(act);
    }
    expect(seen.some((id, i) => i > 0 && id === seen[i - 1])).toBe(false);
    expect(seen.some((id, i) => i > 1 && id === seen[i - 2])).toBe(true);
  });

  it('filters by hour and rain', () => {
    const scene = sceneWith([
      { ...chore('nap'), hours: [12.5, 15], rain: false },
      { ...chore('rainwatch'), rain: true },
    ]);
    const at = (hour: number, rain: number) => {
      vi.spyOn(scene, 'hour', 'get').mockReturnValue(hour);
      vi.spyOn(scene, 'rainAmt', 'get').mockReturnValue(rain);
      return scene.pick(false)?.id ?? null;
    };
    expect([at(13, 0), at(13, 0.5), at(16, 0), at(10, 0.31)]).toEqual(['nap', 'rainwatch', null, 'rainwatch']);
  });

  it(`ends an untimed step that never reports after ${UNTIMED_CAP} s`, () => {
    const reached: number[] = [];
    const scene = sceneWith([chore('stuck', [[0, () => false], [1, (c) => reached.push(c.T)]])]);
    runScene(scene, 20);
    expect(reached[0]).toBeGreaterThan(UNTIMED_CAP - 0.1);
    expect(reached[0]).toBeLessThan(UNTIMED_CAP + 0.1);
  });

  it('logs a throwing step as "shopact", sends its guest off with nothing and spaces the next guest', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const bag = sceneInit(300).art.carryItem('bag');
    const scene = sceneWith([
      guestAct('throws', [
        still,
        still,
        [
          1,
          () => {
            throw new Error('boom');
          },
        ],
        stepBuilders.bye(bag),
      ]),
    ]);
    let guestLeft = -1;
    let gapAfter = -1;
    runScene(scene, 40, true, (t) => {
      const g = scene.pool2[0];
      if (guestLeft < 0 && g?.phase === 'out') {
        guestLeft = t;
        gapAfter = scene.gap;
        expect(g.carry).toBeNull();
      }
    });
    expect(error).toHaveBeenCalledWith('shopact', 'throws', expect.any(Error));
    expect(guestLeft).toBeGreaterThan(0);
    expect(gapAfter).toBeGreaterThanOrEqual(1.5);
    expect(gapAfter).toBeLessThanOrEqual(6.5);
  });

  it('interrupts a chore for an arriving guest, the chore still counting as played', () => {
    const scene = sceneWith([chore('long', [[60, () => {}]]), guestAct('buy')]);
    let interrupted = false;
    runScene(scene, 30, true, () => {
      if (scene.cur?.act.id === 'buy' && scene.recent.includes('long')) interrupted = true;
    });
    expect(interrupted).toBe(true);
  });

  it('restores the keeper and sends the guests out the way they came when the shop closes mid-act', () => {
    const scene = sceneWith([guestAct('slow', [[30, (c) => (c.k.y = 1100)]])]);
    const baseY = scene.keeper.y;
    runScene(scene, 20);
    expect(scene.cur?.act.id).toBe('slow');
    const g = scene.pool2[0];
    const side = g.side;
    runScene(scene, 1 / 30, false);
    expect(scene.cur).toBeNull();
    expect(scene.keeper.y).toBe(baseY);
    expect(g.phase).toBe('out');
    expect(Math.sign(g.a.path[g.a.path.length - 1].x - scene.door)).toBe(-side);
  });
});
