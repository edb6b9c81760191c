export { gameFlow, prologueSkipped, type GameFlow } from './gameFlow';
export { installGameHooks } from './gameHooks';
export { installInGameTimers } from './startInGameTimers';
export { checkResetEpoch, type ResetEnv } from './resetEpoch';
