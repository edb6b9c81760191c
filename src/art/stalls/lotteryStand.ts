import type { GoodsArt } from '../../content';
import { streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import type { StagePart } from './stallLook';

export const lotteryStageSizes: Readonly<Record<GoodsArt, readonly [number, number]>> = {
  cabinet: [320, 350],
  umbrella: [700, 580],
  agency: [460, 700],
  tower: [520, 1060],
};

const pole = 0x8f9aa3;
/** How far right of its place the umbrella is moved, so its canopy's left end (300 left of the cabinet) is not cut. */
const UMBRELLA_SHIFT = 60;
const red = 0xd9544d;
const gold = 0xf2c43d;
const chairLeg = 0x6b7680;
const chairBlue = 0x3f7fb5;
const cabinetGrey = 0xd6dde3;
const cabinetLine = 0xf4f7f9;
const glassTop = 0xe6f2f8;
const cream = 0xf6e7c8;
const cornice = 0xe0cda8;
const pane = 0xfaf4e6;
const sill = 0xc9a86a;
const darkBand = 0x2b2b2b;
const room = 0xf1e3c6;
const ticketRows = [0xf3c64b, 0xa8d5c2, 0xf2b8a2];
const towerBlue = 0xc9dbe8;
const paneHatch = 0x9fc6dd;
const groundGlass = 0xeef4f7;
const mullion = 0xa9b6c2;

/**
 * The red beach umbrella and the blue folding chair of the umbrella stand;
 * x0 is the cabinet's left edge. The umbrella stands UMBRELLA_SHIFT further
 * right than its pole's place beside the cabinet would put it, so that its
 * canopy stays inside the picture.
 */
function umbrellaAndChair(p: RoughPainter, cabinetX: number, r: number, h: number): void {
  const x0 = cabinetX + UMBRELLA_SHIFT;
  p.line([[x0 - 60, h - 10], [x0 - 60, h - 470]], { stroke: pole, w: 6 });
  p.path(`M${x0 - 300} ${h - 400} Q${x0 - 60} ${h - 560} ${x0 + 180} ${h - 400} Z`, { fill: red, w: 3.5 });
  for (let k = 0; k < 4; k++) {
    const g = x0 - 300 + 120 * k;
    p.path(`M${g + 60} ${h - 402} Q${x0 - 60} ${h - 540} ${g + 110} ${h - 402} Z`, { fill: gold, shade: false, stroke: null, rough: 0.6 });
  }
  p.line([[x0 - 300, h - 400], [x0 + 180, h - 400]], { w: 3 });
  for (let k = 0; k < 8; k++) {
    p.path(`M${x0 - 300 + 60 * k} ${h - 400} q30 18 60 0`, { fill: k % 2 === 0 ? gold : red, shade: false, w: 2.5 });
  }
  const chair = cabinetX + r;
  p.line([[chair + 10, h - 10], [chair + 50, h - 110]], { stroke: chairLeg, w: 5 });
  p.line([[chair + 50, h - 10], [chair + 10, h - 110]], { stroke: chairLeg, w: 5 });
  p.rect(chair + 2, h - 118, 58, 14, { fill: chairBlue });
  p.rect(chair + 44, h - 190, 14, 76, { fill: chairBlue });
}

/** The glass ticket cabinet of width r with its left edge at x0. */
function cabinet(p: RoughPainter, x0: number, r: number, h: number): void {
  p.shadow(x0 + r / 2, h - 6, r / 2 + 20, 9);
  p.rect(x0, h - 128, r, 118, { fill: cabinetGrey, gap: 5, shadeAlpha: 0.3, w: 3.5 });
  for (let x = x0 + 16; x < x0 + r; x += 22) p.line([[x, h - 126], [x, h - 12]], { stroke: cabinetLine, w: 2, rough: 0.5 });
  p.rect(x0 + 20, h - 104, r - 40, 52, { fill: red });
  p.rect(x0 - 6, h - 196, r + 12, 70, { fill: glassTop, alpha: 0.9 });
  p.line([[x0 + 4, h - 190], [x0 + 40, h - 150]], { stroke: 0xffffff, w: 4 });
  p.rect(x0 - 10, h - 132, r + 20, 10, { fill: c.steel });
  for (const x of [x0 + 24, x0 + r - 24]) p.circle(x, h - 8, 9, { fill: c.tire, shade: false, w: 2 });
}

function agencyBack(p: RoughPainter, w: number, h: number): void {
  const e = w - 40;
  p.rect(20, 40, e, h - 40, { fill: cream, gap: 9, shadeAlpha: 0.25 });
  p.rect(12, 22, e + 16, 26, { fill: cornice });
  for (const y of [80, 230]) {
    p.rect(60, y, e - 80, 86, { fill: pane, shade: false });
    p.line([[60 + (e - 80) / 2, y], [60 + (e - 80) / 2, y + 86]], { w: 2 });
    p.rect(46, y + 92, e - 52, 18, { fill: sill });
    p.circle(90, y + 78, 14, { fill: c.leaf, w: 2 });
  }
  p.rect(14, h - 360, e + 12, 110, { fill: red, gap: 8, shadeAlpha: 0.2, w: 4 });
  p.rect(26, h - 350, e - 12, 90, { stroke: gold, w: 3 });
  p.rect(40, h - 244, e - 40, 30, { fill: darkBand });
  p.rect(30, h - 210, e - 20, 200, { fill: room });
  ticketRows.forEach((colour, n) => p.rect(50, h - 196 + 22 * n, e - 60, 10, { fill: colour, shade: false, w: 2 }));
}

function towerBack(p: RoughPainter, w: number, h: number): void {
  const e = w - 60;
  p.rect(30, 120, e, h - 120, { fill: towerBlue, gap: 10, shadeAlpha: 0.25, w: 4 });
  for (let x = 52; x < e - 10; x += 58) {
    for (let y = 170; y < h - 260; y += 64) p.rect(x, y, 44, 44, { fill: glassTop, shade: paneHatch, w: 2 });
  }
  p.rect(18 + e / 2, 120, 24, h - 380, { fill: red });
  p.rect(50, 40, e - 40, 80, { fill: red });
  p.circle(100, 80, 30, { fill: gold, w: 2.5 });
  p.rect(20, h - 250, e + 20, 36, { fill: red });
  p.rect(40, h - 214, e - 20, 204, { fill: groundGlass });
  for (let x = 70; x < e + 20; x += 80) p.line([[x, h - 214], [x, h - 10]], { stroke: mullion, w: 2 });
}

/** The counter of the agency or the tower: grey body, glass top (agency only) and red panel. */
function standCounter(p: RoughPainter, level: GoodsArt, w: number, h: number): void {
  if (level === 'agency') {
    const e = w - 40;
    p.rect(60, h - 128, e - 80, 118, { fill: cabinetGrey, gap: 5, shadeAlpha: 0.3 });
    p.rect(54, h - 150, e - 68, 24, { fill: glassTop });
    p.rect(80, h - 100, e - 120, 44, { fill: red });
    return;
  }
  const e = w - 60;
  p.rect(80, h - 128, e - 100, 118, { fill: cabinetGrey });
  p.rect(100, h - 100, e - 140, 44, { fill: red });
}

/** The lottery-ticket stand at a level; the agency and the tower split into a back and their counter. */
export function paintLotteryStand(p: RoughPainter, level: GoodsArt, part: StagePart): void {
  const [w, h] = lotteryStageSizes[level];
  if (level === 'cabinet' || level === 'umbrella') {
    const r = level === 'cabinet' ? 240 : 300;
    const x0 = w / 2 - r / 2 + (level === 'umbrella' ? 40 : 0);
    if (level === 'umbrella') umbrellaAndChair(p, x0, r, h);
    cabinet(p, x0, r, h);
    return;
  }
  if (part !== 'front') {
    if (level === 'agency') agencyBack(p, w, h);
    else towerBack(p, w, h);
  }
  if (part !== 'back') standCounter(p, level, w, h);
}
