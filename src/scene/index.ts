export { StreetScene, type SceneApp, type SceneOptions } from './StreetScene';
export { daylightAt, daylightKeys, type Daylight } from './daylight';
export { HorizontalCuller } from './culling';
export { openInterior } from './interior';
export { intentIcon, parseIntent, walkRules, type WalkBreach } from './dev';
export { MAX_Y, TAP_SLOP, type CameraState } from './camera';
