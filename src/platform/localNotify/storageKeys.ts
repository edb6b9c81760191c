// Local-storage keys of the local notifications. Builds that ran earlier on
// this device read them too: never rename one.

/** "on" or "off": the player's switch for local notifications; absent counts as off. */
export const notifyKey = 'quenvale/notify';
