// The snack stalls' props, painted once each under "act-snack-" + key.

import { flatFill, OIL, propStroke, STEEL, STEEL_DARK } from '../kit';
import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';
import { bakeActProp } from '../bakeActProp';

const BLACK_IRON = 0x3c3a38;
const FRIED = 0xd98d3a;
const RAW = 0xf1e1c8;
const BAMBOO = 0xc9a06a;
const RED = 0xd9544d;
const CORN = 0xf4cf45;
const HUSK = 0x8fbf5a;
const LEAF_GREEN = 0x6aa84f;
const PAPER = 0xfbf7ec;

const snack = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, `snack-${key}`, w, h, draw);

/** Four balls on a bamboo stick, standing. */
const paintSkewer =
  (state: 'raw' | 'fried' | 'sauce'): DrawFn =>
  (p) => {
    p.line([[8, 4], [8, 66]], { ...propStroke(2), stroke: BAMBOO });
    for (let i = 0; i < 4; i++) p.circle(8, 12 + i * 11, 5, flatFill(state === 'raw' ? RAW : FRIED, 1.4));
    if (state === 'sauce') p.line([[4, 10], [12, 18], [4, 26], [12, 34], [4, 42], [12, 50]], { ...propStroke(1.6), stroke: 0xd23b22 });
  };

