import { describe, expect, it } from 'vitest';
import { WHOLE_DAYS, play, runAlike, loaded, stored, storedSnapshot, text, watchedWorld } from './saveFixture';

/** Short days keep two whole days of the street quick to play. */
const DAY = 150;

describe('a game through its save and snapshot', () => {
  it('a world played two days, saved with its snapshot and loaded, plays on as the original', () => {
    const original = watchedWorld(20260925, DAY);
    play(original, 2 * DAY + 90);
    expect(original.day).toBe(3);

    const copy = loaded(stored(original.save()), DAY);
    copy.restoreWorld(storedSnapshot(original));
    runAlike(original, copy);
    play(original, 120);
    play(copy, 120);

    // The copy may hold defaults its load filled in where the original never wrote a field.
    expect(stored(copy.save())).toMatchObject(stored(original.save()));
    expect(storedSnapshot(copy)).toMatchObject(storedSnapshot(original) as object);
  }, WHOLE_DAYS);

  it('a loaded save saves all it held, and saves the same record again', () => {
    const original = watchedWorld(4242, DAY);
    play(original, DAY + 60);
    const first = stored(original.save());
    const again = stored(loaded(first, DAY).save());
    // Loading fills the parts a record lacked with their defaults, and takes nothing away.
    expect(again).toMatchObject(first);
    expect(text(stored(loaded(again, DAY).save()))).toBe(text(again));
  }, WHOLE_DAYS);

  it('a snapshot applied to another world gives back the same snapshot', () => {
    const original = watchedWorld(99, DAY);
    play(original, DAY / 2);
    const other = watchedWorld(5, DAY);
    other.restoreWorld(storedSnapshot(original));
    expect(text(other.worldSnapshot())).toBe(text(original.worldSnapshot()));
  }, WHOLE_DAYS);
});
