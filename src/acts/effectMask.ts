import { Graphics } from 'pixi.js';

/** The part of the world an effect canvas may show. */
export interface MaskRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

interface MaskState {
  mask: Graphics;
  /** The rectangle drawn into the mask, so an unchanged one is not redrawn. */
  rect: MaskRect | null;
  /** Whether this frame's act asked for the mask. */
  kept: boolean;
}

/** One mask per effect canvas, made on first use and kept beside it. */
const masks = new WeakMap<Graphics, MaskState>();

function lift(fx: Graphics, state: MaskState): void {
  if (fx.mask === state.mask) fx.mask = null;
  if (state.mask.context.instructions.length > 0) state.mask.clear();
  state.rect = null;
}

/**
 * Limits what an effect canvas shows to a rectangle for this frame, or (null)
 * lifts the limit and clears the mask so it draws nothing itself. The mask
 * lives in the canvas's parent and is destroyed with it.
 */
export function maskEffects(fx: Graphics, rect: MaskRect | null): void {
  let state = masks.get(fx);
  if (!rect) {
    if (state) lift(fx, state);
    return;
  }
  if (!state) {
    state = { mask: new Graphics(), rect: null, kept: false };
    masks.set(fx, state);
    fx.parent?.addChild(state.mask);
  }
  const old = state.rect;
  if (!old || old.x !== rect.x || old.y !== rect.y || old.w !== rect.w || old.h !== rect.h) {
    state.mask.clear().rect(rect.x, rect.y, rect.w, rect.h).fill(0xffffff);
    state.rect = { ...rect };
  }
  if (fx.mask !== state.mask) fx.mask = state.mask;
  state.kept = true;
}

/**
 * Ends a frame of the effect canvas: a mask that this frame's act did not ask
 * for is lifted, so it never outlives the act (or the tier) that set it.
 */
export function endMaskFrame(fx: Graphics): void {
  const state = masks.get(fx);
  if (!state) return;
  if (!state.kept && state.rect) lift(fx, state);
  state.kept = false;
}

/** Whether an effect canvas is masked now. */
export function effectsMasked(fx: Graphics): boolean {
  const state = masks.get(fx);
  return state !== undefined && fx.mask === state.mask;
}
