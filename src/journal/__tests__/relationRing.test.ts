import { describe, expect, it } from 'vitest';
import { RING_MAX, relationRing } from '../relationRing';

describe('relationRing', () => {
  it.each([
    [1, [[-120, 0]]],
    [2, [[-120, 0], [120, 0]]],
  ])('puts %i relation(s) at the sides', (count, places) => {
    expect(relationRing(count).places.map(({ x, y }) => [x, y])).toEqual(places);
  });

  it('puts more round an ellipse from straight above, at most ten, all apart', () => {
    const { places, height } = relationRing(14);
    expect(places).toHaveLength(RING_MAX);
    expect(places[0]).toEqual({ x: 0, y: -105 });
    expect(places[RING_MAX / 2]).toEqual({ x: 0, y: 105 });
    const apart = places.every((a, i) => places.every((b, j) => i === j || Math.hypot(a.x - b.x, a.y - b.y) >= 64));
    expect(apart).toBe(true);
    expect(height).toBeGreaterThan(2 * 105);
  });
});
