import { paperColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const craneYellow = 0xf2c43d;
const lattice = 0xb08a1c;
const cab = 0x8f9aa3;
const slab = 0xb9b5ae;
const column = 0xc8c4bd;
const scaffold = 0x6b6f75;
const net = 0x4caf64;
const sand = 0xd8b878;
const brick = 0xc0603e;
const hoarding = 0x3f7fb5;
const board = 0x2f6aa0;
const panelYellow = 0xf2c43d;
const container = 0x6f6a64;

/** Zigzag bracing every 40 pixels along a lattice beam. */
function bracing(p: RoughPainter, x: number, y: number, w: number, h: number, vertical: boolean): void {
  const length = vertical ? h : w;
  for (let d = 0; d + 40 <= length; d += 40) {
    const from: [number, number] = vertical ? [x, y + d] : [x + d, y];
    const to: [number, number] = vertical ? [x + w, y + d + 40] : [x + d + 40, y + h];
    p.line([from, to], { stroke: lattice, w: 2, rough: 0.6 });
  }
}

function crane(p: RoughPainter, ground: number): void {
  p.rect(760, ground - 1100, 26, 1100, { fill: craneYellow, shade: false, w: 2.5 });
  bracing(p, 760, ground - 1100, 26, 1100, true);
  p.rect(300, ground - 1110, 700, 22, { fill: craneYellow, shade: false, w: 2.5 });
  bracing(p, 300, ground - 1110, 700, 22, false);
  p.rect(820, ground - 1100, 90, 60, { fill: cab, w: 2.5 });
  p.rect(836, ground - 1088, 40, 26, { fill: 0xdfeef7, shade: false, w: 2 });
  p.line([[420, ground - 1088], [420, ground - 880]], { stroke: 0x3c3a38, w: 2 });
  p.path(`M414 ${ground - 880} Q414 ${ground - 864} 424 ${ground - 866}`, { stroke: 0x3c3a38, w: 3 });
}

function floors(p: RoughPainter, ground: number): void {
  for (let i = 0; i < 4; i++) {
    const y = ground - 180 - 190 * i;
    for (const x of [70, 280, 490, 680]) p.rect(x, y, 22, 172, { fill: column, w: 2 });
    p.rect(60, y - 18, 640, 18, { fill: slab, w: 2.5 });
  }
}

function scaffolding(p: RoughPainter, ground: number): void {
  for (let x = 40; x <= 739; x += 70) p.line([[x, ground - 900], [x, ground - 120]], { stroke: scaffold, w: 3 });
  for (let y = ground - 900; y <= ground - 120; y += 95) p.line([[40, y], [670, y]], { stroke: scaffold, w: 2.5 });
  p.rect(40, ground - 900, 300, 520, { fill: net, shade: false, alpha: 0.45, w: 2 });
}

function bricks(p: RoughPainter, ground: number): void {
  const rows = [5, 4, 3, 2];
  rows.forEach((count, r) => {
    const left = 640 + r * 14;
    for (let k = 0; k < count; k++) p.rect(left + 28 * k, ground - 164 - 14 * r, 28, 14, { fill: brick, shade: false, w: 1.6 });
  });
}

function hoardingFront(p: RoughPainter, ground: number): void {
  p.rect(10, ground - 150, 1004, 150, { fill: hoarding, shade: false, w: 3 });
  for (let x = 34; x < 1014; x += 24) p.line([[x, ground - 150], [x, ground]], { stroke: board, w: 1.6, rough: 0.4 });
  p.rect(150, ground - 128, 340, 70, { fill: paperColor, shade: false, w: 2.5 });
  p.rect(164, ground - 118, 120, 50, { fill: panelYellow, shade: false, w: 2 });
  for (let r = 0; r < 3; r++) p.line([[300, ground - 112 + 16 * r], [474, ground - 112 + 16 * r]], { stroke: 0x8f9aa3, w: 2 });
  p.rect(820, ground - 150, 150, 150, { fill: container, w: 3 });
  for (let x = 840; x < 960; x += 20) p.line([[x, ground - 140], [x, ground - 10]], { stroke: 0x5a5550, w: 1.6 });
}

/** The building site that fills its block: crane, bare floors, scaffolding, sand, bricks and hoarding. */
export function constructionFront(p: RoughPainter, ground: number): void {
  floors(p, ground);
  scaffolding(p, ground);
  crane(p, ground);
  p.path(`M430 ${ground - 110} Q520 ${ground - 220} 610 ${ground - 110} Z`, { fill: sand, gap: 5 });
  bricks(p, ground);
  hoardingFront(p, ground);
}
