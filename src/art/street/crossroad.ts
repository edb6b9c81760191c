import { houseColors, inkColor, shadeColor, streetPalette as c } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';
import { curbStones } from './streetBlock';
import type { StreetLayout } from './streetTypes';
import { tubeHouse } from './tubeHouse';

const farOutline = 0x9c8c78;
const farWindow = shadeColor(0xfaf4e6, -0.45);
const farWindowLine = 0xb3a590;
const windowPane = 0xfaf4e6;
/** How much the far end of the side street is washed out toward the sky. */
const FAR = -0.45;

/** The far buildings at the end of the side street: x, width, height and house colour. */
const farBuildings: ReadonlyArray<readonly [number, number, number, number]> = [
  [86, 70, 190, 1],
  [154, 64, 250, 3],
  [216, 76, 170, 0],
  [290, 66, 230, 5],
  [354, 80, 200, 2],
];

function farEnd(p: RoughPainter, v: number): void {
  for (const [x, w, h, colour] of farBuildings) {
    p.rect(x, v - h, w, h, { fill: shadeColor(houseColors[colour], FAR), stroke: farOutline, w: 2, rough: 0.8 });
    for (let y = v - h + 22; y < v - 40; y += 46) {
      p.rect(x + 14, y, w - 28, 20, { fill: farWindow, shade: false, stroke: farWindowLine, w: 1.5, rough: 0.8 });
    }
  }
  p.circle(136, v - 40, 34, { fill: shadeColor(c.leaf, FAR), rough: 0.8 });
  p.circle(394, v - 50, 40, { fill: shadeColor(c.leafDark, FAR), rough: 0.8 });
}

function sideStreet(p: RoughPainter, top: number, v: number): void {
  p.poly([[96, top], [424, top], [340, v], [200, v]], { fill: c.sidewalk, w: 2.5 });
  p.poly([[130, top], [390, top], [314, v], [226, v]], { fill: c.road, gap: 12, shadeAlpha: 0.15, w: 2.5 });
  for (let k = 0; k < 4; k++) {
    const t = k / 4 + 0.04;
    const from = top + (v - top) * t;
    const to = top + (v - top) * (t + 0.12);
    p.line([[270, from], [270, to]], { stroke: c.roadLine, w: 4 - 0.8 * k });
  }
}

/** A side wall receding from the corner house: near edge at x0 (top0 to top), far edge at x1 (top1 to v). */
function sideWall(p: RoughPainter, x0: number, top0: number, x1: number, top1: number, top: number, v: number, colour: number): void {
  p.poly([[x0, top], [x0, top0], [x1, top1], [x1, v]], { fill: colour, gap: 10, shadeAlpha: 0.3 });
  const at = (t: number, f: number): Point => {
    const upper = top0 + (top1 - top0) * t;
    const lower = top + (v - top) * t;
    return [x0 + (x1 - x0) * t, upper + (lower - upper) * f];
  };
  for (const t of [0.18, 0.44, 0.7]) {
    p.poly([at(t, 0.22), at(t + 0.13, 0.22), at(t + 0.13, 0.48), at(t, 0.48)], { fill: windowPane, shade: false, w: 2 });
  }
}

function corners(p: RoughPainter, layout: StreetLayout, top: number, v: number): void {
  sideWall(p, 96, top - 700, 194, v - 250, top, v, shadeColor(houseColors[2], 0.12));
  tubeHouse(p, { x: -420, ground: top, w: 516, h: 1080, colour: houseColors[2], seed: 7, fullFront: false, use: 'shop' });
  sideWall(p, 424, top - 830, 346, v - 260, top, v, shadeColor(houseColors[4], 0.14));
  tubeHouse(p, { x: 424, ground: top, w: layout.crossWidth - 430, h: 830, colour: houseColors[4], seed: 3, fullFront: false, use: 'shop' });
}

function mouth(p: RoughPainter, layout: StreetLayout, top: number, curb: number): void {
  const width = layout.crossWidth;
  p.flat(0, top, width, curb - top, c.sidewalk);
  p.flat(104, top, 312, curb - top, c.road);
  p.path(`M104 ${top} L104 ${curb - 30} Q104 ${curb} 74 ${curb}`, { w: 4 });
  p.path(`M416 ${top} L416 ${curb - 30} Q416 ${curb} 446 ${curb}`, { w: 4 });
  p.line([[270, top], [270, curb - 200]], { stroke: c.roadLine, w: 5 });
  p.rect(110, curb - 212, 154, 12, { fill: c.roadLine, shade: false, stroke: null });
  for (let x = 122; x < 394; x += 44) p.rect(x, curb - 176, 24, 150, { fill: c.roadLine, shade: false, stroke: null });
  p.seamless(top, 96, inkColor, 5, 1.2, 1);
  p.line([[424, top], [width, top]], { w: 5 });
  curbStones(p, curb, 0, 76);
  curbStones(p, curb, 444, width - 444);
  for (let y = top + 70; y < curb - 20; y += 72) p.line([[454, y], [width, y]], { stroke: c.sidewalkLine, w: 2, rough: 0.5 });
}

function mainRoad(p: RoughPainter, layout: StreetLayout, curb: number): void {
  const { crossWidth: width, height, laneSplit } = layout;
  p.flat(0, curb, width, height - curb, c.road);
  p.seamless(curb, width, inkColor, 5, 1.6, 3);
  for (let y = curb + 30; y < height - 30; y += 56) {
    p.rect(468, y, 170, 26, { fill: c.roadLine, shade: false, stroke: null, alpha: 0.92 });
  }
  p.rect(656, curb + 8, 12, laneSplit - curb - 16, { fill: c.roadLine, shade: false, stroke: null });
  p.rect(66, laneSplit + 8, 12, height - laneSplit - 16, { fill: c.roadLine, shade: false, stroke: null });
  for (let x = 698; x < width - 20; x += 256) {
    p.round(x, laneSplit - 7, 110, 14, 7, { fill: c.roadLine, shade: false, stroke: null, rough: 0.8 });
  }
}

/** The crossroad at the start of the street: a side street receding between two corner houses, and the crossings. */
export function crossroad(p: RoughPainter, layout: StreetLayout): void {
  const top = layout.sidewalkTop;
  const curb = layout.curbY;
  const v = top - 170;
  farEnd(p, v);
  sideStreet(p, top, v);
  corners(p, layout, top, v);
  mouth(p, layout, top, curb);
  mainRoad(p, layout, curb);
}
