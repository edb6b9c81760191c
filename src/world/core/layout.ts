// Keeping records in one layout: the engine gives objects made alike one
// shape and keeps their property caches small, as long as no field is added
// later or deleted.

/**
 * Adds the field as an own data property. An object that gets many fields
 * this way stays in the engine's fast layout; assigned by a computed name,
 * it would turn into a slow dictionary after the first dozen.
 */
export function defineField(target: object, key: string, value: unknown): void {
  Object.defineProperty(target, key, { value, writable: true, enumerable: true, configurable: true });
}

/** The fields of a record type that may be unset: those a concern registers with `LaterFields`. */
export type OptionalField<T> = {
  [K in keyof T]-?: undefined extends T[K] ? K : never;
}[keyof T];

/**
 * The optional fields of a kind of record, registered unset by the concerns
 * that write them. Every new record starts with all of them (spread from
 * `unset`), so all share one layout; a field is cleared by setting it to
 * undefined, never by deleting it.
 */
export class LaterFields<K extends string> {
  readonly unset: Partial<Record<K, undefined>> = {};

  constructor(private readonly what: string) {}

  register(fields: readonly K[]): void {
    for (const field of fields) {
      if (field in this.unset) throw new Error(`${this.what} field registered twice: ${field}`);
      defineField(this.unset, field, undefined);
    }
  }
}

/** Passing values of each kind, written once before a field's own value. */
const WIDE_NUMBER = Number.NaN;
const WIDE_ANY = 0;

/**
 * Widens the engine's form of every data field of a new record to the most
 * general one it will take, then writes its own value back: a number as a
 * floating-point field, anything else as a field that may hold any value.
 * Otherwise the first fraction written into a whole-number field, or the
 * first object or number into a field made null or unset, changes the shape
 * of every record made alike, and the engine throws away the optimised code
 * that reads them; in a long run that happens again and again. The values
 * are the record's own before and after.
 */
export function widenFields(record: object): void {
  // Every own field of the records widened here is a plain writable value (a
  // literal's, a class field's or one laid out by `defineField`).
  const fields = record as Record<string, unknown>;
  for (const key of Object.keys(fields)) {
    const value = fields[key];
    fields[key] = typeof value === 'number' ? WIDE_NUMBER : WIDE_ANY;
    fields[key] = value;
  }
}
