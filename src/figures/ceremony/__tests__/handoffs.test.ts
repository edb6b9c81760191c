// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { figureWorld, personAt, recordCanvases, testArt, testRig } from '../../__tests__';
import { handAnchors, setHandAnchor } from '../handAnchors';
import { angelHandoff, handoffEase, handoffItem, handoffReach, purchaseHandoff, stepHandoff, type HandoffSpec } from '../handoffs';

recordCanvases();
afterEach(() => handAnchors.clear());

describe('an item passing between two hands', () => {
  it.each([
    [0.49, 'ticket', null],
    [0.5, null, 'ticket'],
    [0.9, null, 'ticket'],
  ])('at p = %d the seller shows %s and the buyer %s', (p, seller, buyer) => {
    expect(handoffItem(stepHandoff('hand', p, true, 'p1')!)).toBe(seller);
    expect(handoffItem(stepHandoff('hand', p, false, 'hero')!)).toBe(buyer);
  });

  it('stretches both arms fully in the middle and rests them at the ends', () => {
    expect(handoffEase(0.5)).toBe(1);
    expect(handoffEase(0)).toBe(0);
    expect(handoffEase(1)).toBe(0);
    expect(handoffEase(0.175)).toBeCloseTo(0.5);
  });

  it.each([
    ['hand', 'ticket', true],
    ['cash', 'bill', false],
    ['offer', null, true],
    ['scoop', undefined, undefined],
  ])('a %s step passes %s, given by the seller: %s', (kind, item, sellerGives) => {
    const spec = stepHandoff(kind, 0.3, true, 'p1');
    expect(spec?.item).toBe(item);
    expect(spec?.giver).toBe(sellerGives);
  });

  it('reaches toward the midpoint of the anchors and shows the item, or leaves the pose without a partner', () => {
    const { rig, frame } = testRig();
    rig.position.set(100, 1400);
    rig.scale.set(0.72);
    frame();
    rig.pose('stand', 0);
    setHandAnchor('p1', rig);
    const spec: HandoffSpec = { partner: 'hero', p: 0.5, item: 'ticket', giver: false };
    const before = rig.armFront.rotation;
    expect(handoffReach(rig, testArt(), spec, 'p1', 0)).toBe(false);
    expect(rig.armFront.rotation).toBe(before);
    handAnchors.set('hero', { x: 200, y: 1322 });
    expect(handoffReach(rig, testArt(), spec, 'p1', 0)).toBe(true);
    expect(rig.armFront.rotation).toBeLessThan(-0.5);
    expect(rig.held.alpha).toBe(1);
  });
});

describe('staged and shop hand-overs', () => {
  it('keeps the investor\'s contract in the visitor\'s hand, never the hero\'s', () => {
    const sim = figureWorld();
    const visitor = personAt(sim, 900);
    for (const [phase, t] of [['talk', 6], ['offer', 0], ['away', 3]] as const) {
      sim.angelVisit = { personId: visitor.id, phase, t, meetX: 900, meetY: 1400 };
      expect(handoffItem(angelHandoff(sim, `p${visitor.id}`)!)).toBe('contract');
      expect(handoffItem(angelHandoff(sim, 'hero')!)).toBe(null);
    }
  });

  it.each([
    [2.5, 'bill', null],
    [1.7, null, null],
    [1.4, null, 'bag'],
    [0.6, 'bag', null],
  ])('a shopper with %d s left shows %s, the keeper %s', (wait, shopperShows, keeperShows) => {
    const sim = figureWorld();
    const shopper = personAt(sim, 1200, { state: 'shopping', doorX: 1210.4, wait });
    const own = purchaseHandoff(shopper, 'bag', false);
    const keeper = purchaseHandoff(shopper, 'bag', true);
    expect(own ? handoffItem(own) : null).toBe(shopperShows);
    expect(keeper ? handoffItem(keeper) : null).toBe(keeperShows);
    if (own) expect(own.partner).toBe('k1210');
    if (keeper) expect(keeper.partner).toBe(`p${shopper.id}`);
  });
});
