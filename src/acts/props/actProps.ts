// The small props that people hold or set down in the acts of the ticket
// stand and of the dessert, sticky-rice and rice stalls: each is painted
// once under "act-" + its key and then shown as a texture.

import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';
import { bakeActProp } from '../bakeActProp';
import { STEEL, STEEL_DARK } from '../colours';
import { flatFill, propStroke } from '../propStroke';

const WOOD = 0xc98a4b;
const WOOD_DARK = 0xa96f38;
const RED = 0xd9544d;
const GLASS = 0xe6f2f8;
const LEAF = 0x7fbf5a;
const LEAF_DARK = 0x4e8b46;

const prop = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, key, w, h, draw);

/** Colours of the dessert-soup ingredients. */
export const dessertColours = {
  dau: 0xd9c35a,
  doVang: 0xc49a4a,
  doDo: 0x9a4a3a,
  thach: 0x6fae5a,
  thachDen: 0x4a3a32,
  nuocCot: 0xfbf7ec,
  tranChau: 0x3c3a38,
  siro: 0xe07a9f,
} as const;

/** Bands of colours bottom first inside a rectangle (a clear cup's contents). */
function bands(p: Parameters<DrawFn>[0], x: number, y: number, w: number, h: number, colours: readonly number[]): void {
  const band = h / Math.max(1, colours.length);
  colours.forEach((colour, i) => p.flat(x, y + h - band * (i + 1), w, band, colour));
}

