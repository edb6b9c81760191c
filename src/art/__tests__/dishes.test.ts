// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { buildSteps, type Dish } from '../../content';
import { ArtBaker } from '../ArtBaker';
import { dishStageState, toppingSpot, type DishLook } from '../food';
import { hexColor } from '../palette';
import { fakeArtHost } from './fakeArtHost';
import type { DrawCall } from './recordingCanvas';

const rice = 0xf6ecd8;
const bowl: DishLook = { id: 'comtron.bo', vessel: 'bowl', base: rice, toppings: ['bo', 'rau', 'trung', 'tuongot'] };
const steps = buildSteps({ ...bowl, name: 'Cơm trộn bò', price: 30 } as Dish);

/** The fill colours a dish picture used, in order. */
function fills(ask: (art: ArtBaker) => unknown): string[] {
  const host = fakeArtHost();
  ask(new ArtBaker(host));
  return host.canvases.flatMap((c) => c.calls).filter(([name]: DrawCall) => name === 'fillStyle=').map(([, v]) => String(v));
}

describe('dish stages', () => {
  it('shows nothing before the vessel is taken, an empty bowl after, rice after the scoop', () => {
    expect(steps.slice(0, 2).map((s) => s.kind)).toEqual(['take', 'scoop']);
    expect(dishStageState(steps, 0)).toBeNull();
    expect(fills((a) => a.dishStage(bowl, steps, 0))).toEqual([]);
    const empty = fills((a) => a.dishStage(bowl, steps, 1));
    expect(empty).toContain('#e4eef4');
    expect(empty).not.toContain(hexColor(rice));
    expect(fills((a) => a.dishStage(bowl, steps, 2))).toContain(hexColor(rice));
  });

  it('adds the toppings of the steps that ran, in step order', () => {
    expect(dishStageState(steps, 4)).toEqual({ filled: true, toppings: ['bo', 'rau'], packed: false, finished: false });
    expect(dishStageState(steps, steps.length)?.toppings).toEqual(bowl.toppings);
  });

  it('shows the vessel from stage 0 when the steps hold no take', () => {
    expect(dishStageState([{ kind: 'scoop' }, { kind: 'wrap' }], 0)).toEqual({ filled: false, toppings: [], packed: false, finished: false });
  });

  it('puts a straw in a finished cup and a lid on a packed one; a packed cup shows both', () => {
    const cup: DishLook = { id: 'caphe.den', vessel: 'cup', base: 0x4a3524, toppings: ['da'] };
    const straw = (art: ArtBaker) => art.dishStage(cup, [{ kind: 'take' }, { kind: 'pour' }, { kind: 'place' }], 3);
    const lid = (art: ArtBaker) => art.dishStage(cup, [{ kind: 'take' }, { kind: 'pour' }, { kind: 'wrap' }], 3);
    const glass = '#eaf5fb';
    const strokes = (ask: (art: ArtBaker) => unknown) => {
      const host = fakeArtHost();
      ask(new ArtBaker(host));
      return host.canvases.flatMap((c) => c.calls).filter(([n]) => n === 'strokeStyle=').map(([, v]) => v);
    };
    expect(strokes(straw)).toContain('#e0473c');
    expect(strokes(lid)).not.toContain('#e0473c');
    expect(fills(lid).filter((f) => f === glass).length).toBeGreaterThan(fills(straw).filter((f) => f === glass).length);
    expect(strokes((a) => a.dishPacked(cup))).toContain('#e0473c');
  });

  it('skips a topping the catalog does not know, keeping the others in place', () => {
    const odd: DishLook = { ...bowl, id: 'odd', toppings: ['bo', 'nothing', 'rau'] };
    expect(() => new ArtBaker(fakeArtHost()).dish(odd)).not.toThrow();
    expect(toppingSpot(odd, 2)).toEqual(toppingSpot({ vessel: 'bowl', toppings: ['a', 'b', 'c'] }, 2));
  });
});

describe('topping spots', () => {
  const at = (vessel: DishLook['vessel'], t: number, n: number) => toppingSpot({ vessel, toppings: [] }, t, n).map((v) => Math.round(v * 1000) / 1000);

  it.each<[DishLook['vessel'], number, number, [number, number]]>([
    ['bowl', 0, 1, [70, 46]],
    ['bowl', 0, 4, [70, 38]],
    ['bowl', 1, 4, [92, 46]],
    ['bowl', 2, 4, [70, 54]],
    ['leaf', 0, 1, [70, 56]],
    ['leaf', 1, 2, [70, 64]],
    ['cup', 0, 3, [62, 50]],
    ['cup', 1, 3, [78, 64]],
    ['wrap', 0, 2, [57.5, 58]],
    ['wrap', 1, 2, [88.5, 54]],
  ])('%s topping %i of %i lands at %j', (vessel, t, n, spot) => {
    expect(at(vessel, t, n)).toEqual(spot);
  });

  it('is a class-level operation of the baker and counts the dish toppings by default', () => {
    expect(ArtBaker.toppingSpot(bowl, 0)).toEqual(toppingSpot(bowl, 0, 4));
    expect(ArtBaker.isLady('bun')).toBe(true);
    expect(ArtBaker.isLady('cap')).toBe(false);
  });
});
