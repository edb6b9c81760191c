import { describe, expect, it } from 'vitest';
import { newWorld } from '../../__tests__';

describe('the traffic light', () => {
  it.each([
    [0, 'green', 0],
    [8.99, 'green', 0],
    [9, 'yellow', 0],
    [10.99, 'yellow', 0],
    [11, 'red', 7],
    [17.5, 'red', 0.5],
    [18, 'green', 0],
    [29, 'red', 7],
  ])('at elapsed %s s it is %s with %s s of red left', (elapsed, colour, left) => {
    const sim = newWorld();
    sim.elapsed = elapsed;
    expect(sim.light).toBe(colour);
    expect(sim.redLeft).toBeCloseTo(left, 6);
  });
});
