import { describe, expect, it, vi } from 'vitest';
import { putPerson, streetAt, walk } from '../../streetLife/__tests__/streetFixture';

describe('street vendors', () => {
  it('a passer-by called over buys a bag from the vendor and walks on', () => {
    const sim = streetAt(12);
    const vendor = putPerson(sim, 'passer', { vendor: 'banhmi', x: 2000, dir: 1, exitX: 9000, action: 'chat' });
    const buyer = putPerson(sim, 'passer', { x: 1800, state: 'vendorBuy', followId: vendor.id });
    const memories: string[] = [];
    vi.spyOn(sim, 'remember').mockImplementation((_p, kind, extra) => memories.push(`${kind}:${extra}`));
    walk(sim, 8);
    expect(buyer).toMatchObject({ state: 'walking', holding: 'bag', followId: null });
    expect(memories).toEqual(['boughtVendor:banhmi']);
    expect(vendor).toMatchObject({ action: 'rest', dir: 1 });
  });
});

describe('the scrap collector', () => {
  it('never rummages a bin within 25 s of the last one', () => {
    const sim = streetAt(12);
    const collector = putPerson(sim, 'passer', { vendor: 'vechai', x: 1000, y: sim.config.walkY + 24, wait: 100, exitX: 1e5 });
    sim.bins = Array.from({ length: 40 }, (_, i) => {
      const x = 1100 + i * 120;
      return { id: 900 + i, home: x, x, y: sim.config.curbY - 34, fill: 1, carriedBy: null };
    });
    const starts: number[] = [];
    let before: string | null = null;
    for (let t = 0; t < 120; t += 1 / 60) {
      // The camera follows him down the street.
      sim.viewLeft = collector.x - 540;
      sim.viewRight = collector.x + 540;
      sim.elapsed += 1 / 60;
      sim.updatePeople(1 / 60);
      if (collector.action === 'rummage' && before !== 'rummage') starts.push(sim.elapsed);
      before = collector.action;
    }
    expect(starts.length).toBeGreaterThanOrEqual(2);
    for (let i = 1; i < starts.length; i++) expect(starts[i] - starts[i - 1]).toBeGreaterThan(25);
  });
});
