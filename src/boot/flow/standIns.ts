// Operations of the opening visits that the way into a game calls before
// they are built, with their own signatures. Each never fails; when the real
// one lands its import takes the place here.

import type { Sim } from '../../world';

// --------------------------------------------- the opening and the prologue

/** Starts the opening tutorial; `again` plays the returning player's short form. */
export function startIntro(_sim: Sim, _again: boolean): void {}

/** Starts the first-timer's prologue. */
export function startPrologue(_sim: Sim): void {}

/** The core cast meets the player; `again` for a returning player. */
export function meetSpecials(_sim: Sim, _again: boolean): void {}

/** Answers the prologue's waiting beat: wait or act. */
export function confirmProBeat(_sim: Sim, _wait: boolean): void {}

/** The running prologue's variant, or null. */
export function prologueVariant(_sim: Sim): { id: string; title: string; story?: string } | null {
  return null;
}
