// The food kit's props, painted once each under "act-" + key. Its cloth has
// a key of its own, apart from the shared cloth's "rag-" + colour.

import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../art';
import { bakeActProp } from '../bakeActProp';
import { flatFill, propStroke } from '../kit';

const prop = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, key, w, h, draw);

export const foodProps = {
  foodRag: (art: ArtBaker, colour = 0xe8eef4) =>
    bakeActProp(art, `food-cloth-${colour}`, 60, 60, (p) => {
      p.path('M8 20 Q20 6 34 12 Q50 6 54 22 Q58 40 48 50 Q30 56 14 50 Q4 36 8 20 Z', flatFill(colour));
      p.line([[16, 22], [28, 34], [42, 28]], { ...propStroke(1.6), stroke: 0x8fa6b8 }, true);
      p.line([[20, 44], [40, 40]], { ...propStroke(1.6), stroke: 0x8fa6b8 });
    }),
  foodTowel: prop('towel', 60, 60, (p) => {
    p.round(6, 10, 48, 40, 5, flatFill(0xffffff));
    for (const y of [22, 38]) p.line([[8, y], [52, y]], { ...propStroke(2.4), stroke: 0x3f7fb5 });
  }),
  teaGlass: prop('teaglass', 40, 50, (p) => {
    p.path('M6 8 L34 8 L31 46 L9 46 Z', flatFill(0xc98a3a, 2, { alpha: 0.9 }));
    p.rect(11, 12, 8, 8, flatFill(0xeaf6fc, 1));
    p.rect(20, 15, 8, 8, flatFill(0xeaf6fc, 1));
  }),
  drinkCup: (art: ArtBaker, fill: number, lid = true, straw = 0xd9544d) =>
    bakeActProp(art, `cup-${fill}-${lid}-${straw}`, 40, 64, (p) => {
      if (straw >= 0) p.line([[24, 2], [20, 30]], { ...propStroke(3), stroke: straw });
      if (fill >= 0) p.path('M9 26 L31 26 L29 60 L11 60 Z', flatFill(fill, 1));
      p.path('M7 20 L33 20 L30 61 L10 61 Z', { ...propStroke(2), alpha: 0.9 });
      if (lid) p.path('M5 21 Q20 8 35 21 Z', flatFill(0xf4f8fb, 1.6, { alpha: 0.85 }));
    }),
  notepad: prop('notepad', 60, 44, (p) => {
    p.rect(6, 6, 48, 34, flatFill(0xfffdf6));
    p.rect(6, 4, 48, 7, flatFill(0xd9544d, 1.4));
    for (let i = 0; i < 4; i++) p.line([[10, 18 + i * 6], [50, 18 + i * 6]], { ...propStroke(1), stroke: 0x9fc6dd });
  }),
  foodPen: prop('pen', 40, 40, (p) => {
    p.line([[8, 32], [32, 8]], { ...propStroke(4), stroke: 0x3f7fb5 });
    p.line([[6, 34], [9, 31]], { ...propStroke(2), stroke: 0x3c3a38 });
  }),
  bambooFan: prop('bamboofan', 60, 100, (p) => {
    p.line([[30, 58], [30, 96]], { ...propStroke(5), stroke: 0xa96f38 });
    p.circle(30, 32, 26, flatFill(0xe2c08a));
    for (let i = -2; i <= 2; i++) p.line([[30 + i * 9, 10], [30 + i * 9, 54]], { ...propStroke(1), stroke: 0xb9935a });
  }),
  waterBottle: prop('waterbottle', 30, 60, (p) => {
    p.rect(11, 3, 8, 7, flatFill(0x3f7fb5, 1.2));
    p.path('M10 10 L20 10 L20 16 Q26 20 26 28 L26 56 L4 56 L4 28 Q4 20 10 16 Z', flatFill(0xdff0fa, 1.6, { alpha: 0.9 }));
    p.rect(5, 32, 20, 10, flatFill(0x6aa84f, 1));
  }),
  wateringCan: prop('wcan', 70, 50, (p) => {
    p.line([[46, 26], [66, 10]], { ...propStroke(4), stroke: 0x4caf64 });
    p.round(14, 18, 34, 28, 5, flatFill(0x4caf64));
    p.path('M18 18 Q31 2 44 18', propStroke(3));
  }),
  pottedPlant: prop('potplant', 50, 60, (p) => {
    for (const [x, y, a] of [[18, 22, -0.4], [26, 14, 0], [34, 22, 0.4], [24, 28, -0.2]] as const) p.ellipse(x, y, 7, 12 - Math.abs(a) * 6, flatFill(0x6aa84f, 1.4));
    p.path('M12 36 L38 36 L34 56 L16 56 Z', flatFill(0xc9744a));
  }),
  speaker: prop('speaker', 50, 40, (p) => {
    p.round(4, 4, 42, 32, 5, flatFill(0x3c3a38));
    p.circle(16, 20, 8, flatFill(0x6a6460, 1.4));
    p.circle(34, 20, 8, flatFill(0x6a6460, 1.4));
  }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
