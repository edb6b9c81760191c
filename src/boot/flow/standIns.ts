// Operations of the opening visits and the player services that the way
// into a game calls before they are built, with their own signatures. Each
// never fails; when the real one lands its import takes the place here.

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

// --------------------------------------------------------- player services

/** The push ask is worth showing (not asked before, not decided). */
export function shouldAskPush(): boolean {
  return false;
}

/** Asks the player to allow push notifications. */
export function showPushAsk(): void {}

/** Opens the move of this game to another device. */
export function openDeviceMove(_build: string): void {}

/** Shows the title's device-move button; returns its remover. */
export function showMoveButton(_action: () => void): () => void {
  return () => {};
}

export interface StatusInfo {
  version: string;
  fps: number;
  timeScale: number;
  ua: string;
  screen: string;
  perf: string;
}

/** The text dump of a world and the page for a bug report. */
export function statusReport(_sim: Sim, info: StatusInfo): string {
  return Object.entries(info)
    .map(([name, value]) => `${name}: ${value}`)
    .join('\n');
}

/** The bug dialog: send (with the player's note), details and close. */
export function showBugDialog(_onSend: (note: string) => void, _onDetails: () => void, onClose: () => void): void {
  onClose();
}

export async function uploadBugReport(_sim: Sim, _report: string, _note: string, _build: string): Promise<boolean> {
  return false;
}

export function showStatusReport(_report: string): void {}

/** The HUD's bug button calls this. */
export function setReportHook(_hook: (() => void) | null): void {}

/** Fetches the newest build and reloads the page with it. */
export function updateAndReload(): void {
  location.reload();
}
