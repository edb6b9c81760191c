// Initial values of the fields that the concern files add to the world. Kept
// apart from the class so that the class can run them without importing the
// concern files (which import the class).

import { defineField } from './core/layout';

export const fieldFactories: Array<() => object> = [];

/** Gives a new world every registered field, in registration order, so that all worlds share one layout. */
export function layOutFields(world: object): void {
  for (const make of fieldFactories) {
    const values = make() as Record<string, unknown>;
    for (const key of Object.keys(values)) defineField(world, key, values[key]);
  }
}
