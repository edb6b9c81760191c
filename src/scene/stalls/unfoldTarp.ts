import type { Sprite } from 'pixi.js';

const FOLD_TURN = 0.35;

/**
 * A tarpaulin over a closed stall or stand as it is taken off: c is 1 while
 * it covers, 0 once removed. It shrinks, slides aside and tips away as c
 * falls, fading out over its last two fifths.
 */
export function unfoldTarp(tarp: Sprite, c: number, fullX: number, fullY: number, slide: number): void {
  tarp.scale.set(fullX * (0.55 + 0.45 * c), fullY * (0.35 + 0.65 * c));
  tarp.x = -(1 - c) * slide;
  tarp.rotation = -(1 - c) * FOLD_TURN;
  tarp.alpha = Math.min(1, 2.5 * c);
  tarp.visible = c > 0;
}
