import type { StallArt } from '../../content';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';
import { stripedAwning } from './awningStripes';
import { drawCart } from './cart';
import { drawCounter } from './counter';
import type { StagePart, StallLook } from './stallLook';

export type StageTier = Exclude<StallArt, 'cart'>;

export const stallStageSizes: Readonly<Record<StageTier, readonly [number, number]>> = {
  umbrella: [820, 480],
  shop: [500, 336],
  building: [500, 880],
};

const pole = 0x8f9aa3;
const doorWall = 0xe9dcc3;
const doorWood = 0x8a5f36;
const doorPane = 0xa0703f;
const knob = 0xf2c43d;
const plateBlue = 0x3f7fb5;
const mat = 0xc9bfae;
const clay = 0xc0603e;
const postBox = 0xd9544d;
const lightGold = 0xfff3b0;
const room = 0xf1e3c6;
const shelfWood = 0xc9a86a;
const pane = 0xdfeef7;
const paneHatch = 0x9fc6dd;
const ledge = 0xf4f4f0;

/** Width of the door panel beside a shop. */
const DOOR_W = 118;

function boxColours(stall: StallLook): number[] {
  return [stall.awning, 0xf3c64b, 0xa8d5c2, 0xf2b8a2];
}

function umbrellas(p: RoughPainter, stall: StallLook, w: number, h: number): void {
  for (const x of [w / 2 - 250, w / 2 + 250]) {
    p.line([[x, h - 20], [x, h - 380]], { stroke: pole, w: 5 });
    p.path(`M${x - 150} ${h - 330} Q${x} ${h - 460} ${x + 150} ${h - 330} Z`, { fill: stall.awning, shade: false, w: 3 });
    p.path(`M${x - 70} ${h - 332} Q${x} ${h - 440} ${x + 70} ${h - 332} Z`, { fill: paperColor, shade: false, stroke: null, rough: 0.6 });
    p.line([[x - 150, h - 330], [x + 150, h - 330]], { w: 3 });
    p.line([[x - 26, h - 20], [x + 26, h - 20]], { w: 5 });
  }
  drawCart(p, stall, w / 2, h);
}

/** The house door beside a shop front, with its number plate, mat, shrub and letter box. */
function doorPanel(p: RoughPainter, x: number, h: number, door: number): void {
  p.rect(x, 0, DOOR_W, h, { fill: doorWall, gap: 8, shadeAlpha: 0.2 });
  p.rect(x + 24, 70, 70, h - 86, { fill: doorWood });
  p.rect(x + 32, 84, 54, 70, { fill: doorPane, w: 2 });
  p.rect(x + 32, 166, 54, 70, { fill: doorPane, w: 2 });
  p.circle(door === -1 ? x + 84 : x + 34, 200, 5, { fill: knob, shade: false, w: 1.5 });
  p.rect(x + 20, 24, 78, 30, { fill: plateBlue, w: 2.5 });
  p.rect(x + 14, h - 16, 90, 12, { fill: mat, w: 2 });
  const outer = door === -1 ? x + 3 : x + DOOR_W - 21;
  p.rect(outer, h - 44, 18, 44, { fill: clay, w: 2 });
  p.circle(outer + 9, h - 52, 13, { fill: c.leaf, w: 2 });
  p.rect(door === -1 ? x + DOOR_W - 20 : x + 4, 110, 16, 22, { fill: postBox, w: 2 });
}

function shopBack(p: RoughPainter, stall: StallLook, w: number, h: number, door: number): void {
  const L = door === -1 ? DOOR_W + 4 : 4;
  const R = door === 1 ? w - DOOR_W - 4 : w - 4;
  if (door !== 0) doorPanel(p, door === -1 ? 4 : w - DOOR_W - 4, h, door);
  const u = R - L;
  p.rect(L + 6, 0, u - 12, 58, { fill: stall.awning, gap: 8, shadeAlpha: 0.25, w: 3.5 });
  p.rect(L + 14, 8, u - 28, 42, { stroke: lightGold, w: 2.5 });
  p.rect(L + 10, 58, u - 20, h - 58, { fill: room });
  const colours = boxColours(stall);
  const boxes = Math.max(4, Math.floor((u - 60) / 52));
  for (let r = 0; r < 3; r++) {
    p.rect(L + 30, 120 + 48 * r, u - 60, 10, { fill: shelfWood });
    for (let i = 0; i < boxes; i++) {
      p.rect(L + 44 + 52 * i, 96 + 48 * r, 26, 24, { fill: colours[(i + r) % 4], rough: 0.6, w: 2 });
    }
  }
  const stripes: Point[][] = [0, 2, 4, 6, 8].map((k) => {
    const a = L + (k * u) / 10;
    const b = L + ((k + 1) * u) / 10;
    return [[a, 58], [b, 58], [b - 2, 104], [a + 2, 104]];
  });
  stripedAwning(p, [[L, 58], [R, 58], [R - 16, 104], [L + 16, 104]], stall.awning, stripes, 3);
  p.rect(L + 30, h - 70, 70, 8, { fill: plateBlue, w: 2 });
  p.rect(R - 100, h - 70, 70, 8, { fill: plateBlue, w: 2 });
}

