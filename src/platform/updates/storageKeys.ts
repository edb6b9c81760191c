// Local-storage keys of the update flows. Earlier builds on this device read
// them too: never rename one.

export const notesSeenKey = 'quenvale/notes-seen';
export const nativeCheckKey = 'quenvale/native-check';
export const nativeSkipKey = 'quenvale/native-skip';
