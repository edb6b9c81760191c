export { DROP_MARGIN, EntityViews, FAR_BUDGET, MAKE_MARGIN, NEAR_BUDGET } from './EntityViews';
export { MAX_FAULTS, SceneGuard, type FaultReport } from './SceneGuard';