function buildingBack(p: RoughPainter, stall: StallLook, w: number, h: number): void {
  const t = w - 28;
  p.rect(14, 40, t, h - 40, { fill: shadeColor(stall.awning, -0.62), gap: 9, shadeAlpha: 0.2, w: 4 });
  p.rect(4, 18, t + 20, 30, { fill: stall.awning });
  for (let k = 0; k < 4; k++) {
    const y = 80 + 140 * k;
    p.rect(40, y, t - 52, 96, { fill: pane, shade: paneHatch, gap: 8, shadeAlpha: 0.3 });
    for (let q = 1; q <= 3; q++) p.line([[40 + (q * (t - 52)) / 4, y], [40 + (q * (t - 52)) / 4, y + 96]], { w: 2 });
    p.rect(30, y + 100, t - 32, 16, { fill: ledge });
    for (let j = 0; j < 3; j++) p.circle(74 + (j * (t - 120)) / 2, y + 94, 13, { fill: j % 2 === 0 ? c.leaf : c.leafDark, w: 2 });
  }
  p.rect(8, h - 400, t + 12, 110, { fill: stall.awning, gap: 8, shadeAlpha: 0.25, w: 4 });
  p.rect(20, h - 390, t - 12, 90, { stroke: lightGold, w: 2.5 });
  p.rect(24, h - 280, t - 20, 270, { fill: room });
  for (let j = 0; j < 4; j++) {
    const x = 74 + (j * (t - 120)) / 3;
    p.line([[x, h - 280], [x, h - 264]], { w: 1.6 });
    p.ellipse(x, h - 261, 8, 3.5, { fill: lightGold, w: 1.6 });
  }
  const colours = boxColours(stall);
  const boxes = Math.floor((t - 80) / 52);
  for (let r = 0; r < 3; r++) {
    p.rect(50, h - 190 + 44 * r, t - 72, 9, { fill: shelfWood });
    for (let i = 0; i < boxes; i++) p.rect(64 + 52 * i, h - 212 + 44 * r, 26, 22, { fill: colours[(i + r) % 4], rough: 0.6, w: 2 });
  }
  p.rect(54, h - 64, 70, 8, { fill: plateBlue, w: 2 });
  p.rect(t - 96, h - 64, 70, 8, { fill: plateBlue, w: 2 });
  for (let k = 1; k <= 3; k++) {
    const x = 24 + (k * (t - 20)) / 4;
    p.line([[x, h - 240], [x, h - 12]], { stroke: pole, w: 2.5 });
  }
  p.line([[24, h - 240], [t + 4, h - 240]], { w: 3 });
}

/**
 * A stall at the umbrella, shop or building tier. The bigger tiers split into
 * a back and a front (the counter), so people can stand between them; the
 * whole picture lays the counter over the back as the two parts would show.
 */
export function paintStallStage(p: RoughPainter, stall: StallLook, tier: StageTier, part: StagePart, door: number): void {
  const [w, h] = stallStageSizes[tier];
  if (tier === 'umbrella') return umbrellas(p, stall, w, h);
  if (part !== 'front') {
    if (tier === 'shop') shopBack(p, stall, w, h, door);
    else buildingBack(p, stall, w, h);
  }
  if (part === 'back') return;
  const width = tier === 'shop' ? (door !== 0 ? 250 : 300) : w - 28 - 70;
  drawCounter(p, stall, w / 2, h, width);
}
