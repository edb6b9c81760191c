// While a received save is being written the autosave stands still, so the
// world still in memory never overwrites it. Once written the mark stays:
// the page is about to reload into the received game.

let writing = false;

export const moveInProgress = (): boolean => writing;

export function setMoveInProgress(on: boolean): void {
  writing = on;
}
