// Operations of subsystems that are not built yet, with the signatures the
// page code calls. Each never fails; replace the body here when the real
// operation lands, and the callers stay as they are.

import { hasShellBridge } from '../platform/store/shellSqlBridge';

/** Sends one analytics event (online services: analytics). */
export function track(_event: string, _record: Record<string, unknown> = {}): void {}

/** Sends the analytics event "exception" for a place and a message (online services: analytics). */
export function trackException(_place: string, _message: string): void {}

/** The build identifier shown in error lines and reports (updates: build id). */
export const BUILD_ID = 'dev';

/** Opens the game's about page (online services: outside links). */
export function showAbout(): void {}

/** The walking-rule check of the street scene: the breaches found in a world (street scene). */
export function walkRules(_world: unknown): string[] {
  return [];
}

/** True when the page runs inside the native shell, whose bridge object the shell defines (online services: identity). */
export function inNativeShell(): boolean {
  return hasShellBridge();
}

/** Starts a street football match now (street events: street football). */
export function startFootball(_world: unknown): void {}

/** Starts a street brawl now (street events: brawl). */
export function startBrawl(_world: unknown): void {}

/** Brings the investor's visit now (social life: the investor visit). */
export function startAngelVisit(_world: unknown): void {}

/** The first balcony in view gets laundry (7 pieces) when it has none, and the wind blows its first piece off (balcony life). */
export function blowLaundry(_scene: unknown): void {}

/** A couple comes out on a random balcony in view (balcony life). */
export function balconyCouple(_scene: unknown): void {}
