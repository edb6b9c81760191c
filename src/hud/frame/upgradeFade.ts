import type { Container } from 'pixi.js';
import type { Person } from '../../world';
import { UPGRADE_SIZE } from './hudControls';
import { servedBehind, type HudPoint } from './servedBehind';

/** How much of the button stays while a served buyer stands behind it: he shows through, the button still reads. */
const SEE_THROUGH = 0.35;
/** Eases the alpha by this share of the way per second. */
const FADE_RATE = 8;

/**
 * The upgrade button sits at the bottom centre, over the kerb where riders
 * stop to buy: it fades while a buyer being served stands behind it, and
 * stays tappable.
 */
export function fadeOverServed(holder: Container, people: readonly Person[], toHud: ((x: number, y: number) => HudPoint) | null, dt: number): void {
  const s = holder.scale.x;
  const box = { x: holder.x, y: holder.y, w: UPGRADE_SIZE.w * s, h: UPGRADE_SIZE.h * s };
  const want = toHud && servedBehind(box, people, toHud) ? SEE_THROUGH : 1;
  holder.alpha += (want - holder.alpha) * Math.min(1, FADE_RATE * dt);
}
