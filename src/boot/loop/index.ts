export { MainLoop, SIM_STEP, MAX_CATCH_UP, PREBAKE_WORK_MS } from './MainLoop';
export type {
  LoopAnimated,
  LoopBaker,
  LoopHost,
  LoopParts,
  LoopProfiler,
  LoopScene,
  LoopSound,
  LoopWorld,
} from './loopParts';
export { devClock } from './devClock';
