import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import { accountBalance, DEFAULT_SEED, Sim } from '../../../world';
import { carryClosure, carryStartBonus, carryTies } from '../carryOver';
import { flowKeys } from '../flowTexts';

const NOW = 1_790_000_000_000;

function world(storage: MemoryStorage) {
  const sim = new Sim(undefined, DEFAULT_SEED);
  return { sim, source: () => storage };
}

describe('a new game takes over the closure of an earlier business', () => {
  it('files the earlier closure papers as used, a new closure paper, and halves the first tax', () => {
    const storage = new MemoryStorage();
    storage.setItem(
      flowKeys.closure,
      JSON.stringify({
        date: '12/10/2026',
        day: 12,
        prev: [
          { id: 'close.bankrupt.1', kind: 'close', org: 'o', title: 't', day: 30 },
          { id: 'tax.1', kind: 'tax', org: 'o', title: 't', day: 3 },
          { kind: 'close', org: 'o', title: 'no id', day: 3 },
        ],
        chain: ['a', 'b', 'c', 'd', 'e'],
      }),
    );
    const { sim, source } = world(storage);
    carryClosure(sim, source, NOW);
    expect(sim.papers.map((p) => [p.id, p.day, p.used ?? false])).toEqual([
      ['close.bankrupt.1', 1, true],
      [`close.bankrupt.${NOW}`, 1, false],
    ]);
    const paper = sim.papers[1]!;
    expect(paper.note).toContain('sau 12 ngày buôn bán');
    expect(paper).toMatchObject({ kind: 'close', date: '12/10/2026', chain: ['a', 'b', 'c', 'd'] });
    expect(sim.taxes.relief).toBe(0.5);
    expect(storage.getItem(flowKeys.closure)).toBeNull();
  });

  it.each([
    ['missing', null, 0],
    ['not JSON', '{oops', 0],
    ['without a day', JSON.stringify({ date: 'x' }), 1],
  ])('a record %s', (_case, text, papers) => {
    const storage = new MemoryStorage();
    if (text !== null) storage.setItem(flowKeys.closure, text);
    const { sim, source } = world(storage);
    carryClosure(sim, source, NOW);
    expect(sim.papers).toHaveLength(papers);
    if (papers) expect(sim.papers[0]!.note).toContain('sau 1 ngày buôn bán');
    expect(storage.getItem(flowKeys.closure)).toBeNull();
  });

  it('a storage that throws leaves the new game as it is', () => {
    const storage = new MemoryStorage();
    storage.broken = true;
    const { sim, source } = world(storage);
    expect(() => carryClosure(sim, source, NOW)).not.toThrow();
    expect(sim.papers).toHaveLength(0);
  });
});

describe('a start bonus', () => {
  it('of 500 is paid in by the investor, booked to 4111, and removed', () => {
    const storage = new MemoryStorage();
    storage.setItem(flowKeys.startBonus, '500');
    const { sim, source } = world(storage);
    const cash = sim.coins;
    carryStartBonus(sim, source);
    expect(sim.coins).toBe(cash + 500);
    expect(accountBalance(sim.books, '4111')).toBe(500);
    expect(sim.ledger.at(-1)).toMatchObject({ kind: 'thu', amount: 500 });
    expect(storage.getItem(flowKeys.startBonus)).toBeNull();
  });

  it.each(['0', '-5', 'abc'])('of %s pays nothing', (text) => {
    const storage = new MemoryStorage();
    storage.setItem(flowKeys.startBonus, text);
    const { sim, source } = world(storage);
    const cash = sim.coins;
    carryStartBonus(sim, source);
    expect(sim.coins).toBe(cash);
  });
});

describe('ties', () => {
  it('given ones win over the stored ones, which are removed either way', () => {
    const storage = new MemoryStorage();
    const old = new Sim(undefined, DEFAULT_SEED);
    old.story.seen = { storedOne: 1 };
    storage.setItem(flowKeys.ties, JSON.stringify(old.keepTies()));
    const { sim, source } = world(storage);
    const given = new Sim(undefined, DEFAULT_SEED);
    given.story.seen = { givenOne: 1 };
    carryTies(sim, source, given.keepTies());
    expect(JSON.stringify(sim.story)).toContain('givenOne');
    expect(storage.getItem(flowKeys.ties)).toBeNull();
  });

  it('stored ones are taken when none are given', () => {
    const storage = new MemoryStorage();
    const old = new Sim(undefined, DEFAULT_SEED);
    old.story.seen = { storedOne: 1 };
    storage.setItem(flowKeys.ties, JSON.stringify(old.keepTies()));
    const { sim, source } = world(storage);
    carryTies(sim, source, null);
    expect(JSON.stringify(sim.story)).toContain('storedOne');
  });
});
