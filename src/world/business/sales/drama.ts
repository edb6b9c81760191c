// Pop-up texts over the street, and the rate-limited kind that bystanders
// turn to look at.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    drama(text: string, x: number, y: number, shake?: number, colour?: number, size?: number): void;
    /** A rate-limited `drama` that a bystander or two comment on. */
    shopDrama(
      key: string,
      text: string,
      x: number,
      y: number,
      colour: number,
      gap?: number,
      shake?: number,
      size?: number,
    ): void;
  }
}

const VIEW_SLACK = 40;
const GAWK_RADIUS = 280;
const GAWKERS = 2;
const GAWK_CHANCE = 0.6;
/** Keys of pops about customers walking off or sold out: the street comments on them unkindly. */
const badKeys = ['walk.', 'out.'];

simMethods({
  drama(text: string, x: number, y: number, shake = 0.4, colour = 0xd9544d, size = 50): void {
    this.emit('game', 'drama', 0, { text, x, y, shake, color: colour, size });
  },

  shopDrama(key: string, text: string, x: number, y: number, colour: number, gap = 30, shake = 0.12, size = 42): void {
    if (this.demo || this.prologue) return;
    if (x < this.viewLeft - VIEW_SLACK || x > this.viewRight + VIEW_SLACK) return;
    const last = this.shopDramaAt[key];
    if (last !== undefined && this.elapsed - last < gap) return;
    this.shopDramaAt[key] = this.elapsed;
    this.drama(text, x, y, shake, colour, size);
    const line = badKeys.some((k) => key.startsWith(k)) ? 'shop.gawkBad' : 'shop.gawkGood';
    let gawkers = 0;
    for (const p of this.people) {
      if (gawkers >= GAWKERS) break;
      if (p.state !== 'walking' || (p.sayTimer ?? 0) > 0 || Math.abs(p.x - x) > GAWK_RADIUS) continue;
      gawkers++;
      this.talk(p, line, GAWK_CHANCE);
    }
  },
});
