// Local-storage keys of the saves and their copies. They are read by every
// build that ever ran on this browser: never rename one.

export const saveKey = 'quenvale/save/v3';
export const worldKey = `${saveKey}/world`;
export const backupKey = `${saveKey}/backup`;
export const preUpdateKey = `${saveKey}/pre-update`;
/** Day copies, indexed by day mod 3. */
export const dayBackupKeys: readonly string[] = [`${saveKey}/day0`, `${saveKey}/day1`, `${saveKey}/day2`];
/** The local copies of the running game; the rescue and pre-migration copies are kept apart from them. */
export const gameCopyKeys: readonly string[] = [saveKey, worldKey, backupKey, preUpdateKey, ...dayBackupKeys];
export const rescueKey = `${saveKey}/rescue`;
/** Further rescue copies beside `rescueKey`, which keeps the first save that failed. */
export const extraRescueKeys: readonly string[] = Array.from({ length: 9 }, (_, i) => `${rescueKey}${i + 1}`);
export const previousKey = `${saveKey}/previous`;
export const buildKey = `${saveKey}/build`;
export const beforeMoveKey = `${saveKey}/before-move-ls`;
export const preMigratePrefix = `${saveKey}/pre-migrate-v`;

export function preMigrateKey(version: number | string): string {
  return `${preMigratePrefix}${version}`;
}

export function dayBackupKey(day: number): string {
  return dayBackupKeys[Math.abs(Math.trunc(day)) % 3];
}

export const mirrorAtKey = 'quenvale/store/mirror-at';
export const clearedAtKey = 'quenvale/store/cleared-at';
export const forceKey = 'quenvale/store/force';
export const kvPrefix = 'quenvale/store/kv/';

/** The key-value record of the one-time copy of local saves into a database. */
export const migratedKvKey = 'migrated-localstorage';
