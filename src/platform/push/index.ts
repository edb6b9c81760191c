// Web push and the notification permission: the state, the subscription and
// its registration with the maker's server, the ask toast, the settings
// panel and the come-back nudges handed to the server.

export { notifState, pushState, reportNotifState, type NotifState, type PushState } from './pushState';
export { syncPush } from './syncPush';
export { enablePush, recheckPush, switchOffPush } from './enablePush';
export { watchPush } from './watchPush';
export { testPush } from './testPush';
export { shouldAskPush, showPushAsk } from './showPushAsk';
export { showPushPanel } from './showPushPanel';
export { unblockSteps } from './unblockSteps';
export { uploadNudges, clearNudges } from './serverNudges';
export { vapidKeyBytes, pushSupported } from './pushSupport';
export * from './storageKeys';
export { serverPushStatus } from './pushApi';
