import { describe, expect, it } from 'vitest';
import { roundRect, type RoundRectPath } from '../roundRect';

/** The corner radii a traced path used: top-left, top-right, bottom-right, bottom-left. */
function traced(...args: Parameters<typeof roundRect> extends [RoundRectPath, ...infer Rest] ? Rest : never) {
  const radii: number[] = [];
  const calls: string[] = [];
  const path: RoundRectPath = {
    moveTo: (x, y) => void calls.push(`M${x},${y}`),
    lineTo: (x, y) => void calls.push(`L${x},${y}`),
    arc: (_x, _y, r) => void radii.push(r),
    closePath: () => void calls.push('Z'),
  };
  roundRect(path, ...args);
  const [tr, br, bl, tl] = radii;
  return { radii: [tl, tr, br, bl], calls };
}

describe('roundRect', () => {
  it.each([
    ['one number', 5, [5, 5, 5, 5]],
    ['one point', { x: 6, y: 2 }, [6, 6, 6, 6]],
    ['[a]', [4], [4, 4, 4, 4]],
    ['[a, b]', [4, 8], [4, 8, 4, 8]],
    ['[a, b, c]', [1, 2, 3], [1, 2, 3, 2]],
    ['[a, b, c, d]', [1, 2, 3, 4], [1, 2, 3, 4]],
    ['radii past half the short side', [80, -3], [20, 0, 20, 0]],
  ])('reads %s as the corners it names', (_name, radii, corners) => {
    expect(traced(0, 0, 100, 40, radii).radii).toEqual(corners);
  });

  it('traces clockwise from the top-left and closes the path', () => {
    const { calls } = traced(10, 20, 100, 40, 5);
    expect(calls).toEqual(['M15,20', 'L105,20', 'L110,55', 'L15,60', 'L10,25', 'Z']);
  });
});
