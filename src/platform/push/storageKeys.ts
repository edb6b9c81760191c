// Local-storage keys of web push and the notification permission. Builds
// that ran earlier on this device read them too: never rename one.

/** {endpoint, at, device} of the last subscription the server accepted. */
export const pushSyncKey = 'quenvale/push-sync';
/** {n, at}: how often and when the player was last asked to allow notifications. */
export const pushAskKey = 'quenvale/push-ask';
/** "1" when the shell's permission was refused. */
export const nativeDeniedKey = 'quenvale/native-notify-denied';
/** When the come-back nudges were last handed to the server. */
export const nudgeAtKey = 'quenvale/nudge-at';
