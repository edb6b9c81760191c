// How full the street is by the hour, and where newcomers come in and
// leavers count as gone.

import { simMethods } from '../extendSim';
import { outsideView } from '../core/view';

declare module '../Sim' {
  interface Sim {
    /** The density factor that divides every spawn interval. */
    crowd(): number;
    /** The hour's part of the density. */
    baseCrowd(): number;
    /** Entry or exit x on the side `dir`, well outside the view. */
    offscreenX(dir: number, x: number): number;
    /** The point has left the street: past its ends or far outside the view. */
    offscreen(x: number, dir: number, length?: number): boolean;
  }
}

const OFFSCREEN_STEP = 700;
const OFFSCREEN_MARGIN = 380;
const STREET_END_MARGIN = 900;
const FAR_FROM_VIEW = 1100;
/** The street's far end: the crossroad and 14 blocks. */
const STREET_LENGTH = 14336;

simMethods({
  crowd(): number {
    return this.baseCrowd() * this.perfCrowd * this.crowdTrim * (1 - 0.8 * this.tideLv);
  },

  baseCrowd(): number {
    if (this.demo) return 1;
    if (this.phase === 'summary') return 0.18;
    const h = this.hour;
    if (h < 6) return 0.45 + (h - 5) * 0.4;
    if (h < 18.5) return 1;
    if (h < 20) return 1 - ((h - 18.5) / 1.5) * 0.45;
    return Math.max(0.2, 0.55 - (h - 20) * 0.35);
  },

  offscreenX(dir: number, x: number): number {
    const n = x + OFFSCREEN_STEP * dir;
    if (dir > 0) return n > this.viewRight + OFFSCREEN_MARGIN ? n : this.viewRight + OFFSCREEN_MARGIN;
    return n < this.viewLeft - OFFSCREEN_MARGIN ? n : this.viewLeft - OFFSCREEN_MARGIN;
  },

  offscreen(x: number, dir: number, length = 0): boolean {
    const pastEnd =
      dir > 0
        ? x - length / 2 > this.config.crossWidth + STREET_LENGTH + STREET_END_MARGIN
        : x + length / 2 < -STREET_END_MARGIN;
    return pastEnd || outsideView(this, x, FAR_FROM_VIEW);
  },
});
