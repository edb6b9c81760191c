// The sugarcane-juice stall's props, painted once each under "act-nm-" + name.

import { flatFill, propStroke, STEEL, STEEL_DARK } from '../../kit';
import type { Texture } from 'pixi.js';
import type { ArtBaker, DrawFn } from '../../../art';
import { bakeActProp } from '../../bakeActProp';

const HANDLE = 0x6a4a2a;

const nm = (key: string, w: number, h: number, draw: DrawFn) => (art: ArtBaker) => bakeActProp(art, `nm-${key}`, w, h, draw);

export const nuocmiaProps = {
  machine: nm('machine', 100, 120, (p) => {
    p.rect(14, 20, 72, 76, flatFill(0x4caf64));
    p.rect(26, 34, 48, 20, flatFill(STEEL, 1.6));
    p.line([[30, 44], [70, 44]], { ...propStroke(1.4), stroke: STEEL_DARK });
    p.rect(40, 96, 20, 18, flatFill(STEEL_DARK, 1.6));
    p.rect(8, 12, 84, 10, flatFill(0x3e8f52, 1.6));
  }),
  wheel: nm('wheel', 60, 60, (p) => {
    p.circle(30, 30, 26, { ...propStroke(4), stroke: 0x3c3a38 });
    for (let i = 0; i < 4; i++) {
      const a = (i * Math.PI) / 2;
      p.line([[30, 30], [30 + 24 * Math.cos(a), 30 + 24 * Math.sin(a)]], { ...propStroke(2.4), stroke: 0x3c3a38 });
    }
    p.circle(30, 30, 5, flatFill(STEEL_DARK, 1.2));
  }),
  cleaver: nm('cleaver', 100, 40, (p) => {
    p.round(4, 16, 34, 9, 3, flatFill(HANDLE, 1.4));
    p.path('M38 6 L94 6 L94 34 L38 28 Z', flatFill(STEEL, 1.6));
  }),
  peeler: nm('peeler', 80, 20, (p) => {
    p.round(4, 6, 36, 8, 3, flatFill(0xd9544d, 1.4));
    p.path('M40 4 L74 6 L74 14 L40 16 Z', flatFill(STEEL, 1.4));
  }),
  mallet: nm('mallet', 90, 40, (p) => {
    p.line([[6, 20], [54, 20]], { ...propStroke(5), stroke: 0xa96f38 });
    p.round(54, 6, 30, 28, 5, flatFill(0xc98a4b));
  }),
  jugTilt: nm('jugtilt', 90, 60, (p) => {
    p.path('M18 14 L62 8 L70 44 L26 52 Z', flatFill(0xe6f2f8, 2, { alpha: 0.9 }));
    p.path('M22 24 L64 18 L68 42 L26 50 Z', flatFill(0xd9e28a, 1));
    p.path('M62 8 L80 4 L74 14', propStroke(2));
    p.path('M20 20 Q4 26 14 42', propStroke(3));
  }),
  oil: nm('oil', 90, 40, (p) => {
    p.round(6, 12, 34, 24, 5, flatFill(0xf2c43d));
    p.line([[40, 18], [86, 6]], { ...propStroke(2.4), stroke: STEEL_DARK });
  }),
  spoon: nm('spoon', 70, 20, (p) => {
    p.line([[6, 10], [46, 10]], { ...propStroke(3), stroke: STEEL_DARK });
    p.ellipse(56, 10, 10, 7, flatFill(STEEL, 1.4));
  }),
  brush: nm('brush', 70, 30, (p) => {
    p.round(6, 6, 58, 12, 4, flatFill(0xc98a4b));
    for (let x = 10; x < 62; x += 6) p.line([[x, 18], [x, 26]], { ...propStroke(1.6), stroke: 0xf2c43d });
  }),
  durian: nm('durian', 70, 50, (p) => {
    p.ellipse(35, 30, 30, 18, flatFill(0x8fa64a));
    for (let i = 0; i < 9; i++) p.poly([[12 + i * 6, 16], [15 + i * 6, 8], [18 + i * 6, 16]], flatFill(0x6e8a3a, 1));
    p.ellipse(35, 26, 18, 8, flatFill(0xf2d46a, 1.2));
  }),
} satisfies Record<string, (art: ArtBaker, ...args: never[]) => Texture>;
