import { Container, Graphics } from 'pixi.js';
import { inkColor, paperColor, redrawOnKey } from '../../art';
import { fittedLabel } from './fittedLabel';
import { stallTexts } from './texts';

const NET = { w: 500, h: 440, colour: 0x4caf64, alpha: 0.28 } as const;
const POLE_EVERY = 62;
const PLANK_EVERY = 105;
const STEEL = 0x8f9aa3;
const WOOD = 0xc98a4b;
const HOARDING = { w: 540, h: 120, colour: 0x3f7fb5, stripe: 0x6f9fd0 } as const;
const SIGN_RED = 0xd9544d;
const BAR = { w: 240, h: 18, y: -470, inset: 3, colour: 0xf2c43d } as const;
/** Seconds of the build phase the bar fills over. */
export const BUILD_BAR_SECS = 6;

/** The scaffold of a shop or building going up on the lot: net, poles, planks, braces and a hoarding. */
function scaffoldFrame(): Graphics {
  const g = new Graphics();
  const left = -NET.w / 2;
  const top = -NET.h;
  g.rect(left, top, NET.w, NET.h).fill({ color: NET.colour, alpha: NET.alpha });
  for (let x = left; x <= NET.w / 2; x += POLE_EVERY) g.moveTo(x, top).lineTo(x, 0).stroke({ width: 5, color: STEEL });
  for (let y = top + PLANK_EVERY; y < 0; y += PLANK_EVERY) g.rect(left - 6, y - 5, NET.w + 12, 10).fill(WOOD).stroke({ width: 2, color: inkColor });
  for (let y = top; y + PLANK_EVERY <= 0; y += PLANK_EVERY) {
    g.moveTo(left, y).lineTo(left + NET.w, y + PLANK_EVERY).stroke({ width: 3, color: STEEL, alpha: 0.8 });
  }
  g.rect(-HOARDING.w / 2, -HOARDING.h, HOARDING.w, HOARDING.h).fill(HOARDING.colour).stroke({ width: 3, color: inkColor });
  for (let y = -HOARDING.h + 16; y < -8; y += 24) g.rect(-HOARDING.w / 2 + 4, y, HOARDING.w - 8, 8).fill(HOARDING.stripe);
  g.roundRect(-160, -HOARDING.h + 26, 320, 56, 8).fill(paperColor).stroke({ width: 3, color: SIGN_RED });
  return g;
}

/** The scaffold with its build bar, shown while a shop or building tier is built on the lot. */
export class Scaffold extends Container {
  readonly buildBar = new Graphics();
  /** The bar's filled width as last drawn. */
  filled = -1;

  constructor() {
    super();
    const sign = fittedLabel(stallTexts.underConstruction, 30, SIGN_RED, 300);
    sign.y = -HOARDING.h + 54;
    this.addChild(scaffoldFrame(), sign, this.buildBar);
  }

  /** Fills the bar for t seconds of the build phase. */
  progress(t: number): void {
    const filled = Math.round((BAR.w - 2 * BAR.inset) * Math.min(1, Math.max(0, t) / BUILD_BAR_SECS));
    this.filled = filled;
    redrawOnKey(this.buildBar, filled, (g) => {
      g.roundRect(-BAR.w / 2, BAR.y - BAR.h / 2, BAR.w, BAR.h, BAR.h / 2).fill(0xffffff).stroke({ width: 2.5, color: inkColor });
      if (filled > 0) g.roundRect(-BAR.w / 2 + BAR.inset, BAR.y - BAR.h / 2 + BAR.inset, filled, BAR.h - 2 * BAR.inset, (BAR.h - 2 * BAR.inset) / 2).fill(BAR.colour);
    });
  }
}
