// Local notifications: the player's switch, the permission, and showing,
// scheduling and cancelling them, inside the shell through its notification
// plugin and in a browser through the service worker.

export { notifyIds, type NotifyName } from './notifyIds';
export { localNotifyOn, setLocalNotify, notifyPermitted, askNotifyPermission, notifyNow, notifyAt, cancelNotify } from './localNotify';
export * from './storageKeys';
