import { Graphics } from 'pixi.js';
import { inkColor, paperColor } from '../../art';

const GREEN = 0x7cb342;
const RADIUS = 30;
const BOB = 10;
const BOB_RATE = 5;
const ARROW: readonly number[] = [0, -20, 16, -2, 7, -2, 7, 18, -7, 18, -7, -2, -16, -2];

/** The mark over a lot or the stand that can be upgraded now: a green up-arrow on a white disc. */
export function upgradeArrow(): Graphics {
  const arrow = new Graphics()
    .circle(0, 0, RADIUS)
    .fill(paperColor)
    .stroke({ width: 4, color: GREEN })
    .poly([...ARROW])
    .fill(GREEN)
    .stroke({ width: 3, color: inkColor, join: 'round' });
  arrow.visible = false;
  return arrow;
}

/** Shows the arrow at x while it applies, bobbing around the height y. */
export function placeArrow(arrow: Graphics, shown: boolean, x: number, y: number, t: number): void {
  arrow.visible = shown;
  if (shown) arrow.position.set(x, y + BOB * Math.sin(BOB_RATE * t));
}
