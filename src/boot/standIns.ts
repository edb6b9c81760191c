// Operations of parts of the game that are not built yet, with the
// signatures the boot calls. Each never fails; when the real operation
// lands, its import takes the place of the stand-in here and the callers
// stay as they are.

// -------------------------------------------------- the developer panel's

/** The first balcony in view gets laundry (7 pieces) when it has none, and the wind blows its first piece off (balcony life). */
export function blowLaundry(_scene: unknown): void {}

/** A couple comes out on a random balcony in view (balcony life). */
export function balconyCouple(_scene: unknown): void {}
