export { installDebugPanel, BUG_BUTTON_ID } from './installDebugPanel';
export { DebugPanel, PANEL_ID, DEBUG_OPEN_KEY, DEBUG_MINI_KEY } from './DebugPanel';
export { devTexts } from './devTexts';
export type { DevScene, DevTargets, DevWorld } from './devWorld';
