// The coffee stall's props, painted once each under "act-cf-" + name.

import { flatFill, propStroke, STEEL, STEEL_DARK } from '../../kit';
import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../../art';
import { bakeActProp } from '../../bakeActProp';

const WOOD = 0xa96f38;

const cf = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, `cf-${key}`, w, h, draw);

export const capheProps = {
  phin: cf('phin', 50, 44, (p) => {
    p.ellipse(25, 34, 22, 5, flatFill(STEEL, 1.6));
    p.rect(12, 12, 26, 22, flatFill(STEEL, 1.6));
    p.round(14, 4, 22, 9, 3, flatFill(STEEL_DARK, 1.4));
  }),
  kettleTilt: cf('kettle-tilt', 90, 70, (p) => {
    p.path('M20 20 Q40 10 60 24 L56 52 Q36 62 18 50 Z', flatFill(STEEL));
    p.line([[58, 30], [86, 22]], { ...propStroke(3), stroke: STEEL_DARK });
    p.path('M24 18 Q16 4 36 8', propStroke(3));
  }),
  kettleUp: cf('kettle-up', 70, 60, (p) => {
    p.path('M14 24 Q35 14 56 24 L54 54 L16 54 Z', flatFill(STEEL));
    p.line([[54, 34], [68, 22]], { ...propStroke(3), stroke: STEEL_DARK });
    p.path('M22 22 Q35 4 48 22', propStroke(3));
  }),
  grinder: cf('grinder', 50, 60, (p) => {
    p.rect(12, 26, 26, 30, flatFill(0xc98a4b));
    p.path('M14 26 L36 26 L32 12 L18 12 Z', flatFill(STEEL, 1.4));
    p.line([[25, 12], [25, 4], [40, 4]], { ...propStroke(2), stroke: STEEL_DARK });
    p.circle(42, 4, 3, flatFill(WOOD, 1));
  }),
  egrinder: cf('egrinder', 50, 80, (p) => {
    p.path('M14 6 L36 6 L32 30 L18 30 Z', flatFill(0xe6f2f8, 1.6, { alpha: 0.85 }));
    p.flat(19, 14, 12, 14, 0x4a2c1a);
    p.rect(10, 30, 30, 46, flatFill(0x3c3a38));
    p.circle(25, 50, 4, flatFill(0xd9544d, 1.2));
  }),
  shaker: cf('shaker', 30, 60, (p) => {
    p.path('M6 22 L24 22 L22 56 L8 56 Z', flatFill(STEEL));
    p.path('M8 10 L22 10 L24 22 L6 22 Z', flatFill(STEEL, 1.6));
    p.round(11, 3, 8, 8, 3, flatFill(STEEL_DARK, 1.2));
  }),
  cooler: cf('cooler', 70, 50, (p) => {
    p.round(6, 12, 58, 34, 5, flatFill(0xd9544d));
    p.rect(4, 8, 62, 8, flatFill(0xf4f0e6, 1.6));
  }),
  scoop: (art: ArtBaker, full: boolean) =>
    bakeActProp(art, `cf-scoop-${full}`, 80, 30, (p) => {
      p.line([[6, 15], [30, 15]], { ...propStroke(4), stroke: 0x3c3a38 });
      p.path('M30 6 L74 8 L74 24 L30 24 Z', flatFill(STEEL, 1.6));
      if (full) for (const x of [40, 50, 60]) p.rect(x, 4, 8, 8, flatFill(0xeaf6fc, 1));
    }),
  milkcan: cf('milkcan', 80, 60, (p) => {
    p.rect(18, 12, 44, 44, flatFill(0xf4f0e6));
    p.rect(18, 24, 44, 18, flatFill(0x3f7fb5, 1.2));
    p.ellipse(40, 12, 22, 4, flatFill(STEEL, 1.2));
  }),
  beanbag: cf('beanbag', 50, 60, (p) => {
    p.path('M10 14 L40 14 L44 56 L6 56 Z', flatFill(0x8a5a3a));
    p.rect(14, 28, 22, 14, flatFill(0xf2e6c4, 1.2));
    p.line([[10, 14], [25, 6], [40, 14]], { ...propStroke(2), stroke: 0x6a4a2a });
  }),
  frother: cf('frother', 30, 80, (p) => {
    p.line([[15, 4], [15, 50]], { ...propStroke(3), stroke: STEEL_DARK });
    p.ellipse(15, 64, 9, 14, { ...propStroke(1.6), stroke: STEEL_DARK });
  }),
  ladle: cf('ladle', 30, 90, (p) => {
    p.line([[15, 4], [15, 66]], { ...propStroke(3), stroke: STEEL_DARK });
    p.path('M4 66 Q15 62 26 66 Q26 84 15 84 Q4 84 4 66 Z', flatFill(STEEL, 1.6));
  }),
  chalk: cf('chalk', 20, 20, (p) => p.round(4, 6, 12, 8, 3, flatFill(0xfbfbf6, 1.2))),
  board: cf('board', 70, 80, (p) => {
    p.rect(6, 4, 58, 52, flatFill(0x2f3a34, 3, { stroke: 0xa96f38 }));
    p.line([[14, 56], [8, 78]], { ...propStroke(3), stroke: WOOD });
    p.line([[56, 56], [62, 78]], { ...propStroke(3), stroke: WOOD });
  }),
  rack: cf('rack', 80, 30, (p) => {
    p.rect(4, 20, 72, 6, flatFill(0xd6dde3, 1.6));
    for (let x = 10; x <= 70; x += 12) p.line([[x, 20], [x, 6]], { ...propStroke(1.6), stroke: STEEL_DARK });
  }),
  sock: cf('sock', 50, 80, (p) => {
    p.ellipse(25, 12, 18, 5, { ...propStroke(2.4), stroke: STEEL_DARK });
    p.path('M8 12 Q6 52 25 76 Q44 52 42 12 Z', flatFill(0xe8d8b8, 1.6));
    p.line([[25, 12], [25, 2]], { ...propStroke(3), stroke: WOOD });
  }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
