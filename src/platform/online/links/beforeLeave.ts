// What runs before the player leaves the game for another page: the start-up
// code saves a running game and opens the pause menu.

let hook: () => void = () => {};

export function setBeforeLeave(action: () => void): void {
  hook = action;
}

/** Runs the hook; its failure never keeps a link from opening. */
export function beforeLeave(): void {
  try {
    hook();
  } catch (error) {
    console.error('[rời game]', error);
  }
}
