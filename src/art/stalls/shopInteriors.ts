import { shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import { counterTop } from './stallLook';

/** Back-wall colours of the neighbour shops by kind. */
export const interiorWalls: Readonly<Record<string, number>> = {
  pharmacy: 0xf4fbf4,
  grocery: 0xf6ecd8,
  pho: 0xf3e3c6,
  gold: 0xe8b4a8,
  phone: 0xe8eef6,
  barber: 0xf0ecf8,
  tailor: 0xf8ecf2,
  repair: 0xd8d0c4,
  candy: 0xfdf0e0,
  stationery: 0xeef4ec,
  rice: 0xf1e3c6,
  glasses: 0xe8eef6,
};
export const plainWall = 0xf1e3c6;

const white = 0xffffff;
const glass = 0xe6f2f8;
const board = 0xa9743c;
const tableBlue = 0x3f7fb5;
const red = 0xd9544d;
const gold = 0xf2c43d;

/** A shelf board at y with a row of items of iw × ih coloured from the list by their x. */
function shelf(p: RoughPainter, y: number, colours: readonly number[], iw = 16, ih = 22): void {
  p.rect(20, y, 230, 8, { fill: board, w: 2 });
  for (let x = 26; x < 240; x += iw + 5) {
    p.rect(x, y - ih, iw, ih, { fill: colours[Math.floor(x / 7) % colours.length], rough: 0.6, w: 1.6 });
  }
}

function counter(p: RoughPainter, colour: number): void {
  p.rect(30, 174, 210, 58, { fill: colour, gap: 6 });
  p.rect(24, 166, 222, 12, { fill: counterTop });
}

function pharmacy(p: RoughPainter): void {
  p.rect(117, 18, 36, 36, { fill: 0x4caf64, shade: false, w: 2 });
  p.rect(131, 24, 8, 24, { fill: white, shade: false, stroke: null });
  p.rect(123, 32, 24, 8, { fill: white, shade: false, stroke: null });
  shelf(p, 96, [white, 0xa8d5c2, 0xf2b8a2, 0xc9d6ea]);
  shelf(p, 140, [0xf3c64b, white, 0xa8d5c2]);
  counter(p, glass);
}

function grocery(p: RoughPainter): void {
  for (let k = 0; k < 6; k++) p.rect(30 + 36 * k, 6, 18, 26, { fill: [0xd9544d, 0xf3c64b, 0x4caf64][k % 3], w: 1.6 });
  shelf(p, 60, [0xd9544d, 0xf3c64b, 0x3f7fb5, 0x4caf64]);
  shelf(p, 104, [0xf08a4b, 0xa8d5c2, 0xe7c6de, 0xf3c64b]);
  shelf(p, 148, [0x8a3a30, 0xf6ecd8, 0x3f7fb5]);
  p.rect(200, 120, 56, 110, { fill: glass, alpha: 0.9, w: 2.5 });
  for (let k = 0; k < 3; k++) p.round(208 + 15 * k, 150, 10, 30, 4, { fill: [0xd9544d, 0x4caf64, 0xf08a4b][k], shade: false, w: 1.5 });
}

function pho(p: RoughPainter): void {
  p.rect(30, 100, 90, 70, { fill: c.steel, gap: 6 });
  p.ellipse(75, 100, 47, 10, { fill: 0xdde6ee });
  for (const x of [56, 76, 96]) p.line([[x, 86], [x - 6, 66], [x + 4, 46], [x - 2, 30]], { stroke: 0xa9b6c2, w: 2.5 }, true);
  p.rect(140, 150, 110, 12, { fill: tableBlue });
  for (const x of [146, 236]) p.line([[x, 162], [x, 228]], { stroke: shadeColor(tableBlue, 0.2), w: 5 });
  for (const x of [168, 216]) p.path(`M${x - 16} 144 Q${x} 166 ${x + 16} 144 Z`, { fill: white, shade: false, w: 2 });
  p.rect(160, 30, 90, 44, { fill: white, shade: false, w: 2.5 });
  for (let r = 0; r < 3; r++) p.line([[170, 42 + 11 * r], [238, 42 + 11 * r]], { stroke: 0x9a8a78, w: 2 });
}

function goldShop(p: RoughPainter): void {
  p.rect(2, 2, 266, 40, { fill: 0xb8322a, w: 2.5 });
  for (let k = 0; k < 4; k++) p.circle(45 + 60 * k, 22, 7, { fill: 0xfff3b0, shade: false, w: 1.5 });
  shelf(p, 110, [gold, 0xf6d44a, 0xe0b354], 20, 16);
  counter(p, glass);
  for (let k = 0; k < 6; k++) p.circle(60 + 30 * k, 196, 6, { fill: gold, shade: false, w: 1.5 });
}

function phone(p: RoughPainter): void {
  const colours = [0x3e4a52, 0xe8eef6, 0xd9544d];
  for (let row = 0; row < 3; row++) {
    for (let col = 0; col < 6; col++) {
      p.round(34 + 36 * col, 40 + 46 * row, 20, 34, 4, { fill: colours[(col + row) % 3], shade: false, w: 1.8 });
    }
  }
  counter(p, glass);
}

function barber(p: RoughPainter): void {
  p.rect(40, 20, 190, 120, { fill: 0xdfeef7, shade: 0xb6d4e6, w: 3 });
  p.line([[60, 120], [100, 40]], { stroke: white, w: 4 });
  p.line([[84, 124], [116, 60]], { stroke: white, w: 3 });
  shelf(p, 160, [0x7fb6d9, white, 0xe7a0b8, 0xf3c64b], 12, 18);
  p.ellipse(135, 228, 24, 5, { fill: 0x8f9aa3, shade: false, w: 2 });
  p.line([[135, 226], [135, 196]], { stroke: 0x8f9aa3, w: 6 });
  p.round(150, 130, 20, 58, 7, { fill: 0xb8322a });
  p.round(98, 182, 76, 16, 6, { fill: 0xb8322a });
  p.line([[104, 176], [146, 176]], { stroke: 0x3c3a38, w: 4 });
}

function tailor(p: RoughPainter): void {
  const rolls = [0xe7a0b8, 0x3f7fb5, 0xf3c64b, 0x6b8f71, 0xd9544d];
  p.line([[24, 18], [246, 18]], { stroke: board, w: 4 });
  rolls.forEach((colour, k) => p.rect(36 + 30 * k, 20, 18, 110, { fill: colour, w: 2 }));
  p.rect(24, 176, 150, 14, { fill: c.wood });
  for (const x of [34, 160]) p.line([[x, 190], [x, 230]], { stroke: c.woodDark, w: 5 });
  p.path('M60 176 L60 146 Q60 136 74 136 L130 136 Q142 136 142 148 L142 160 L120 160 L120 176', { w: 2.5 });
  p.ellipse(214, 120, 24, 44, { fill: 0xf6ecd8 });
  p.line([[214, 164], [214, 226]], { w: 4 });
  p.line([[196, 228], [232, 228]], { w: 4 });
}

function repair(p: RoughPainter): void {
  p.rect(20, 20, 230, 80, { fill: 0xbcb4a6 });
  const tools = [red, 0x3c3a38, 0x8f9aa3];
  for (let k = 0; k < 7; k++) p.rect(36 + 30 * k, 32, 10, 54, { fill: tools[k % 3], shade: false, w: 1.6 });
  for (let k = 0; k < 3; k++) p.ellipse(60, 222 - 20 * k, 36, 11, { fill: c.tire, shade: false, w: 2.5 });
  p.rect(170, 190, 70, 40, { fill: red });
  p.line([[190, 190], [190, 180], [220, 180], [220, 190]], { w: 3 });
  p.ellipse(130, 250, 30, 6, { fill: 0x3a332c, shade: false, stroke: null, alpha: 0.6 });
}

function candy(p: RoughPainter): void {
  const sweets = [0xd9544d, 0xf3c64b, 0x7fb6d9, 0xe7a0b8];
  for (let row = 0; row < 2; row++) {
    for (let k = 0; k < 5; k++) {
      const x = 34 + 44 * k;
      const y = 40 + 64 * row;
      p.round(x, y, 34, 48, 8, { fill: glass, alpha: 0.9, shade: false, w: 2 });
      sweets.forEach((sweet, s) => p.circle(x + 9 + 16 * (s % 2), y + 20 + 14 * Math.floor(s / 2), 5, { fill: sweet, shade: false, w: 1.2 }));
    }
  }
  counter(p, 0xf08a4b);
}

function stationery(p: RoughPainter): void {
  shelf(p, 70, [0x3f7fb5, 0xd9544d, 0x4caf64, 0xf3c64b], 12, 28);
  shelf(p, 120, [white, 0xe7c6de, 0xa8d5c2], 20, 26);
  counter(p, 0x6b8f71);
}

function rice(p: RoughPainter): void {
  p.rect(150, 30, 96, 60, { fill: white, shade: false, w: 2.5 });
  for (let r = 0; r < 3; r++) p.line([[160, 46 + 14 * r], [236, 46 + 14 * r]], { stroke: 0x9a8a78, w: 2 });
  for (let k = 0; k < 4; k++) {
    const x = 22 + 62 * k;
    p.path(`M${x} 232 L${x + 4} 170 L${x + 50} 170 L${x + 54} 232 Z`, { fill: 0xf3eada, gap: 6 });
    p.ellipse(x + 27, 170, 25, 8, { fill: 0xfdfaf0, w: 2 });
  }
}

function glassesShop(p: RoughPainter): void {
  for (let row = 0; row < 3; row++) {
    for (let k = 0; k < 5; k++) {
      const x = 44 + 44 * k;
      const y = 46 + 36 * row;
      p.circle(x - 9, y, 8, { w: 2 });
      p.circle(x + 9, y, 8, { w: 2 });
      p.line([[x - 1, y], [x + 1, y]], { w: 2 });
    }
  }
  counter(p, glass);
}

const wallHolds: Readonly<Record<string, (p: RoughPainter) => void>> = {
  pharmacy,
  grocery,
  pho,
  gold: goldShop,
  phone,
  barber,
  tailor,
  repair,
  candy,
  stationery,
  rice,
  glasses: glassesShop,
};

/** The back wall of a neighbour shop seen through its open front, on 270 × 270. */
export function paintShopInterior(p: RoughPainter, kind: string): void {
  const known = Object.hasOwn(interiorWalls, kind);
  const wall = known ? interiorWalls[kind] : plainWall;
  p.rect(2, 2, 266, 266, { fill: wall, gap: 10, shadeAlpha: 0.15 });
  p.rect(2, 230, 266, 38, { fill: shadeColor(wall, 0.18) });
  if (known) wallHolds[kind](p);
}
