// Local-storage keys of the online services. Builds that ran earlier on this
// device read them too: never rename one.

export const modelKey = 'quenvale/model';
export const uidKey = 'quenvale/uid';
export const uidNameKey = 'quenvale/uid-name';
export const devStateKey = 'quenvale/dev-state';

export const remoteKey = 'quenvale/remote';
export const remoteAtKey = 'quenvale/remote-at';
export const helloAtKey = 'quenvale/hello-at';
export const notifStateKey = 'quenvale/notif-state';
export const notifSentKey = 'quenvale/notif-sent';

export const bulletinsReadKey = 'quenvale/bulletins-read';