export const snackProps = {
  oilPan: snack('oilpan', 120, 46, (p) => {
    p.line([[4, 20], [16, 22]], { ...propStroke(4), stroke: BLACK_IRON });
    p.line([[104, 22], [116, 20]], { ...propStroke(4), stroke: BLACK_IRON });
    p.path('M14 16 L106 16 Q102 40 60 40 Q18 40 14 16 Z', flatFill(BLACK_IRON));
    p.ellipse(60, 18, 44, 5, flatFill(OIL, 1));
  }),
  deepFryer: snack('deepfryer', 110, 54, (p) => {
    p.rect(6, 10, 98, 40, flatFill(STEEL));
    p.rect(10, 8, 90, 6, flatFill(OIL, 1));
    p.rect(18, 24, 40, 18, flatFill(0x4a4440, 1));
    p.circle(80, 32, 6, flatFill(RED, 1.4));
  }),
  fryBasket: snack('frybasket', 70, 40, (p) => {
    p.line([[46, 14], [68, 4]], { ...propStroke(3), stroke: BLACK_IRON });
    for (let i = 0; i < 4; i++) p.circle(14 + i * 8, 20, 5, flatFill(FRIED, 1.2));
    p.path('M4 14 L48 14 L44 36 L8 36 Z', { ...propStroke(1.4), stroke: STEEL_DARK });
    for (const x of [14, 24, 34]) p.line([[x, 14], [x - 1, 36]], { ...propStroke(0.8), stroke: STEEL_DARK });
  }),
  rawTray: snack('rawtray', 84, 28, (p) => {
    p.path('M4 12 L80 12 L74 24 L10 24 Z', flatFill(0xf4f7f9));
    for (let i = 0; i < 9; i++) p.circle(14 + i * 7, 10 - (i % 2) * 2, 4, flatFill(i % 3 === 2 ? 0xc98a7a : RAW, 1));
  }),
  skewer: (art: ArtBaker, state: 'raw' | 'fried' | 'sauce') => bakeActProp(art, `snack-skewer-${state}`, 16, 70, paintSkewer(state)),
  sausage: snack('sausage', 36, 12, (p) => {
    p.round(3, 2, 30, 8, 4, flatFill(0xc9543a, 1.4));
    for (const x of [12, 18, 24]) p.line([[x, 3], [x - 2, 9]], { ...propStroke(1), stroke: 0x8a3a22 });
  }),
  colander: snack('colander', 64, 28, (p) => {
    for (let i = 0; i < 7; i++) p.circle(12 + i * 7, 10 - (i % 2) * 2, 4.5, flatFill(RAW, 1));
    p.path('M4 10 L60 10 Q56 26 32 26 Q8 26 4 10 Z', flatFill(0x3f7fb5));
  }),
  spider: snack('spider', 26, 84, (p) => {
    p.line([[13, 4], [13, 58]], { ...propStroke(3), stroke: BAMBOO });
    p.circle(13, 70, 11, { ...propStroke(1.4), stroke: STEEL_DARK });
    p.line([[4, 70], [22, 70]], { ...propStroke(0.8), stroke: STEEL_DARK });
    p.line([[13, 60], [13, 80]], { ...propStroke(0.8), stroke: STEEL_DARK });
  }),
  bottle: (art: ArtBaker, colour: number) =>
    bakeActProp(art, `snack-bottle-${colour}`, 18, 50, (p) => {
      p.path('M8 2 L10 2 L11 10 L7 10 Z', flatFill(0xfbfbf6, 1));
      p.round(3, 10, 12, 38, 4, flatFill(colour));
      p.rect(4, 24, 10, 10, flatFill(PAPER, 1));
    }),
  oilCan: snack('oilcan', 36, 50, (p) => {
    p.round(5, 10, 26, 38, 4, flatFill(0xf2c43d));
    p.rect(7, 22, 22, 12, flatFill(RED, 1));
    p.rect(12, 3, 8, 8, flatFill(RED, 1.4));
  }),
  towel: snack('towel', 34, 22, (p) => {
    p.round(3, 3, 28, 16, 3, flatFill(0xffffff));
    for (const y of [8, 14]) p.line([[4, y], [30, y]], { ...propStroke(1.4), stroke: 0x3f7fb5 });
  }),
  paperFan: snack('paperfan', 46, 40, (p) => {
    p.path('M23 36 L4 10 Q23 -2 42 10 Z', flatFill(RED));
    for (const x of [12, 23, 34]) p.line([[23, 36], [x, 8]], { ...propStroke(0.8), stroke: 0x9a2a22 });
    p.line([[23, 34], [23, 39]], { ...propStroke(3), stroke: BAMBOO });
  }),
  cup: (art: ArtBaker, colour: number) =>
    bakeActProp(art, `snack-cup-${colour}`, 22, 28, (p) => {
      if (colour !== 0) for (let i = 0; i < 5; i++) p.circle(6 + (i % 3) * 5, 8 + Math.floor(i / 3) * 5, 3, flatFill(colour, 1));
      p.path('M2 6 L20 6 L17 26 L5 26 Z', { ...propStroke(1.4), alpha: 0.9 });
      p.rect(3, 12, 16, 3, flatFill(RED, 0.6));
    }),
  paperCup: (art: ArtBaker, full = true) =>
    bakeActProp(art, `snack-papercup-${full}`, 24, 30, (p) => {
      if (full) p.ellipse(12, 9, 10, 6, flatFill(CORN, 1));
      p.path('M2 9 L22 9 L19 28 L5 28 Z', flatFill(PAPER, 1.4));
      p.line([[4, 16], [20, 16]], { ...propStroke(1.4), stroke: RED });
    }),
  knife: snack('knife', 58, 12, (p) => {
    p.round(2, 3, 18, 6, 2, flatFill(BLACK_IRON, 1.2));
    p.path('M20 2 L54 4 Q56 8 52 10 L20 10 Z', flatFill(STEEL, 1.2));
  }),
  scissors: (art: ArtBaker, open: boolean) =>
    bakeActProp(art, `snack-scissors-${open}`, 44, 24, (p) => {
      const spread = open ? 7 : 1;
      p.line([[14, 12], [42, 12 - spread]], { ...propStroke(2.4), stroke: STEEL_DARK });
      p.line([[14, 12], [42, 12 + spread]], { ...propStroke(2.4), stroke: STEEL_DARK });
      p.circle(7, 7, 5, { ...propStroke(2.2), stroke: RED });
      p.circle(7, 17, 5, { ...propStroke(2.2), stroke: RED });
    }),
  lid: snack('lid', 70, 26, (p) => {
    p.ellipse(35, 18, 32, 7, flatFill(STEEL));
    p.round(29, 4, 12, 9, 3, flatFill(BLACK_IRON, 1.2));
  }),
  water: snack('water', 14, 42, (p) => {
    p.rect(4, 2, 6, 5, flatFill(0x3f7fb5, 1));
    p.round(2, 7, 10, 33, 3, flatFill(0xdff0fa, 1.2, { alpha: 0.9 }));
    p.rect(3, 18, 8, 8, flatFill(0x7fb6d9, 1));
  }),
  jar: (art: ArtBaker, lid: number, contents: number) =>
    bakeActProp(art, `snack-jar-${lid}-${contents}`, 24, 28, (p) => {
      p.round(3, 8, 18, 18, 3, flatFill(0xe6f2f8, 1.2, { alpha: 0.9 }));
      p.flat(5, 13, 14, 11, contents);
      p.rect(3, 3, 18, 6, flatFill(lid, 1.2));
    }),
  spoon: snack('spoon', 12, 44, (p) => {
    p.line([[6, 4], [6, 32]], { ...propStroke(2), stroke: STEEL_DARK });
    p.ellipse(6, 37, 4, 5, flatFill(STEEL, 1));
  }),
  dish: (art: ArtBaker, colour: number) =>
    bakeActProp(art, `snack-dish-${colour}`, 30, 14, (p) => {
      p.path('M2 4 L28 4 Q24 12 15 12 Q6 12 2 4 Z', flatFill(0xf4f7f9, 1.2));
      p.ellipse(15, 5, 11, 2.5, flatFill(colour, 1));
    }),
  cashTin: snack('cashtin', 44, 20, (p) => {
    p.rect(3, 5, 38, 13, flatFill(0x7fb6d9));
    p.rect(3, 3, 38, 4, flatFill(0x3f7fb5, 1.2));
    p.flat(10, 9, 10, 4, 0x4caf64);
  }),
  wok: snack('wok', 132, 40, (p) => {
    p.line([[104, 16], [130, 10]], { ...propStroke(5), stroke: 0x6a4a2a });
    p.path('M40 12 L126 12 Q120 36 83 36 Q46 36 40 12 Z', flatFill(0x2b2622));
    p.ellipse(83, 13, 43, 4, flatFill(0x4a4440, 1));
  }),
  spatula: snack('spatula', 16, 64, (p) => {
    p.line([[8, 4], [8, 44]], { ...propStroke(3), stroke: 0x6a4a2a });
    p.path('M2 44 L14 44 L13 60 L3 60 Z', flatFill(STEEL, 1.2));
  }),
  corn: (art: ArtBaker, husked: boolean) =>
    bakeActProp(art, `snack-corn-${husked}`, 22, 62, (p) => {
      p.ellipse(11, 32, 7, 26, flatFill(CORN));
      if (husked) for (let y = 12; y < 56; y += 6) p.line([[6, y], [16, y]], { ...propStroke(0.8), stroke: 0xc9a22a });
      else {
        p.path('M4 58 Q0 30 8 4 Q11 30 11 58 Z', flatFill(HUSK, 1.2));
        p.path('M18 58 Q22 30 14 4 Q11 30 11 58 Z', flatFill(0x7faf4a, 1.2));
      }
    }),
  kernelBasin: snack('kernelbasin', 72, 26, (p) => {
    p.ellipse(36, 8, 30, 5, flatFill(CORN, 1));
    p.path('M4 8 L68 8 L60 24 L12 24 Z', flatFill(RED));
  }),
  butter: snack('butter', 32, 18, (p) => {
    p.rect(3, 4, 26, 12, flatFill(0xfbfbf6));
    p.ellipse(16, 5, 11, 2.4, flatFill(0xf6e08a, 1));
  }),
  shaker: snack('shaker', 14, 26, (p) => {
    p.round(2, 7, 10, 17, 3, flatFill(0xfbfbf6, 1.2));
    p.round(2, 2, 10, 6, 2, flatFill(STEEL_DARK, 1));
  }),
  mixBag: snack('mixbag', 42, 54, (p) => {
    p.path('M6 14 L36 14 L38 50 L4 50 Z', flatFill(0xf4f8fb, 1.2, { alpha: 0.75 }));
    p.ellipse(21, 38, 14, 9, flatFill(0xe9a15a, 1));
    p.circle(15, 34, 3, flatFill(0xfbf4e4, 1));
    p.line([[18, 40], [30, 34]], { ...propStroke(1.6), stroke: 0x8fbf6a });
    p.path('M14 14 L21 4 L28 14', propStroke(1.2));
  }),
  sheet: snack('sheet', 52, 52, (p) => {
    p.circle(26, 26, 22, flatFill(0xf7f0dc, 1.4, { alpha: 0.92 }));
    p.line([[12, 20], [40, 30]], { ...propStroke(0.8), stroke: 0xd8ccb0 });
  }),
  sheetStack: snack('sheetstack', 66, 18, (p) => {
    for (let i = 0; i < 4; i++) p.ellipse(33, 14 - i * 3, 29, 4, flatFill(0xf3e6c4, 1));
  }),
  mixBowl: (art: ArtBaker, big = false) => {
    const [w, h] = big ? [110, 34] : [76, 26];
    return bakeActProp(art, `snack-mixbowl-${big}`, w, h, (p) => {
      p.ellipse(w / 2, h * 0.3, w * 0.42, h * 0.18, flatFill(0xf3e6c4, 1));
      for (const [x, c] of [[0.35, 0xe9a15a], [0.5, 0x8fbf6a], [0.62, 0xb5482c]] as const) p.circle(w * x, h * 0.28, 2.5, flatFill(c, 1));
      p.path(`M4 ${h * 0.3} L${w - 4} ${h * 0.3} Q${w - 10} ${h - 2} ${w / 2} ${h - 2} Q10 ${h - 2} 4 ${h * 0.3} Z`, flatFill(STEEL));
    });
  },
  eggBowl: snack('eggbowl', 46, 20, (p) => {
    for (let i = 0; i < 5; i++) p.ellipse(12 + i * 5.5, 7 - (i % 2) * 2, 3.5, 4, flatFill(0xfbf4e4, 1));
    p.path('M3 8 L43 8 Q38 18 23 18 Q8 18 3 8 Z', flatFill(0xf4f7f9, 1.2));
  }),
  mango: snack('mango', 34, 18, (p) => {
    p.path('M4 10 Q8 2 20 3 Q32 5 30 12 Q24 17 12 16 Q4 15 4 10 Z', flatFill(0x8fbf4a));
  }),
  grater: snack('grater', 22, 58, (p) => {
    p.round(7, 40, 8, 16, 3, flatFill(RED, 1.2));
    p.rect(3, 4, 16, 38, flatFill(STEEL, 1.2));
    for (let y = 10; y < 38; y += 5) p.line([[6, y], [16, y]], { ...propStroke(0.8), stroke: STEEL_DARK });
  }),
  nong: snack('nong', 104, 16, (p) => {
    p.ellipse(52, 9, 49, 5, flatFill(0xd9b27a));
    for (const x of [32, 56, 78]) p.ellipse(x, 7, 11, 2.5, flatFill(0xf7f0dc, 1));
  }),
  stove: snack('stove', 50, 40, (p) => {
    p.path('M8 12 L42 12 L38 38 L12 38 Z', flatFill(0xb8683a));
    p.rect(14, 24, 22, 10, flatFill(0x4a3a32, 1));
    p.line([[6, 12], [44, 12]], { ...propStroke(2), stroke: BLACK_IRON });
    for (const x of [14, 22, 30, 38]) p.line([[x, 8], [x, 12]], { ...propStroke(1.2), stroke: BLACK_IRON });
  }),
  kumquat: snack('kumquat', 12, 12, (p) => p.circle(6, 6, 4.5, flatFill(0x8fbf4a, 1))),
  herbs: snack('herbs', 30, 20, (p) => {
    for (const [x, y] of [[8, 10], [14, 6], [20, 10], [12, 14], [22, 15]]) p.ellipse(x, y, 5, 3, flatFill(LEAF_GREEN, 1));
    p.line([[6, 18], [24, 18]], { ...propStroke(1), stroke: 0x4e8b46 });
  }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
