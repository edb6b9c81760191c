export { PauseMenu, type PauseSettings, type PauseActions } from './PauseMenu';
export { openPauseMenu, setPauseOpener } from './pauseOpener';
export { bottomRowSlots } from './bottomRow';
