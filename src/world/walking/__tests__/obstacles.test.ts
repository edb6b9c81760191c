import { describe, expect, it } from 'vitest';
import { openStall, putPerson, streetAt } from '../../streetLife/__tests__/streetFixture';
import type { Person, Sim } from '../../index';

/** Every list of the step a walker may ask for, copied. */
function lists(sim: Sim, walkers: Person[]): unknown {
  return structuredClone([sim.hardBoxes(), sim.hardBoxes(true), ...walkers.map((p) => sim.walkBlocks(p, 1000, 1400))]);
}

describe('obstacle lists', () => {
  it('rewritten in place from step to step, answer as lists built afresh while bins, tables and stalls come and go', () => {
    const sim = streetAt(10);
    openStall(sim, 0, 'xoi', { tablesOut: 2 });
    const customer = putPerson(sim, 'stall', { x: 700, y: 1400 });
    const passer = putPerson(sim, 'passer', { x: 700, y: 1400 });
    const cat = putPerson(sim, 'animal', { x: 700, y: 1400, species: 'cat' });
    const walkers = [customer, passer, cat];
    const changes: Array<(sim: Sim) => void> = [
      () => {},
      (s) => s.bins.push({ id: 90, home: 800, x: 800, y: s.config.curbY - 34, fill: 0, carriedBy: null }),
      (s) => (s.bins[s.bins.length - 1].x += 37.5),
      (s) => (s.slots[0].tablesOut = 3),
      (s) => openStall(s, 1, 'xoi', { tablesOut: 1 }),
      (s) => (s.slots[0].tablesOut = 0),
      (s) => s.bins.pop(),
      (s) => (s.slots[1].stallId = null),
    ];
    let sizes = 0;
    for (const change of changes) {
      change(sim);
      sim.elapsed += 1 / 60;
      const kept = lists(sim, walkers);
      sim.hardCache = null;
      expect(kept).toEqual(lists(sim, walkers));
      sizes += sim.hardBoxes().length;
    }
    expect(sizes).toBeGreaterThan(changes.length);
  });
});
