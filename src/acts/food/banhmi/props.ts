// The baguette stall's props, painted once each under "act-bm-" + name.

import { flatFill, propStroke, STEEL } from '../../kit';
import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../../art';
import { bakeActProp } from '../../bakeActProp';

const LOAF = 0xdca35a;
const HANDLE = 0x6a4a2a;

const bm = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, `bm-${key}`, w, h, draw);

export const banhmiProps = {
  loaf: (art: ArtBaker, split = false) =>
    bakeActProp(art, `bm-loaf-${split}`, 90, 36, (p) => {
      p.path('M6 20 Q10 6 45 6 Q80 6 84 20 Q80 30 45 30 Q10 30 6 20 Z', flatFill(LOAF));
      if (split) p.path('M14 18 Q45 12 76 18 Q45 22 14 18 Z', flatFill(0xf6e2b8, 1.4));
      else for (const x of [28, 45, 62]) p.line([[x - 6, 16], [x + 4, 12]], { ...propStroke(1.6), stroke: 0xa9753a });
    }),
  knife: bm('knife', 100, 20, (p) => {
    p.round(4, 6, 30, 9, 3, flatFill(HANDLE, 1.4));
    p.path('M34 5 L94 7 L96 12 L34 15 Z', flatFill(STEEL, 1.4));
    for (let x = 40; x < 92; x += 6) p.line([[x, 15], [x + 3, 13]], { ...propStroke(0.8), stroke: 0x8f9aa3 });
  }),
  spread: (art: ArtBaker, loaded = false) =>
    bakeActProp(art, `bm-spread-${loaded}`, 80, 20, (p) => {
      p.round(4, 6, 26, 8, 3, flatFill(HANDLE, 1.2));
      p.round(30, 5, 44, 10, 5, flatFill(STEEL, 1.2));
      if (loaded) p.round(52, 3, 22, 8, 4, flatFill(0xb8744a, 1));
    }),
  tongs: bm('tongs', 90, 24, (p) => {
    p.line([[6, 12], [86, 5]], { ...propStroke(3), stroke: 0x8f9aa3 });
    p.line([[6, 12], [86, 19]], { ...propStroke(3), stroke: 0x8f9aa3 });
  }),
  brush: bm('brush', 80, 22, (p) => {
    p.line([[6, 11], [56, 11]], { ...propStroke(4), stroke: 0xc98a4b });
    p.path('M56 4 L76 6 L76 16 L56 18 Z', flatFill(0x8fbf4a, 1.4));
  }),
  chili: bm('chili', 30, 70, (p) => {
    p.path('M12 4 L18 4 L18 16 Q26 20 26 30 L26 66 L4 66 L4 30 Q4 20 12 16 Z', flatFill(0xd23b22));
    p.rect(6, 36, 18, 14, flatFill(0xf2c43d, 1.2));
  }),
  shaker: bm('shaker', 30, 40, (p) => {
    p.round(6, 12, 18, 26, 4, flatFill(0xf4f0e6));
    p.round(6, 4, 18, 10, 3, flatFill(0x3c3a38, 1.2));
  }),
  grill: bm('grill', 130, 50, (p) => {
    p.path('M8 14 L122 14 L114 46 L16 46 Z', flatFill(0x4a4440));
    p.rect(14, 18, 102, 8, flatFill(0xe0602a, 1));
    for (let x = 12; x < 122; x += 10) p.line([[x, 12], [x, 16]], { ...propStroke(1.6), stroke: 0x2b2622 });
    p.line([[6, 13], [124, 13]], { ...propStroke(2), stroke: 0x2b2622 });
  }),
  glassCase: bm('case', 130, 80, (p) => {
    p.rect(6, 6, 118, 70, flatFill(0xe6f2f8, 3, { alpha: 0.7, stroke: 0xd9544d }));
    p.line([[6, 42], [124, 42]], { ...propStroke(2), stroke: 0xd9544d });
    p.line([[20, 14], [34, 30]], { ...propStroke(2), stroke: 0xffffff });
  }),
  cha: bm('cha', 70, 44, (p) => {
    p.ellipse(30, 22, 24, 18, flatFill(0x7fbf5a));
    p.ellipse(46, 22, 12, 17, flatFill(0xf1dfc4));
    p.line([[8, 22], [52, 22]], { ...propStroke(1.2), stroke: 0x4e8b46 });
  }),
  jar: bm('jar', 60, 70, (p) => {
    p.round(8, 14, 44, 52, 6, flatFill(0xe6f2f8, 2, { alpha: 0.9 }));
    for (let i = 0; i < 6; i++) p.line([[14 + i * 6, 60], [18 + i * 6, 24]], { ...propStroke(2.4), stroke: i % 2 ? 0xf4f0e6 : 0xe07a3f });
    p.rect(8, 6, 44, 10, flatFill(0xd9544d, 1.4));
  }),
  bag: bm('bag', 90, 70, (p) => {
    p.path('M10 20 L80 20 L76 66 L14 66 Z', flatFill(0xd9b27a));
    for (const x of [24, 42, 60]) p.path(`M${x} 20 Q${x + 4} 4 ${x + 10} 8 Q${x + 12} 16 ${x + 10} 20`, flatFill(0xdca35a, 1.4));
  }),
  cucumber: bm('cucumber', 70, 20, (p) => p.round(4, 4, 62, 12, 6, flatFill(0x6aa84f))),
  ngo: bm('ngo', 50, 60, (p) => {
    for (const x of [16, 25, 34]) p.line([[25, 58], [x, 20]], { ...propStroke(1.6), stroke: 0x4e8b46 });
    for (const [x, y] of [[14, 16], [25, 10], [36, 16], [20, 26], [31, 24]]) p.ellipse(x, y, 7, 5, flatFill(0x6fae5a, 1));
  }),
  pan: bm('pan', 90, 30, (p) => {
    p.line([[56, 14], [88, 10]], { ...propStroke(4), stroke: HANDLE });
    p.path('M4 10 L60 10 Q56 26 32 26 Q8 26 4 10 Z', flatFill(0x3c3a38));
    p.ellipse(32, 11, 26, 3, flatFill(0x5a5450, 1));
  }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
