export { gameFlow, type GameFlow } from './gameFlow';
export { installGameHooks, pageReportHost } from './gameHooks';
export { installInGameTimers } from './startInGameTimers';
export { checkResetEpoch, type ResetEnv } from './resetEpoch';
