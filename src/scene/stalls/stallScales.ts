// How the business pictures stand on the street.

/** The ground line of the house fronts, where the back layers stand. */
export const GROUND_Y = 1180;
/** Small stall fronts and the empty lot. */
export const stallFrontScale = 0.6;
/** The cabinet and umbrella stands. */
export const standScale = 0.68;
/** Vertical squash of the agency and tower stand fronts. */
export const frontSquash = 0.55;
/** Vertical squash of a shop or building stall's counter. */
export const bigFrontSquash = 78 / 138;
/** Placeholder pictures are rebuilt at most this often (ms). */
export const RETRY_EVERY_MS = 2000;
