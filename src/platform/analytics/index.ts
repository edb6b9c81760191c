// Analytics: the page tag, the one sender `track` with its offline queue, the
// shaped and rate-limited senders, and the world's events mapped to events.

export { track, flushQueue, type EventParams } from './track';
export { trackUiClick, trackScreen, trackBlocked, clickLabel } from './uiEvents';
export {
  setUserProperties,
  trackException,
  trackSelfRepair,
  trackMoneyMilestone,
  reportAchievement,
  moneyMilestones,
} from './senders';
export { trackAcquisition, type Acquisition } from './trackAcquisition';
export { listenGameEvents, type DaySummary } from './listenGameEvents';
export { displayMode } from './displayMode';
export { installPageTag } from './pageTag';
export { tagCommand } from './tag';
