// The keyboard's Escape and the browser's back toggle the pause menu while a
// game runs; a back right after a drag of the camera is a swipe, not a back.

import { inputFocused } from '../../ui';

/** A back this soon after a camera drag is taken for the end of a swipe. */
export const SWIPE_BACK_MS = 700;

export interface PauseControlHost {
  playing(): boolean;
  menuOpen(): boolean;
  toggleMenu(): void;
  /** A full-screen page took the back for itself. */
  pageTookBack(): boolean;
  lastDragAt(): number;
  now(): number;
}

/** Keeps one history entry of the game's own above the page, so a back stays in the game. */
export function pushGameEntry(win: Window = window): void {
  if (!(win.history.state as { game?: boolean } | null)?.game) win.history.pushState({ game: true }, '');
}

export function installPauseControls(host: PauseControlHost, win: Window = window): void {
  win.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !host.playing() || inputFocused()) return;
    event.preventDefault();
    host.toggleMenu();
  });
  win.addEventListener('popstate', () => {
    if (host.pageTookBack() || !host.playing()) return;
    const swipe = !host.menuOpen() && host.now() - host.lastDragAt() < SWIPE_BACK_MS;
    if (!swipe) host.toggleMenu();
    pushGameEntry(win);
  });
}
