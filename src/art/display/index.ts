export { alternateSign } from './alternateSign';
export { canvasTexture } from './canvasTexture';
export { clearGraphics } from './clearGraphics';
export { FrameStrip } from './FrameStrip';
export { ParticleRects } from './ParticleRects';
export { forgetRedrawKey, redrawOnKey } from './redrawOnKey';
export { renderGroup } from './renderGroup';
export { SpritePool } from './SpritePool';
