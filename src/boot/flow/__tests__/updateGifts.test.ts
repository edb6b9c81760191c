import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import { accountBalance, DEFAULT_SEED, Sim } from '../../../world';
import { flowKeys } from '../flowTexts';
import { giftCandidates, giveNextGift } from '../updateGifts';

const remote = [{ id: 'x', amount: 300, note: 'r' }];
const device = [
  { id: 'zero', amount: 0, note: 'none' },
  { id: 'y', amount: 50, note: 'd' },
];

function giveAll(sim: Sim, storage: MemoryStorage, page = new Set<string>()) {
  const ids: string[] = [];
  for (let second = 0; second < 6; second += 1) {
    const gift = giveNextGift(sim, giftCandidates(remote, device), () => storage, page);
    if (gift) ids.push(`${gift.id}:${gift.amount}`);
  }
  return ids;
}

describe('update gifts', () => {
  it('come one at a time: 100, 500, the server\'s, the device\'s, booked from the investor', () => {
    const storage = new MemoryStorage();
    const sim = new Sim(undefined, DEFAULT_SEED);
    const cash = sim.coins;
    expect(giveAll(sim, storage)).toEqual(['2026-09-28:100', '2026-09-28-dem:500', 'r-x:300', 'd-y:50']);
    expect(sim.coins).toBe(cash + 950);
    expect(accountBalance(sim.books, '4111')).toBe(950);
    expect(JSON.parse(storage.getItem(flowKeys.gifts)!)).toEqual(['2026-09-28', '2026-09-28-dem', 'r-x', 'd-y']);
  });

  it.each([
    ['the stored list is lost', (s: MemoryStorage) => s.removeItem(flowKeys.gifts)],
    ['the stored list is broken', (s: MemoryStorage) => s.setItem(flowKeys.gifts, '[oops')],
  ])('are never given twice when %s', (_case, spoil) => {
    const storage = new MemoryStorage();
    const sim = new Sim(undefined, DEFAULT_SEED);
    giveAll(sim, storage);
    spoil(storage);
    const cash = sim.coins;
    expect(giveAll(sim, storage, new Set())).toEqual([]);
    expect(sim.coins).toBe(cash);
  });

  it('a stored list from another game keeps its gifts from a new world', () => {
    const storage = new MemoryStorage();
    storage.setItem(flowKeys.gifts, JSON.stringify(['2026-09-28']));
    const sim = new Sim(undefined, DEFAULT_SEED);
    expect(giveAll(sim, storage)[0]).toBe('2026-09-28-dem:500');
  });
});
