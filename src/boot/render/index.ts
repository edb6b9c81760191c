export { initRenderer, browserRendererEnv, TIER_RETRY_MS, NO_RENDERER_TEXT, type RendererEnv } from './initRenderer';
export { RENDERER_TIERS, GL_SAFE_KEY, type RendererTierName, type DisplayTraits } from './rendererTiers';
export { installCanvasGuard, setCanvasRelief } from './installCanvasGuard';
export { roundRect, provideRoundRect } from './roundRect';
export { watchContextLoss, RELOAD_AFTER_LOSS_MS, type ContextLossHooks } from './watchContextLoss';
export { guardDestroyedPositions } from './guardDestroyedPositions';
export { DRAWN_KINDS, withDrawnKinds } from './drawnKinds';
