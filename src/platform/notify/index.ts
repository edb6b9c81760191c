// Local notifications and the come-back nudges: inside the shell through its
// notification plugin, in a browser through the service worker.

export { notifyIds, type NotifyName } from './notifyIds';
export { localNotifyOn, setLocalNotify, notifyPermitted, askNotifyPermission, notifyNow, notifyAt, cancelNotify } from './localNotify';
export { awayText } from './awayText';
export { comeBackNudges } from './comeBackNudges';
export { startLocalNotifications } from './startLocalNotifications';
export type { NotifyText } from './texts';
export * from './storageKeys';
export { notifyTexts } from './texts';
