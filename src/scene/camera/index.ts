export { bindCameraInput } from './bindCameraInput';
export { InvestorFocus } from './InvestorFocus';
export { AXIS_BIAS, EDGE_ZONE, MAX_Y, SceneCamera, TAP_SLOP, type CameraState } from './SceneCamera';
