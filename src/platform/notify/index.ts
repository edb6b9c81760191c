// What a world tells while the page is hidden, and the come-back nudges after
// it: shown as local notifications (localNotify/), or in a browser handed to
// the maker's server as pushes.

export { awayText } from './awayText';
export { comeBackNudges } from './comeBackNudges';
export { startLocalNotifications } from './startLocalNotifications';
export type { NotifyText } from './texts';
