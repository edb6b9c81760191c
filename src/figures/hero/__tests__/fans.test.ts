// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { goodsCatalog } from '../../../content';
import { figureWorld, layers, recordCanvases, sellerAt, testArt, testRig } from '../../__tests__';
import { HeroView, heroFanCount } from '../HeroView';
import { SELLER_FAN, WorkerView } from '../WorkerView';

recordCanvases();

describe('tickets fanned in the back hand', () => {
  it.each([
    [0, 12, 0],
    [1, 12, 1],
    [6, 12, 3],
    [12, 12, 5],
    [40, 12, 5],
  ])('%d tickets of a carry of %d fan %d', (n, capacity, shown) => {
    expect(heroFanCount(n, capacity)).toBe(shown);
  });

  it.each([
    ['no tickets', 0, null],
    ['a full carry', 'full', 'ticket-fan-5'],
  ])('the hero with %s shows %s', (_name, carried, key) => {
    testRig();
    const sim = figureWorld();
    const goods = goodsCatalog.list()[0];
    sim.hero.carried.set(goods.id, carried === 'full' ? sim.levelOf(goods).carry : 0);
    const { depth, overlay } = layers();
    const view = new HeroView(testArt(), depth, overlay);
    view.update(sim, 1);
    const back = view.rig.heldBack;
    expect(back.alpha === 1 ? back.texture.label : null).toBe(key);
  });

  it('a ticket seller with no tickets still shows a fan of 3', () => {
    testRig();
    const sim = figureWorld();
    const seller = sellerAt(sim, 900);
    seller.task = { kind: 'sell', personId: 5 };
    const { depth } = layers();
    const view = new WorkerView(seller, testArt(), depth);
    view.update(seller, sim, 1);
    expect(view.rig.heldBack.alpha).toBe(1);
    expect(view.rig.heldBack.texture.label).toBe(`ticket-fan-${SELLER_FAN}`);
  });

  it('a worker off shift is hidden and silent but keeps its view', () => {
    testRig();
    const sim = figureWorld();
    const seller = sellerAt(sim, 900);
    seller.shift = 'off';
    seller.say = 'Mua vé đi';
    const { depth } = layers();
    const view = new WorkerView(seller, testArt(), depth);
    view.update(seller, sim, 1);
    expect(view.rig.visible).toBe(false);
    expect(view.bubble.visible).toBe(false);
    expect(view.rig.destroyed).toBe(false);
  });
});
