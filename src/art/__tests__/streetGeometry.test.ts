import { describe, expect, it } from 'vitest';
import { floorLayout, lampPostsOf } from '../streetGeometry';

describe('floorLayout', () => {
  it('puts a rail balcony with the door on the right when seed + floor is odd', () => {
    expect(floorLayout(6, 500, 0, 1)).toEqual({
      bottom: 850,
      balcony: 'rail',
      door: { x: 396, w: 100 },
      lineY: 700,
      windows: [{ x: 66, w: 240, top: 610 }],
    });
  });

  it('puts the door on the left when seed + floor is even', () => {
    // o = (5·2 + 3) mod 5 = 3 has no balcony; floor 2 gives o = (10 + 6) mod 5 = 1.
    const layout = floorLayout(518, 500, 2, 2, 1180);
    expect(layout.balcony).toBe('rail');
    expect(layout.door).toEqual({ x: 628, w: 100 });
    expect(layout.windows).toEqual([{ x: 718, w: 240, top: 110 }]);
  });

  it.each([
    [0, 0, 'rail'],
    [0, 4, 'wall'],
    [0, 1, null],
    [2, 1, null],
  ])('seed %i floor %i has balcony %s', (seed, floor, balcony) => {
    expect(floorLayout(0, 500, floor, seed).balcony).toBe(balcony);
  });

  it('gives a floor without balcony two windows, no door and no clothes line', () => {
    expect(floorLayout(6, 500, 1, 1)).toEqual({
      bottom: 600,
      balcony: null,
      door: null,
      lineY: 0,
      windows: [
        { x: 56, w: 180, top: 386 },
        { x: 276, w: 180, top: 386 },
      ],
    });
  });
});

describe('lampPostsOf', () => {
  it.each([
    ['mall', [150, 640]],
    ['mallR', [384, 874]],
    ['police', [380, 660]],
    ['bank', [150, 874]],
    [null, [150, 874]],
  ])('%s → %j', (kind, want) => {
    expect(lampPostsOf(kind)).toEqual(want);
  });
});
