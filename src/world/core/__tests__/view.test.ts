import { describe, expect, it } from 'vitest';
import { inView, outsideView } from '../view';

const view = { viewLeft: 400, viewRight: 1480 };

describe('the view', () => {
  it.each([
    [400, 0, true, false],
    [1480, 0, true, false],
    [399, 0, false, true],
    [1481, 0, false, true],
    [100, 300, true, false],
    [99, 300, false, true],
    [1780, 300, true, false],
    [429, -30, false, true],
    [430, -30, true, false],
    [1451, -30, false, true],
    [Number.NaN, 0, false, false],
  ])('x %d with margin %d: in view %s, outside %s', (x, margin, inside, outside) => {
    expect([inView(view, x, margin), outsideView(view, x, margin)]).toEqual([inside, outside]);
  });
});
