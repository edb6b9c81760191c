// Operations of subsystems that are not built yet, with the signatures the
// page code calls. Each never fails; replace the body here when the real
// operation lands, and the callers stay as they are.

// Landed: analytics, the build id, outside links and identity.
export { track, trackException } from '../platform/analytics';
export { BUILD_ID } from '../platform/updates';
export { inNativeShell, showAbout } from '../platform/online';

/** Starts a street brawl now (street events: brawl). */
export function startBrawl(_world: unknown): void {}

/** Brings the investor's visit now (social life: the investor visit). */
export function startAngelVisit(_world: unknown): void {}

/** The first balcony in view gets laundry (7 pieces) when it has none, and the wind blows its first piece off (balcony life). */
export function blowLaundry(_scene: unknown): void {}

/** A couple comes out on a random balcony in view (balcony life). */
export function balconyCouple(_scene: unknown): void {}
