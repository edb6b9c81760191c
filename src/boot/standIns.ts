// Operations of parts of the game that are not built yet, with the
// signatures the boot calls. Each never fails; when the real operation
// lands, its import takes the place of the stand-in here and the callers
// stay as they are.

import type { Application } from 'pixi.js';
import type { ArtBaker } from '../art';
import { inNativeShell } from '../platform/shell';
import type { Sim } from '../world';

// ---------------------------------------------------------------- cut-scenes

/** Plays the live world's cut-scenes by itself (none on the title). */
export class CutscenePlayer {
  constructor(_app: Application, _art: ArtBaker, _liveWorld: () => Sim | null) {}
}

// ------------------------------------------- push, notifications, moving house

export type PushState = 'unsupported' | 'default' | 'denied' | 'granted' | 'on';

export async function enablePush(): Promise<PushState> {
  return 'unsupported';
}
export async function pushState(): Promise<PushState> {
  return 'unsupported';
}
export function showPushPanel(_afterAction: () => void = () => {}): void {}
export async function syncPush(_force = false): Promise<boolean> {
  return false;
}
export async function watchPush(): Promise<void> {}

/** Schedules the local notifications for the world of the moment. */
export function startLocalNotifications(_currentWorld: () => Sim | null): void {}

/** True on the maker's own host or inside the shell. */
export const isMainHome = (): boolean => inNativeShell();
/** Receives a device move named in the page address; true when one came. */
export async function receiveByLink(): Promise<boolean> {
  return false;
}
/** A save received from another device is being written. */
export const moveInProgress = (): boolean => false;

export const isFormerHost = (): boolean => false;
export const playHomeUrl = (): string => '/';
export const hostMoveExpired = (): boolean => false;
export const hostMoveDone = (): boolean => false;
export function openHostMove(_build: string): void {}
/** Shows the move pill; returns its remover. */
export function showMovePill(_build: string): () => void {
  return () => {};
}
export function showClosedHome(_build: string): void {}

// -------------------------------------------------- the developer panel's

/** Starts a street brawl now (street events: brawl). */
export function startBrawl(_world: unknown): void {}

/** Brings the investor's visit now (social life: the investor visit). */
export function startAngelVisit(_world: unknown): void {}

/** The first balcony in view gets laundry (7 pieces) when it has none, and the wind blows its first piece off (balcony life). */
export function blowLaundry(_scene: unknown): void {}

/** A couple comes out on a random balcony in view (balcony life). */
export function balconyCouple(_scene: unknown): void {}
