import { Container, Graphics } from 'pixi.js';
import { floorLayout, houseLots, lampPostsOf, redrawOnKey } from '../../art';
import { tierDef } from '../../content';
import { blockLeft, blockWidth, specialBlocks } from '../../shared';
import type { Sim } from '../../world';
import { SIDEWALK_TOP } from '../sceneLayout';

const DEMO_HOUR = 7.5;
const DUSK = 17.6;
const DUSK_SPAN = 1.4;
const DAWN = 6;
const RAIN_SHARE = 0.5;
const SOME = 0.02;
const LAMP_HEAD = 0xffe9a0;
const LAMP_HALO = 0xffd27a;
const WARM = 0xffd98a;
const COOL = 0xbfe0ff;
const SHOP_GLOW = 0xfff0c0;
/** Upper-floor windows are this tall, as the house fronts draw them. */
const WINDOW_H = 140;
/** Shop fronts are this tall above the ground line. */
const SHOP_FRONT_H = 330;
const ARM_REACH = 100;
const PLAIN_LAMP_X = 614;
const LANDMARK_LAMP_UP = 536;
const PLAIN_LAMP_UP = 576;

/** How strongly the street's lights show at an hour in the rain. */
export function nightStrength(hour: number, rain: number): number {
  return Math.max(Math.min(1, (hour - DUSK) / DUSK_SPAN), Math.min(1, Math.max(0, DAWN - hour)), RAIN_SHARE * rain, 0);
}

/**
 * The evening lights, added over the street: a lamp per block, the lit
 * windows of the house floors and the glow of the open shops. Redrawn only
 * when the blocks in view, the open shops or the stalls' tiers change; the
 * lamp heads flicker.
 */
export class NightLightsView {
  private readonly glow = new Graphics();
  private readonly heads = new Graphics();
  private readonly sim: Sim;

  constructor(sim: Sim, overlay: Container) {
    this.sim = sim;
    const root = new Container();
    root.blendMode = 'add';
    root.addChild(this.glow, this.heads);
    overlay.addChild(root);
  }

  update(time: number, viewX: number, viewW: number): void {
    const sim = this.sim;
    const k = nightStrength(sim.demo ? DEMO_HOUR : sim.hour, sim.weather.rain);
    const on = k > SOME;
    this.glow.visible = this.heads.visible = on;
    if (!on) return;
    this.glow.alpha = k;
    this.heads.alpha = k * (0.96 + 0.02 * Math.sin(37 * time));
    const cfg = sim.config;
    const first = Math.max(0, Math.floor((viewX - cfg.crossWidth) / blockWidth) - 1);
    const last = Math.floor((viewX + viewW - cfg.crossWidth) / blockWidth) + 1;
    const open = sim.houses(viewX - 300, viewX + viewW + 300).filter((h) => sim.shopOpen(h));
    const tiers = sim.ownedSlots.map((s) => `${s.index}:${s.tier}`).join(',');
    const key = `${first}|${last}|${open.map((h) => h.key).join(',')}|${tiers}`;
    redrawOnKey(this.glow, key, (g) => {
      this.heads.clear();
      for (let b = first; b <= last; b++) this.drawBlock(g, b);
      for (const house of open) g.rect(house.shopX, SIDEWALK_TOP - SHOP_FRONT_H, house.shopW, SHOP_FRONT_H).fill({ color: SHOP_GLOW, alpha: 0.2 });
    });
  }

  private drawBlock(g: Graphics, block: number): void {
    const cfg = this.sim.config;
    const x0 = blockLeft(cfg, block);
    const landmark = specialBlocks.get(block);
    const lamps = landmark
      ? lampPostsOf(landmark).map((post) => [x0 + post + ARM_REACH, cfg.facadeY - LANDMARK_LAMP_UP] as const)
      : [[x0 + PLAIN_LAMP_X, cfg.facadeY - PLAIN_LAMP_UP] as const];
    for (const [x, y] of lamps) {
      this.heads.circle(x, y, 22).fill({ color: LAMP_HEAD, alpha: 0.6 });
      g.circle(x, y, 54).fill({ color: LAMP_HALO, alpha: 0.16 });
      g.ellipse(x, y + 190, 80, 150).fill({ color: LAMP_HALO, alpha: 0.08 });
      g.ellipse(x, cfg.facadeY + 70, 170, 36).fill({ color: LAMP_HALO, alpha: 0.12 });
      g.ellipse(x, cfg.facadeY + 210, 240, 54).fill({ color: LAMP_HALO, alpha: 0.07 });
    }
    if (landmark) return;
    houseLots.forEach((lot, l) => {
      const x = x0 + lot.x;
      if (this.grownOver(x, lot.w)) return;
      const parity = block % 2;
      const h = parity === 0 ? lot.h : houseLots[1 - l].h;
      const floors = Math.floor((h - SHOP_FRONT_H) / 250);
      for (let f = 0; f < floors; f++) {
        floorLayout(x, lot.w, f, l + 4 * parity + 1, SIDEWALK_TOP).windows.forEach((win, w) => {
          if ((7 * block + 5 * l + 3 * f + 11 * w) % 10 > 5) return;
          const colour = (block + l + f + w) % 3 === 0 ? COOL : WARM;
          g.rect(win.x, win.top, win.w, WINDOW_H).fill({ color: colour, alpha: 0.2 });
        });
      }
    });
  }

  /** An owned stall has grown into a building on this house lot. */
  private grownOver(x: number, w: number): boolean {
    return this.sim.ownedSlots.some((s) => s.x >= x && s.x < x + w && tierDef(s.tier).art === 'building');
  }
}
