import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../../index';
import { viewCentre } from '../../../core/view';
import { openStall, streetAt } from '../../__tests__/sceneFixture';
import { clearancesOver, SPAN } from '../place';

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

/** Streets with something different in the cart's way. */
const streets: Array<[string, (sim: Sim) => void]> = [
  ['a plain street', () => {}],
  ['two of the player’s stalls', (sim) => {
    openStall(sim, 0, 'banhmi');
    openStall(sim, 1, 'banhmi', { tier: 2 });
  }],
  ['the neighbours’ gear packed in a few houses', (sim) => {
    for (const house of sim.houses(-Infinity, Infinity).filter((_, i) => i % 3 === 0)) sim.gearState(house.key).packed = true;
  }],
  ['a power job', (sim) => {
    sim.powerJob = { x: 5200, outage: null } as unknown as Sim['powerJob'];
  }],
];

describe('the clearances gathered for a stretch of street', () => {
  it.each(streets)('give every place on %s the answer gathered just around it', (_, arrange) => {
    const sim = streetAt(15);
    arrange(sim);
    const around = clearancesOver(sim, -Infinity, Infinity);
    let clear = 0;
    for (let x = 0; x <= sim.reachX; x += 7) {
      const ok = sim.noodleSpotOk(x);
      expect(sim.noodleSpotOk(x, around), `x ${x}`).toBe(ok);
      if (ok) clear++;
    }
    expect(clear).toBeGreaterThan(0);
  });

  it('keep the cart off a shop’s sidewalk goods until they are packed away', () => {
    const sim = streetAt(15);
    const house = sim.houses(-Infinity, Infinity).find((h) => sim.gearOf(h).some((_, i) => sim.gearOut(h, i)))!;
    const piece = sim.gearOf(house)[0];
    // The cart's span ends 60 px short of the piece.
    const x = piece.x - 60 - SPAN.right;
    expect(clearancesOver(sim, x - 1000, x + 1000).gear).toContain(piece.x);
    expect(sim.noodleSpotOk(x, clearancesOver(sim, x - 1000, x + 1000))).toBe(false);
    sim.gearState(house.key).packed = true;
    expect(clearancesOver(sim, x - 1000, x + 1000).gear).not.toContain(piece.x);
  });
});
