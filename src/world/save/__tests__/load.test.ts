import { describe, expect, it } from 'vitest';
import { questOrder } from '../../../content';
import { runToSummary } from '../../__tests__';
import { WHOLE_DAYS, loaded, stored, watchedWorld } from './saveFixture';

/** A save of a fresh world, with some fields replaced as an older or foreign build wrote them. */
function saveWith(fields: Record<string, unknown>): Record<string, unknown> {
  return { ...stored(watchedWorld(1).save()), ...fields };
}

describe('save versions', () => {
  it.each([
    [5, 'bản lưu v5 mới hơn bản game v4'],
    [12, 'bản lưu v12 mới hơn bản game v4'],
  ])('a save of format %d is refused with its message', (v, message) => {
    const sim = watchedWorld(1);
    expect(() => sim.load(saveWith({ v, day: 9 }))).toThrow(new Error(message));
    expect(sim.day).toBe(1);
  });

  it.each([[4], [3], [undefined], ['9']])('a save of format %j loads', (v) => {
    expect(loaded(saveWith({ v, day: 6 })).day).toBe(6);
  });
});

describe('the clock of a loaded save', () => {
  it.each(['closing', 'summary'] as const)('a save written while %s reopens a second before the day ends', (phase) => {
    const sim = watchedWorld(3);
    sim.clock = 150;
    sim.phase = phase;
    const copy = loaded(stored(sim.save()));
    expect(copy.phase).toBe('open');
    expect(copy.clock).toBe(copy.config.dayLength - 1);
  });

  it.each([
    ['its day length', 191, 200],
    ['the same day length', 382, 100],
    ['no day length', undefined, 200],
    ['a zero day length', 0, 200],
    ['a negative day length', -50, 200],
    ['a day length that is not a number', 'dài', 200],
  ])('a save with %s at clock 100 loads into a 382 s day at %d', (_label, dayLen, clock) => {
    expect(loaded(saveWith({ clock: 100, dayLen })).clock).toBe(clock);
  });
});

describe('what a save brings back', () => {
  it('a quest left out before a finished one is done after loading', () => {
    const quests = questOrder();
    const third = quests[2].id;
    const sim = loaded(saveWith({ questsDone: [third, 'khong-co'] }));
    expect([...sim.questsDone].sort()).toEqual([quests[0].id, quests[1].id, third].sort());
  });

  it('lots keep their stall, staff flag and stock; a lot without a known stall keeps nothing', () => {
    const slots = [
      { index: 0, stallId: 'banhmi', tier: 1, revenue: 40, staff: true, stock: 12, setup: false, standee: true },
      { index: 1, stallId: 'khong-co', tier: 2, revenue: 5, staff: 2, stock: 30, setup: false },
      { index: 2, stallId: 'banhmi', tier: 2, revenue: 0, staff: 0, setup: true },
    ];
    const sim = loaded(saveWith({ slots }));
    const [first, unknown, building] = sim.slots;
    expect([first.stallId, first.staff, first.stock, first.revenue, first.standee]).toEqual(['banhmi', 1, 12, 40, true]);
    expect([unknown.stallId, unknown.staff, unknown.stock]).toEqual([null, 0, 0]);
    expect(building.setup?.phase).toBe('covered');
    expect(building.stock).toBe(sim.tierOf(building).stockCap);
    expect([...sim.stallsOpened]).toEqual(['banhmi']);
  });

  it('goods kinds the catalog lacks are dropped', () => {
    const sim = loaded(saveWith({ stock: { veso: 7, khongco: 3 }, carried: { veso: 2, khongco: 1 }, expired: ['veso', 'khongco'] }));
    expect([...sim.stock]).toEqual([['veso', 7]]);
    expect([...sim.hero.carried]).toEqual([['veso', 2]]);
    expect(sim.expiredToday).toEqual({ veso: true });
  });

  it('only the last 150 of the 400 journal entries travel in a save', () => {
    const sim = watchedWorld(2);
    for (let i = 1; i <= 400; i++) sim.book('thu', 'test.sale', `bán ${i}`, 1);
    expect(sim.ledger).toHaveLength(400);
    const save = stored(sim.save());
    const ledger = save.ledger as Array<{ text: string }>;
    expect(ledger).toHaveLength(150);
    expect(ledger[0].text).toBe('bán 251');
    expect(loaded(save).ledger).toHaveLength(150);
  });

  it('negative cash becomes wages owed', () => {
    const sim = loaded(saveWith({ coins: -12.4 }));
    expect(sim.coins).toBe(0);
    expect(sim.wageOwed).toBe(12);
  });

  it('a persist text that does not parse is ignored', () => {
    const sim = loaded(saveWith({ day: 4, persist: '{"wageOwed": 3' }));
    expect(sim.day).toBe(4);
    expect(sim.wageOwed).toBe(0);
  });

  it('the day record comes back for its own day only', () => {
    const sim = watchedWorld(8);
    sim.today.rewards = 33;
    const same = loaded(stored(sim.save()));
    const later = loaded({ ...stored(sim.save()), day: 2 });
    expect([same.today.day, same.today.rewards]).toEqual([1, 33]);
    expect([later.today.day, later.today.rewards]).toEqual([2, 0]);
  });

  it('a world that closed its day keeps its summary figures through a save', () => {
    const sim = watchedWorld(11, 60);
    runToSummary(sim);
    const copy = watchedWorld(12, 60);
    copy.load(stored(sim.save()));
    expect(copy.lastDay?.day).toBe(1);
    expect(copy.closedDay).toBe(1);
  }, WHOLE_DAYS);
});
