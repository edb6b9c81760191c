// The move off the former web host: the invitation and its card, the pill
// with the countdown, the closed screen after the deadline and the start-up
// flow that runs them.

export { isFormerHost, isMainHome } from './homes';
export { hostMoveDone, hostMoveExpired } from './hostMoveState';
export { moveDeadline, countdownText, deadlineDate, builtInMoveDeadline } from './deadline';
export { openHostMove } from './openHostMove';
export { openInBrowser } from './openInBrowser';
export { showMovePill } from './showMovePill';
export { showClosedHome } from './showClosedHome';
export { startHostMove } from './startHostMove';
export * from './storageKeys';
