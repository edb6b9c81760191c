import { describe, expect, it } from 'vitest';
import { runToSummary } from '../../__tests__';
import { WHOLE_DAYS, play, stored, watchedWorld } from './saveFixture';

/** A short day keeps the runs to the summary quick. */
const SHORT_DAY = 60;

describe('a day is closed once', () => {
  /** A world whose first day has closed and shows its summary, as saved then. */
  function savedInSummary(): Record<string, unknown> {
    const sim = watchedWorld(41, SHORT_DAY);
    sim.coins = 500;
    runToSummary(sim);
    expect(sim.books.days.filter((d) => d.day === 1)).toHaveLength(1);
    return stored(sim.save());
  }

  const closes = (save: Record<string, unknown>) => {
    const sim = watchedWorld(7, SHORT_DAY);
    sim.load(save);
    runToSummary(sim);
    return sim;
  };

  it('a save from the summary, loaded and stepped, reaches the summary without closing the day again', () => {
    const save = savedInSummary();
    const sim = closes(save);
    expect(sim.phase).toBe('summary');
    expect(sim.books.days.filter((d) => d.day === 1)).toHaveLength(1);
    expect(sim.ledger.filter((e) => e.key === 'close.pl')).toEqual(
      (save.ledger as Array<{ key: string }>).filter((e) => e.key === 'close.pl'),
    );
    expect(sim.count('game/dayEnded')).toBe((save.counters as Record<string, number>)['game/dayEnded']);
    sim.startDay();
    expect(sim.day).toBe(2);
  }, WHOLE_DAYS);

  it('a save of an older build, without the closed day, closes the day again as it always did', () => {
    const { closedDay: _closedDay, ...older } = savedInSummary();
    expect(closes(older).books.days.filter((d) => d.day === 1)).toHaveLength(2);
  }, WHOLE_DAYS);

  it('the next day still closes', () => {
    const sim = closes(savedInSummary());
    sim.startDay();
    play(sim, 1);
    runToSummary(sim);
    expect(sim.books.days.map((d) => d.day)).toEqual([1, 2]);
  }, WHOLE_DAYS);
});
