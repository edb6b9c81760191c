import { Container, Graphics } from 'pixi.js';
import { uiColours } from '../../ui';
import { tappable } from '../panels';

export const ROUND_R = 36;
const RING = 5;
export const DOT_R = 11;

/** A paper disc with a white ring; its picture is drawn into `icon`. */
export class RoundButton extends Container {
  readonly icon = new Graphics();

  constructor(name: string, onTap: () => void, radius = ROUND_R, ring = RING, alpha = 1) {
    super();
    const disc = new Graphics().circle(0, 0, radius).fill({ color: uiColours.paper, alpha }).stroke({ width: ring, color: 0xffffff });
    this.addChild(disc, this.icon);
    this.label = `ui:${name}`;
    tappable(this, onTap);
  }
}

/** A red news dot with a white ring, hidden until there is news. */
export function newsDot(x: number, y: number, r = DOT_R): Graphics {
  const dot = new Graphics().circle(0, 0, r).fill(uiColours.alert).stroke({ width: 3, color: 0xffffff });
  dot.position.set(x, y);
  dot.visible = false;
  return dot;
}
