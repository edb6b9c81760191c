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
