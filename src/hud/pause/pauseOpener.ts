let opener: (() => void) | null = null;

/** Boot installs the function that opens the pause menu. */
export function setPauseOpener(open: (() => void) | null): void {
  opener = open;
}

/** Opens the pause menu through boot's opener, when one is installed. */
export function openPauseMenu(): void {
  opener?.();
}
