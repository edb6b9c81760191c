// Initial values of the fields that the concern files add to the world. Kept
// apart from the class so that the class can run them without importing the
// concern files (which import the class).

import { defineField, widenFields } from './core/layout';

export const fieldFactories: Array<() => object> = [];

/** A record written as an object literal, as most of the world's own records are. */
function plainRecord(value: unknown): value is object {
  return typeof value === 'object' && value !== null && Object.getPrototypeOf(value) === Object.prototype;
}

/**
 * Gives a new world every registered field, in registration order, so that
 * all worlds share one layout. The world's own records (the weather, the
 * tide, the day's plans ...) start with whole numbers that turn into
 * fractions during the day, so they are widened from the start too.
 */
export function layOutFields(world: object): void {
  for (const make of fieldFactories) {
    const values = make() as Record<string, unknown>;
    for (const key of Object.keys(values)) {
      const value = values[key];
      if (plainRecord(value)) widenFields(value);
      defineField(world, key, value);
    }
  }
}
