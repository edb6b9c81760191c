/** Sets window properties for the other programs that drive the page (a shell's bridge, say); each may be set again later. */
export function publish(properties: Record<string, unknown>, target: object = window): void {
  for (const [name, value] of Object.entries(properties)) {
    Object.defineProperty(target, name, { value, writable: true, configurable: true, enumerable: true });
  }
}

/**
 * Whether the page hands out its console hooks (the world, its start, the
 * save and the store): a development build always does; a shipped build only
 * for a test rig that set `__testHooks` before the page's scripts ran, so a
 * player's page offers no handle on the game.
 */
export function hooksWanted(target: object = window): boolean {
  return import.meta.env.DEV || (target as { __testHooks?: unknown }).__testHooks === true;
}

/** Publishes console and test hooks where they are wanted (`hooksWanted`). */
export function publishHooks(properties: Record<string, unknown>, target: object = window): void {
  if (hooksWanted(target)) publish(properties, target);
}
