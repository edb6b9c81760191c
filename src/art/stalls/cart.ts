import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';
import { stripedAwning } from './awningStripes';
import { counterTop, type StallLook } from './stallLook';

const potLid = 0xdde6ee;
const steam = 0xa9b6c2;
const tray = 0xf9f3e4;
const foods = [0xe9c96a, 0xd9b26a, 0x8fbf6a];

/** A steel pot of 84 × 58 with its lid, top-left at (x, y). */
export function steelPot(p: RoughPainter, x: number, y: number): void {
  p.rect(x, y, 84, 58, { fill: c.steel, gap: 6 });
  p.ellipse(x + 42, y, 44, 11, { fill: potLid });
}

/** A stall's food cart under a striped awning, on 460 × 400. */
export function paintStall(p: RoughPainter, stall: StallLook): void {
  p.shadow(230, 390, 200, 12);
  for (const x of [48, 412]) p.line([[x, 96], [x, 380]], { w: 6 });
  const stripes: Point[][] = [0, 2, 4, 6, 8].map((k) => [[14 + 48 * k, 22], [62 + 48 * k, 22], [59 + 48 * k, 92], [17 + 48 * k, 92]]);
  stripedAwning(p, [[14, 22], [446, 22], [424, 92], [36, 92]], stall.awning, stripes, 4);
  for (let n = 0; n < 11; n++) {
    p.path(`M${36 + 35.3 * n} 92 q17.6 20 35.3 0`, { fill: n % 2 === 0 ? paperColor : stall.awning, shade: false, w: 2.5 });
  }
  p.rect(40, 290, 380, 92, { fill: stall.body, gap: 8 });
  p.rect(64, 306, 332, 50, { fill: shadeColor(stall.body, -0.35) });
  p.rect(26, 270, 408, 26, { fill: counterTop, w: 4 });
  steelPot(p, 318, 214);
  p.line([[346, 200], [338, 176], [350, 150], [342, 128]], { stroke: steam, w: 3 }, true);
  p.line([[374, 200], [382, 178], [370, 156], [378, 134]], { stroke: steam, w: 3 }, true);
  p.rect(44, 250, 110, 22, { fill: tray });
  foods.forEach((food, i) => p.circle(70 + 29 * i, 248, 10, { fill: food, w: 2 }));
  for (const x of [92, 368]) p.circle(x, 384, 15, { fill: c.tire, shade: false });
}

/** The food cart standing on a stage, centred at c with its foot at b. */
export function drawCart(p: RoughPainter, stall: StallLook, c0: number, b: number): void {
  const x0 = c0 - 190;
  p.shadow(c0, b - 10, 200, 12);
  p.rect(x0 + 40, b - 110, 300, 92, { fill: stall.body });
  p.rect(x0 + 60, b - 94, 260, 50, { fill: shadeColor(stall.body, -0.35) });
  p.rect(x0 + 26, b - 130, 328, 26, { fill: counterTop });
  steelPot(p, x0 + 260, b - 186);
  p.rect(x0 + 44, b - 150, 110, 22, { fill: tray });
  for (const x of [x0 + 92, x0 + 288]) p.circle(x, b - 16, 15, { fill: c.tire, shade: false });
}
