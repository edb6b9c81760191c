import { describe, expect, it, vi } from 'vitest';
import { viewCentre } from '../../../core/view';
import { streetAt } from '../../__tests__/sceneFixture';

describe('the noodle cart’s place near the view', () => {
  it.each([
    [[], -1],
    [[1800], 1800],
    [[-1800, 1800], 1800],
    [[600, -1200], 600],
    [[-120, 900], -120],
    [[0, 60], 0],
    [[-60, 60], 60],
  ])('with clear places at %j from the middle it takes %d', (clear, expected) => {
    const sim = streetAt(15);
    sim.hero.x = viewCentre(sim);
    const mid = viewCentre(sim);
    vi.spyOn(sim, 'noodleSpotOk').mockImplementation((x) => clear.includes(Math.round(x - mid)));
    const spot = sim.noodleSpotNear();
    expect(spot < 0 ? -1 : Math.round(spot - mid)).toBe(expected);
  });
});