export const actProps = {
  rag: (art: ArtBaker, colour = 0xf2f0ea) =>
    bakeActProp(art, `rag-${colour}`, 44, 34, (p) => {
      p.path('M6 12 Q14 4 24 8 Q34 3 39 12 Q42 22 36 29 Q22 33 9 28 Q3 20 6 12 Z', flatFill(colour));
      p.line([[12, 14], [20, 22], [30, 18]], { ...propStroke(1.4), stroke: 0xb9ad98 }, true);
      p.line([[16, 26], [28, 24]], { ...propStroke(1.4), stroke: 0xb9ad98 });
    }),
  ladle: prop('ladle', 36, 96, (p) => {
    p.line([[18, 6], [18, 70]], { ...propStroke(4), stroke: STEEL_DARK });
    p.path('M6 70 Q18 66 30 70 Q30 90 18 90 Q6 90 6 70 Z', flatFill(STEEL));
  }),
  spoon: prop('spoon', 20, 70, (p) => {
    p.line([[10, 6], [10, 50]], { ...propStroke(3), stroke: STEEL_DARK });
    p.ellipse(10, 58, 6, 9, flatFill(STEEL));
  }),
  mallet: prop('mallet', 60, 70, (p) => {
    p.line([[30, 24], [30, 66]], { ...propStroke(5), stroke: WOOD_DARK });
    p.round(8, 6, 44, 20, 5, flatFill(WOOD));
  }),
  jug: (art: ArtBaker, colour = 0xfbf7ec) =>
    bakeActProp(art, `jug-${colour}`, 64, 54, (p) => {
      p.path('M12 10 L46 10 L50 4 L54 8 L48 16 L46 48 L14 48 Z', flatFill(GLASS, 2, { alpha: 0.9 }));
      p.flat(16, 22, 28, 24, colour);
      p.path('M46 18 Q60 22 56 36 Q52 42 46 40', propStroke(3));
    }),
  cup: (art: ArtBaker, colours: readonly number[], ice = true) =>
    bakeActProp(art, `cup-${colours.join('-')}-${ice}`, 34, 46, (p) => {
      bands(p, 8, 12, 18, 30, colours);
      if (ice) for (const [x, y] of [[10, 8], [16, 10], [21, 7]]) p.rect(x, y, 5, 5, flatFill(0xeaf6fc, 1));
      p.path('M5 6 L29 6 L26 43 L8 43 Z', { ...propStroke(2), alpha: 0.9 });
    }),
  lid: prop('pot-lid', 76, 48, (p) => {
    p.ellipse(38, 30, 34, 12, flatFill(STEEL));
    p.round(32, 10, 12, 10, 4, flatFill(0x3c3a38));
  }),
  fan: prop('hand-fan', 60, 70, (p) => {
    p.path('M30 62 L4 22 Q30 0 56 22 Z', flatFill(0xf1dca2));
    for (const x of [10, 20, 30, 40, 50]) p.line([[30, 62], [x, 12 + Math.abs(x - 30) * 0.4]], { ...propStroke(1.2), stroke: 0xc9a864 });
    p.line([[30, 58], [30, 68]], { ...propStroke(4), stroke: WOOD_DARK });
  }),
  knife: prop('knife', 70, 30, (p) => {
    p.round(4, 11, 22, 9, 3, flatFill(0x3c3a38));
    p.path('M26 9 L64 9 Q66 16 60 21 L26 21 Z', flatFill(STEEL));
  }),
  paddle: prop('paddle', 30, 96, (p) => {
    p.line([[15, 6], [15, 56]], { ...propStroke(5), stroke: WOOD_DARK });
    p.ellipse(15, 72, 12, 20, flatFill(0xe2c08a));
  }),
  sticks: prop('chopsticks', 24, 90, (p) => {
    p.line([[8, 4], [11, 86]], { ...propStroke(3), stroke: WOOD });
    p.line([[16, 4], [13, 86]], { ...propStroke(3), stroke: WOOD_DARK });
  }),
  tongs: prop('tongs', 24, 84, (p) => {
    p.line([[12, 6], [5, 80]], { ...propStroke(3), stroke: STEEL_DARK });
    p.line([[12, 6], [19, 80]], { ...propStroke(3), stroke: STEEL_DARK });
  }),
  scissors: prop('scissors', 30, 56, (p) => {
    p.line([[10, 24], [20, 52]], { ...propStroke(3), stroke: STEEL_DARK });
    p.line([[20, 24], [10, 52]], { ...propStroke(3), stroke: STEEL_DARK });
    p.circle(9, 12, 7, { ...propStroke(3), stroke: RED });
    p.circle(21, 12, 7, { ...propStroke(3), stroke: RED });
  }),
  jar: (art: ArtBaker, colour: number) =>
    bakeActProp(art, `jar-${colour}`, 34, 38, (p) => {
      p.round(5, 8, 24, 28, 4, flatFill(GLASS, 2, { alpha: 0.9 }));
      p.flat(8, 16, 18, 17, colour);
      p.rect(6, 3, 22, 6, flatFill(RED));
    }),
  sauce: (art: ArtBaker, colour = RED) =>
    bakeActProp(art, `sauce-${colour}`, 26, 62, (p) => {
      p.path('M9 4 L17 4 L17 14 Q23 18 23 26 L23 58 L3 58 L3 26 Q3 18 9 14 Z', flatFill(colour));
      p.rect(5, 32, 16, 12, flatFill(0xfffdf6, 1));
    }),
  shaker: (art: ArtBaker, colour = 0xf1e1c8) =>
    bakeActProp(art, `shaker-${colour}`, 26, 40, (p) => {
      p.round(5, 12, 16, 26, 4, flatFill(colour));
      p.round(5, 3, 16, 10, 3, flatFill(RED));
    }),
  ice: prop('ice-block', 34, 30, (p) => {
    p.poly([[4, 10], [22, 4], [30, 12], [28, 26], [8, 27]], flatFill(0xdff3fb));
    p.line([[9, 12], [14, 20]], { ...propStroke(1.5), stroke: 0xffffff });
  }),
  straws: prop('straws', 30, 60, (p) => {
    [0xd9544d, 0x3f7fb5, 0x6fae5a, 0xf2c43d, 0xe07a9f].forEach((colour, i) => p.line([[7 + 4 * i, 4 + (i % 2) * 3], [9 + 3 * i, 56]], { ...propStroke(2.4), stroke: colour }));
    p.rect(6, 36, 18, 5, flatFill(0xfffdf6, 1));
  }),
  bag: prop('nilon-bag', 40, 50, (p) => {
    p.path('M6 18 L34 18 L32 46 L8 46 Z', flatFill(0xf4f8fb, 1.6, { alpha: 0.7 }));
    p.path('M10 18 Q10 4 17 18', propStroke(1.6));
    p.path('M23 18 Q30 4 30 18', propStroke(1.6));
  }),
  box: (art: ArtBaker, open = false) =>
    bakeActProp(art, `foam-box-${open}`, 64, 46, (p) => {
      p.round(6, 24, 52, 18, 4, flatFill(0xfbfbf6));
      if (open) {
        p.path('M6 24 L14 4 L58 4 L58 24 Z', flatFill(0xfbfbf6, 1.6));
        p.ellipse(32, 25, 22, 4, flatFill(0xf4cf45, 1));
      } else p.path('M6 24 Q32 6 58 24 Z', flatFill(0xfbfbf6));
    }),
  bottle: prop('water-bottle', 22, 56, (p) => {
    p.path('M8 10 L14 10 L14 16 Q19 20 19 26 L19 52 L3 52 L3 26 Q3 20 8 16 Z', flatFill(0xdff0fa, 1.6, { alpha: 0.9 }));
    p.rect(7, 3, 8, 7, flatFill(0x3f7fb5, 1.4));
    p.rect(4, 30, 14, 9, flatFill(0x7fb6d9, 1));
  }),
  coffee: prop('iced-coffee', 28, 50, (p) => {
    p.line([[17, 2], [14, 22]], { ...propStroke(2.4), stroke: RED });
    p.path('M4 14 L24 14 L21 47 L7 47 Z', flatFill(0xc9a27a));
    p.rect(7, 16, 6, 6, flatFill(0xeaf6fc, 1));
    p.rect(14, 18, 6, 6, flatFill(0xeaf6fc, 1));
  }),

  leafPack: prop('leaf-pack', 46, 34, (p) => {
    p.round(4, 6, 38, 24, 6, flatFill(LEAF));
    p.line([[4, 18], [42, 18]], { ...propStroke(1.2), stroke: LEAF_DARK });
    p.line([[23, 6], [23, 30]], { ...propStroke(2), stroke: RED });
  }),
  leaf: prop('banana-leaf', 70, 30, (p) => {
    p.ellipse(35, 15, 32, 11, flatFill(LEAF));
    p.line([[5, 15], [66, 15]], { ...propStroke(1.4), stroke: LEAF_DARK });
  }),
  xoiBall: (art: ArtBaker, colour = 0xf4ecd6) =>
    bakeActProp(art, `xoi-ball-${colour}`, 30, 26, (p) => {
      p.ellipse(15, 14, 12, 10, flatFill(colour));
      for (const [x, y] of [[10, 11], [16, 9], [19, 15], [12, 17]]) p.flat(x, y, 2, 1.4, 0xffffff);
    }),
  chaLua: prop('cha-lua', 44, 36, (p) => {
    p.ellipse(20, 18, 16, 14, flatFill(LEAF));
    p.ellipse(30, 18, 8, 13, flatFill(0xf1dfc4));
  }),
  egg: prop('egg', 22, 26, (p) => p.ellipse(11, 14, 8, 10, flatFill(0xfbf4e4))),
  bowl: prop('rice-bowl', 70, 50, (p) => {
    p.ellipse(35, 20, 28, 10, flatFill(0xf5eedc));
    for (const [x, c] of [[24, 0xe07a3f], [34, 0x6fae5a], [44, 0xf3c64b]] as const) p.circle(x, 18, 4, flatFill(c, 1));
    p.path('M7 22 Q10 46 35 46 Q60 46 63 22 Z', flatFill(0xf4f7f9));
    p.line([[10, 30], [60, 30]], { ...propStroke(2.4), stroke: 0x7fb6d9 });
  }),
  banhmi: prop('banh-mi', 64, 28, (p) => {
    p.path('M4 16 Q8 4 32 5 Q58 5 60 15 Q56 24 32 24 Q8 24 4 16 Z', flatFill(0xdca35a));
    p.line([[10, 15], [54, 14]], { ...propStroke(2), stroke: 0x6fae5a });
    p.line([[12, 17], [52, 17]], { ...propStroke(1.6), stroke: 0xd98080 });
  }),

  sheet: prop('result-sheet', 52, 66, (p) => {
    p.rect(4, 4, 44, 58, flatFill(0xfffdf6));
    p.flat(6, 6, 40, 8, RED);
    for (let i = 0; i < 7; i++) p.line([[9, 20 + i * 6], [43, 20 + i * 6]], { ...propStroke(1.4), stroke: i === 6 ? RED : 0x5a4632 });
  }),
  book: prop('note-book', 56, 40, (p) => {
    p.rect(3, 5, 25, 30, flatFill(0xfffdf6));
    p.rect(28, 5, 25, 30, flatFill(0xfffdf6));
    for (let i = 0; i < 4; i++) for (const x of [6, 31]) p.line([[x, 13 + i * 6], [x + 19, 13 + i * 6]], { ...propStroke(1), stroke: 0x9fc6dd });
  }),
  calculator: prop('calculator', 32, 44, (p) => {
    p.round(3, 3, 26, 38, 3, flatFill(0x4a4440));
    p.rect(7, 7, 18, 8, flatFill(0x9fd3a0, 1));
    for (let i = 0; i < 9; i++) p.flat(7 + (i % 3) * 6.5, 19 + Math.floor(i / 3) * 6.5, 4.5, 4.5, 0xe6e1d8);
  }),
  chalk: prop('chalk', 12, 30, (p) => p.round(3, 3, 6, 24, 2, flatFill(0xfbfbf6, 1.4))),
  comb: prop('comb', 44, 20, (p) => {
    p.rect(3, 4, 38, 5, flatFill(0x2e2c2a, 1.4));
    for (let x = 5; x < 40; x += 4) p.line([[x, 9], [x, 16]], { ...propStroke(1.4), stroke: 0x2e2c2a });
  }),
  mirror: prop('hand-mirror', 32, 56, (p) => {
    p.line([[16, 34], [16, 52]], { ...propStroke(5), stroke: 0xe07a9f });
    p.ellipse(16, 18, 12, 15, flatFill(0xe07a9f));
    p.ellipse(16, 18, 8, 11, flatFill(0xdff0fa, 1));
  }),
  incense: prop('incense', 24, 80, (p) => {
    for (const x of [8, 12, 16]) {
      p.line([[x, 10], [12, 76]], { ...propStroke(1.6), stroke: 0xc0392b });
      p.circle(x, 8, 2, flatFill(0xff8a3a, 1, { stroke: null }));
    }
  }),
  newspaper: prop('newspaper', 64, 48, (p) => {
    p.rect(4, 4, 56, 40, flatFill(0xf2eee4));
    p.rect(8, 10, 20, 16, flatFill(0xb9ad98, 1));
    for (let i = 0; i < 5; i++) p.line([[32, 11 + i * 6], [56, 11 + i * 6]], { ...propStroke(1.2) });
    p.line([[8, 34], [56, 34]], { ...propStroke(1.2) });
  }),
  radio: prop('radio', 60, 48, (p) => {
    p.line([[46, 16], [54, 2]], { ...propStroke(1.8), stroke: STEEL_DARK });
    p.round(4, 14, 52, 30, 5, flatFill(0x8a5a3a));
    p.circle(20, 29, 9, flatFill(0x4a3a32, 1.6));
    p.rect(34, 22, 16, 6, flatFill(0xf2e6c4, 1.2));
  }),
  swatter: prop('swatter', 44, 96, (p) => {
    p.line([[22, 60], [22, 92]], { ...propStroke(5), stroke: 0xf2b635 });
    p.round(4, 4, 36, 56, 14, flatFill(0xffffff, 3, { stroke: 0xf2b635 }));
    for (let y = 12; y < 56; y += 8) p.line([[8, y], [36, y]], { ...propStroke(0.8), stroke: 0xc8c2b8 });
  }),
  brolly: (art: ArtBaker, colour: number) =>
    bakeActProp(art, `brolly-${colour}`, 110, 200, (p) => {
      p.line([[55, 40], [55, 190], [64, 196]], { ...propStroke(4), stroke: 0x4a4440 });
      p.path('M4 60 Q55 -10 106 60 Q97 52 89 60 Q80 52 72 60 Q63 52 55 60 Q46 52 38 60 Q29 52 21 60 Q12 52 4 60 Z', { fill: colour, w: 2, rough: 0.7 });
    }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
