// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { figureWorld, layers, recordCanvases, sellerAt, testArt, testRig } from '../../__tests__';
import { WorkerView } from '../WorkerView';

recordCanvases();

/** A worker's litter is its broom's load: drawn while the load lasts, never after. */
describe('a worker cleaning up', () => {
  it.each([
    ['carries the swept litter to the bin in its broom load', { broom: { phase: 'toBin', litterId: null, t: 0, carry: 2 } }, 'litter-2'],
    ['tips it into the bin while the load lasts', { broom: { phase: 'dump', litterId: null, t: 0.2, carry: 2 } }, 'litter-2'],
    ['holds nothing once the broom is put away, as its hand finishes the drop', { broom: null, act: { kind: 'drop', x: 950, y: 1300, t: 0.3 } }, null],
  ] as const)('%s', (_case, over, key) => {
    testRig();
    const sim = figureWorld();
    const worker = Object.assign(sellerAt(sim, 900), { goodsId: null, slot: 0, ...over });
    const { depth } = layers();
    const view = new WorkerView(worker, testArt(), depth);
    view.update(worker, sim, 1);
    const front = view.rig.held;
    expect(front.alpha === 1 ? front.texture.label : null).toBe(key);
  });
});
