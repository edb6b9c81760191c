// Local-storage keys of the bug report. Builds that ran earlier on this
// device read them too: never rename one.

/** The hash of the last upload the server accepted. */
export const bugSentKey = 'quenvale/bug-sent';
/** When it was accepted (ms). */
export const bugSentAtKey = 'quenvale/bug-sent-at';
