import { Graphics } from 'pixi.js';
import { uiColours } from '../../ui';

const INK = { width: 4, color: uiColours.ink, join: 'round', cap: 'round' } as const;
const TABLE_BLUE = 0x3f7fb5;
const STOOL_RED = 0xd9544d;
const BOARD = 0x3c3a38;
const BOARD_LINE = 0xefe6d6;
const LIGHT = 0xf5c344;
const GLOW = 0xfff2b0;
const LIGHT_RED = 0xd9544d;

/** A blue table with a red chair beside it, about 80 × 60 around the origin. */
export function tableIcon(): Graphics {
  return new Graphics()
    .rect(-30, -12, 8, 34).fill(TABLE_BLUE).stroke(INK)
    .rect(10, -12, 8, 34).fill(TABLE_BLUE).stroke(INK)
    .roundRect(-38, -22, 64, 12, 4).fill(TABLE_BLUE).stroke(INK)
    .rect(26, 2, 6, 20).fill(STOOL_RED).stroke(INK)
    .rect(40, 2, 6, 20).fill(STOOL_RED).stroke(INK)
    .roundRect(22, -6, 28, 10, 3).fill(STOOL_RED).stroke(INK);
}

/** A dark board on two legs with three light lines. */
export function boardIcon(): Graphics {
  const g = new Graphics()
    .moveTo(-22, 10).lineTo(-30, 32).stroke(INK)
    .moveTo(22, 10).lineTo(30, 32).stroke(INK)
    .roundRect(-30, -32, 60, 46, 5).fill(BOARD).stroke(INK);
  for (const y of [-20, -9, 2]) g.moveTo(-19, y).lineTo(19, y).stroke({ width: 4, color: BOARD_LINE, cap: 'round' });
  return g;
}

/** A glowing yellow light box with red lines. */
export function lightboxIcon(): Graphics {
  const g = new Graphics()
    .roundRect(-40, -30, 80, 56, 12).fill({ color: GLOW, alpha: 0.6 })
    .roundRect(-32, -22, 64, 40, 6).fill(LIGHT).stroke(INK)
    .moveTo(0, 18).lineTo(0, 32).stroke(INK);
  for (const y of [-11, 0, 10]) g.moveTo(-20, y).lineTo(20, y).stroke({ width: 4, color: LIGHT_RED, cap: 'round' });
  return g;
}
