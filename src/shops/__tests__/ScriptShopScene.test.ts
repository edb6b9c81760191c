// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ScriptShopScene } from '../script/ScriptShopScene';
import { act, guestAct, type Routine, type ScriptAct } from '../script/scriptTypes';
import { shopLooks } from '../scene/shopLooks';
import { runScene, sceneInit } from './sceneFixture';

function* idle(scene: ScriptShopScene, secs: number): Routine {
  yield* scene.wait(secs);
}

function sceneWith(make: (scene: ScriptShopScene) => ScriptAct[]) {
  const scene = new ScriptShopScene(sceneInit(331));
  scene.acts = make(scene);
  return scene;
}

const aunt = () => [{ look: shopLooks.auntie, kid: false }];

afterEach(() => vi.restoreAllMocks());

describe('the script engine', () => {
  it.each<[number, number]>([
    [4, 1],
    [14, 10],
    [20, 10],
  ])('with %i guest acts keeps %i recent guest ids', (n, keep) => {
    const scene = sceneWith((s) => [
      ...Array.from({ length: n }, (_, i) => guestAct(`g${i}`, `g${i}`, aunt, () => idle(s, 1))),
      act('c', 'c', () => idle(s, 1)),
    ]);
    for (const a of scene.acts.filter((a) => a.cast)) scene.remember(a);
    expect(scene.recentGuest).toEqual(scene.acts.slice(n - keep, n).map((a) => a.id).reverse());
    expect(scene.recentChore).toEqual([]);
  });

  it.each<[number, number]>([
    [4, 1],
    [12, 8],
  ])('with %i chores keeps %i recent chore ids', (n, keep) => {
    const scene = sceneWith((s) => Array.from({ length: n }, (_, i) => act(`c${i}`, `c${i}`, () => idle(s, 1))));
    for (const a of scene.acts) scene.remember(a);
    expect(scene.recentChore).toHaveLength(keep);
  });

  it('swaps the shirt of a cast member dressed like the keeper', () => {
    const scene = sceneWith((s) => [act('c', 'c', () => idle(s, 1))]);
    const keeperShirt = scene.keeper.appearance.shirt;
    const like = { ...shopLooks.auntie, shirt: keeperShirt };
    const [g] = scene.summon(guestAct('g', 'g', () => [{ look: like, kid: false }], () => idle(scene, 1)));
    expect(g.rig.appearance.shirt).toBe(keeperShirt === 0xd8e3a5 ? 0xc9b8e0 : 0xd8e3a5);
  });

  it('follows an act that ends in its first resumption by another in the same frame, never a third', () => {
    const started: string[] = [];
    const instant = (id: string) =>
      act(id, id, function* () {
        started.push(id);
      });
    const scene = sceneWith(() => [instant('a'), instant('b'), instant('c'), instant('d'), instant('e')]);
    runScene(scene, 1 / 30);
    expect(started).toHaveLength(2);
  });

  it('closes a sale early when the shutter comes down: clean-up runs, no thanks, everyone walks off', () => {
    let cleaned = false;
    let thanked = false;
    const scene = sceneWith((s) => [
      act('c', 'c', () => idle(s, 0.5)),
      guestAct('buy', 'buy', aunt, function* (gs) {
        try {
          yield* s.wait(3);
          yield* s.sell(gs[0], s.art.carryItem('bag'), { thanks: 'Cảm ơn nha!' });
          thanked = true;
        } finally {
          cleaned = true;
        }
      }),
    ]);
    runScene(scene, 30, true, () => {
      if (scene.cur?.id === 'buy' && !cleaned) runScene(scene, 1 / 30, false);
    });
    expect(cleaned).toBe(true);
    expect(thanked).toBe(false);
    expect(scene.guests.every((g) => g.phase === 'out' || g.phase === 'gone')).toBe(true);
  });

  it('logs a throwing routine as "shopact" and goes on with the next act', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const played: string[] = [];
    const scene = sceneWith((s) => [
      act('bad', 'bad', function* () {
        yield;
        throw new Error('boom');
      }),
      act('good', 'good', function* () {
        played.push('good');
        yield* s.wait(1);
      }),
    ]);
    runScene(scene, 3);
    expect(error).toHaveBeenCalledWith('shopact', 'bad', expect.any(Error));
    expect(played.length).toBeGreaterThan(0);
  });

  it('puts an urgent act before the chores', () => {
    const order: string[] = [];
    const scene = sceneWith((s) => [act('chore', 'chore', () => idle(s, 0.2))]);
    let urgentLeft = 1;
    const urgent = act('order', 'order', function* () {
      order.push('order');
      yield* scene.wait(0.2);
    });
    scene.urgent = () => (urgentLeft-- > 0 ? urgent : null);
    runScene(scene, 1, true, () => scene.cur && order[order.length - 1] !== scene.cur.id && order.push(scene.cur.id));
    expect(order[0]).toBe('order');
    expect(order).toContain('chore');
  });
});
