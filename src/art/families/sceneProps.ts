import { inkColor, paperColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

/** Logical sizes of the small props of the shop scenes. */
export const scenePropSizes = {
  bowl: [44, 30],
  plate: [50, 22],
  steam: [40, 40],
  smoke: [50, 50],
  ladle: [52, 22],
  chopsticks: [36, 9],
  grill: [100, 60],
  scissors: [28, 18],
  clippers: [30, 16],
  hair: [10, 8],
  cape: [70, 70],
  barberChair: [90, 120],
  bench: [150, 56],
  prescription: [30, 38],
  medBox: [30, 22],
  medBox2: [30, 22],
  coat: [64, 46],
  phoneLit: [26, 44],
  phoneStand: [90, 56],
  repairMat: [110, 40],
  screwdriver: [30, 8],
  ring: [18, 18],
  goldTray: [60, 16],
  goldScale: [44, 34],
  jewelBox: [22, 18],
  tape: [16, 16],
  fabric: [60, 14],
  notebook0: [24, 30],
  notebook1: [24, 30],
  notebook2: [24, 30],
  penCup: [24, 34],
  pen: [28, 6],
  candyJar: [36, 46],
  lollipop: [18, 34],
  candyBag: [30, 34],
  scoop: [36, 22],
  riceBag: [36, 44],
  riceScale: [60, 70],
  glasses0: [42, 16],
  glasses1: [42, 16],
  standMirror: [36, 60],
  snack: [24, 30],
  bottle: [16, 34],
} as const satisfies Record<string, readonly [number, number]>;

export type SceneProp = keyof typeof scenePropSizes;

const gold = 0xf2b635;
const red = 0xe0473c;
const dark = 0x3c3a38;
const thin = { w: 1.6 };
const notebookColors = [0x3f7fb5, red, 0x4caf64];

function puffs(p: RoughPainter, w: number, colour: number, alpha: number): void {
  const r = w * 0.2;
  for (const [x, y] of [[0.3, 0.7], [0.55, 0.45], [0.4, 0.22]]) p.circle(x * w, y * w, r, { fill: colour, shade: false, stroke: null, alpha });
}

function glasses(p: RoughPainter, frame: number): void {
  p.circle(11, 8, 7, { stroke: frame, w: 2.4 });
  p.circle(31, 8, 7, { stroke: frame, w: 2.4 });
  p.line([[18, 7], [24, 7]], { stroke: frame, w: 2 });
}

function notebook(p: RoughPainter, colour: number): void {
  p.rect(3, 2, 18, 26, { fill: colour, w: 1.8 });
  p.rect(7, 7, 10, 5, { fill: paperColor, shade: false, stroke: null });
}

/** A few strokes per prop, in logical units of its size. */
export const scenePropPainters: Readonly<Record<SceneProp, (p: RoughPainter) => void>> = {
  bowl: (p) => {
    p.ellipse(22, 10, 18, 4, { fill: 0xe9b96e, shade: false, stroke: null });
    p.circle(16, 9, 3, { fill: c.leaf, shade: false, stroke: null });
    p.circle(27, 9, 3, { fill: c.leafDark, shade: false, stroke: null });
    p.path('M3 10 Q5 28 22 28 Q39 28 41 10 Z', { fill: c.bowlOut, w: 2 });
  },
  plate: (p) => {
    p.ellipse(25, 14, 23, 6, { fill: 0xffffff, shade: false, w: 2 });
    p.ellipse(25, 11, 11, 4, { fill: 0xa96f38, ...thin });
  },
  steam: (p) => puffs(p, 40, 0xffffff, 0.55),
  smoke: (p) => puffs(p, 50, 0x8d8780, 0.5),
  ladle: (p) => {
    p.line([[4, 6], [34, 10]], { stroke: c.steel, w: 3 });
    p.ellipse(42, 12, 8, 6, { fill: c.steel, ...thin });
  },
  chopsticks: (p) => {
    p.line([[2, 3], [34, 2]], { stroke: c.woodDark, w: 2 });
    p.line([[2, 7], [34, 5]], { stroke: c.woodDark, w: 2 });
  },
  grill: (p) => {
    p.rect(6, 14, 88, 26, { fill: dark });
    for (let x = 14; x < 90; x += 12) p.line([[x, 14], [x, 40]], { stroke: c.steel, w: 1.4 });
    p.ellipse(50, 26, 30, 5, { fill: c.flame, shade: false, stroke: null, alpha: 0.7 });
    p.line([[20, 40], [14, 58]], { w: 3 });
    p.line([[80, 40], [86, 58]], { w: 3 });
  },
  scissors: (p) => {
    p.circle(5, 5, 3.5, { stroke: red, w: 1.8 });
    p.circle(5, 13, 3.5, { stroke: red, w: 1.8 });
    p.line([[8, 6], [26, 11]], { stroke: c.steel, w: 2 });
    p.line([[8, 12], [26, 7]], { stroke: c.steel, w: 2 });
  },
  clippers: (p) => {
    p.round(2, 3, 24, 10, 4, { fill: dark, shade: false, w: 1.6 });
    p.rect(24, 4, 4, 8, { fill: c.steel, shade: false, w: 1.2 });
  },
  hair: (p) => {
    p.line([[1, 6], [4, 2], [6, 6], [9, 2]], { stroke: c.hair, w: 1.4 }, true);
  },
  cape: (p) => {
    p.path('M35 4 Q50 4 56 14 L68 66 L2 66 L14 14 Q20 4 35 4 Z', { fill: 0x3f7fb5 });
    p.line([[26, 8], [35, 14], [44, 8]], thin);
  },
  barberChair: (p) => {
    p.round(20, 6, 50, 46, 8, { fill: red });
    p.rect(12, 52, 66, 16, { fill: red });
    p.rect(40, 68, 10, 34, { fill: c.steel });
    p.ellipse(45, 108, 30, 8, { fill: dark, shade: false });
  },
  bench: (p) => {
    p.rect(4, 14, 142, 12, { fill: c.wood });
    for (const x of [14, 128]) p.rect(x, 26, 8, 28, { fill: c.woodDark });
  },
  prescription: (p) => {
    p.rect(3, 2, 24, 34, { fill: paperColor, shade: false, w: 1.6 });
    for (const y of [12, 18, 24, 30]) p.line([[7, y], [23, y]], { stroke: 0x8d8780, w: 1 });
    p.path('M7 5 L11 9 M11 5 L7 9', { stroke: 0x3f7fb5, w: 1.4 });
  },
  medBox: (p) => {
    p.rect(2, 3, 26, 17, { fill: 0xffffff, shade: false, w: 1.6 });
    p.rect(2, 8, 26, 6, { fill: 0x3f7fb5, shade: false, stroke: null });
  },
  medBox2: (p) => {
    p.rect(2, 3, 26, 17, { fill: 0xf6ecd8, shade: false, w: 1.6 });
    p.rect(2, 8, 26, 6, { fill: c.flame, shade: false, stroke: null });
  },
  coat: (p) => {
    p.path('M22 4 L42 4 L60 16 L54 26 L48 22 L48 44 L16 44 L16 22 L10 26 L4 16 Z', { fill: 0xffffff, shade: false, w: 2 });
    p.line([[32, 6], [32, 44]], { w: 1.4 });
  },
  phoneLit: (p) => {
    p.round(2, 2, 22, 40, 4, { fill: dark, shade: false, w: 1.8 });
    p.rect(5, 6, 16, 30, { fill: 0xd8f0ff, shade: false, stroke: null });
  },
  phoneStand: (p) => {
    p.poly([[6, 50], [84, 50], [76, 20], [14, 20]], { fill: 0xe8eef6 });
    for (const x of [22, 40, 58]) p.round(x, 6, 12, 22, 2, { fill: dark, shade: false, w: 1.4 });
  },
  repairMat: (p) => {
    p.round(4, 10, 102, 24, 4, { fill: 0x4e8b46 });
    p.round(40, 14, 20, 14, 2, { fill: dark, shade: false, w: 1.4 });
  },
  screwdriver: (p) => {
    p.round(1, 1, 12, 6, 3, { fill: red, shade: false, w: 1.2 });
    p.line([[13, 4], [29, 4]], { stroke: c.steel, w: 1.8 });
  },
  ring: (p) => {
    p.circle(9, 10, 6, { stroke: gold, w: 2.6 });
    p.circle(9, 3.5, 2.5, { fill: 0xcfe6f2, shade: false, w: 1 });
  },
  goldTray: (p) => {
    p.rect(2, 6, 56, 8, { fill: 0x8a2a2a, shade: false, w: 1.6 });
    for (let x = 8; x < 56; x += 10) p.circle(x, 6, 3, { stroke: gold, w: 1.6 });
  },
  goldScale: (p) => {
    p.rect(8, 24, 28, 8, { fill: c.steel, w: 1.6 });
    p.line([[22, 24], [22, 8]], { w: 1.6 });
    p.line([[6, 8], [38, 8]], { w: 1.6 });
    p.ellipse(8, 14, 6, 2, { fill: gold, shade: false, w: 1.2 });
    p.ellipse(36, 14, 6, 2, { fill: gold, shade: false, w: 1.2 });
  },
  jewelBox: (p) => {
    p.rect(2, 7, 18, 10, { fill: red, shade: false, w: 1.6 });
    p.path('M2 7 Q11 0 20 7 Z', { fill: 0xc8272d, shade: false, w: 1.4 });
  },
  tape: (p) => {
    p.circle(8, 8, 6.5, { fill: 0xf1dca2, shade: false, w: 1.6 });
    p.circle(8, 8, 3, { fill: 0xffffff, shade: false, w: 1.2 });
  },
  fabric: (p) => {
    p.round(2, 2, 56, 10, 3, { fill: 0xe7c6de, w: 1.6 });
    p.line([[20, 3], [20, 11]], { stroke: 0xc9a0bf, w: 1.2 });
  },
  notebook0: (p) => notebook(p, notebookColors[0]),
  notebook1: (p) => notebook(p, notebookColors[1]),
  notebook2: (p) => notebook(p, notebookColors[2]),
  penCup: (p) => {
    p.line([[9, 14], [6, 2]], { stroke: red, w: 2 });
    p.line([[14, 14], [17, 3]], { stroke: 0x3f7fb5, w: 2 });
    p.rect(4, 14, 16, 18, { fill: 0x8d8780, w: 1.6 });
  },
  pen: (p) => {
    p.line([[2, 3], [22, 3]], { stroke: 0x3f7fb5, w: 3 });
    p.line([[22, 3], [26, 3]], { stroke: inkColor, w: 1.4 });
  },
  candyJar: (p) => {
    p.round(4, 10, 28, 34, 8, { fill: 0xeaf6fb, shade: false, alpha: 0.9, w: 1.8 });
    for (const [x, y, f] of [[12, 30, red], [22, 34, gold], [18, 24, 0x4caf64]] as const) p.circle(x, y, 4, { fill: f, shade: false, w: 1 });
    p.rect(8, 4, 20, 7, { fill: red, shade: false, w: 1.6 });
  },
  lollipop: (p) => {
    p.line([[9, 16], [9, 32]], { stroke: 0xffffff, w: 2 });
    p.circle(9, 9, 7, { fill: 0xf27fb0, shade: false, w: 1.6 });
  },
  candyBag: (p) => {
    p.path('M5 6 L25 6 L28 32 L2 32 Z', { fill: 0xf2b8a2, w: 1.6 });
    p.line([[5, 6], [15, 2], [25, 6]], { stroke: red, w: 1.4 });
  },
  scoop: (p) => {
    p.path('M2 4 L22 4 L22 18 Q12 20 2 14 Z', { fill: c.steel, w: 1.6 });
    p.line([[22, 10], [34, 10]], { stroke: c.woodDark, w: 3 });
  },
  riceBag: (p) => {
    p.path('M6 8 Q18 2 30 8 L32 42 L4 42 Z', { fill: 0xf1e3c6 });
    p.rect(10, 20, 16, 10, { fill: red, shade: false, stroke: null });
  },
  riceScale: (p) => {
    p.ellipse(30, 12, 24, 6, { fill: c.steel, w: 1.8 });
    p.rect(26, 16, 8, 14, { fill: 0x8d8780, w: 1.6 });
    p.round(6, 30, 48, 38, 8, { fill: red });
    p.circle(30, 48, 12, { fill: 0xffffff, shade: false, w: 1.6 });
    p.line([[30, 48], [36, 41]], { stroke: red, w: 1.4 });
  },
  glasses0: (p) => glasses(p, dark),
  glasses1: (p) => glasses(p, red),
  standMirror: (p) => {
    p.ellipse(18, 20, 14, 18, { fill: c.glass, w: 2.4 });
    p.line([[18, 38], [18, 54]], { stroke: c.woodDark, w: 3 });
    p.line([[8, 58], [28, 58]], { stroke: c.woodDark, w: 3 });
  },
  snack: (p) => {
    p.path('M3 4 L21 4 L19 28 L5 28 Z', { fill: 0xf3c64b, w: 1.6 });
    p.rect(7, 12, 10, 8, { fill: red, shade: false, stroke: null });
  },
  bottle: (p) => {
    p.round(3, 10, 10, 22, 3, { fill: 0x9fd3b8, alpha: 0.85, w: 1.6 });
    p.rect(5, 2, 6, 9, { fill: 0x9fd3b8, w: 1.4 });
  },
};
