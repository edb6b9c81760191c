import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { bakeShopProp } from '../../step/bakeShopProp';

const INK = 0x5a4632;
const WHITE = 0xfffdf6;
const GREY = 0x9aa3ad;
const RED = 0xd9544d;
const GREEN = 0x4caf64;
const GOLD = 0xe0b354;

/** The pharmacy's own props, baked on first use. */
export function pharmacyProps(art: ArtBaker) {
  const bake = (name: string, w: number, h: number, draw: Parameters<typeof bakeShopProp>[4]): Texture =>
    bakeShopProp(art, `ph-${name}`, w, h, draw);
  return {
    monitor: bake('monitor', 44, 40, (p) => {
      p.round(3, 2, 38, 26, 3, { fill: 0x3c3a38 });
      p.rect(6, 5, 32, 19, { fill: 0x9ed4f0, shade: false });
      p.rect(19, 28, 6, 6, { fill: GREY });
      p.rect(11, 34, 22, 4, { fill: GREY });
    }),
    keyboard: bake('keyboard', 34, 8, (p) => p.round(1, 1, 32, 6, 2, { fill: 0xd8d2c8 })),
    qr: bake('qr', 22, 30, (p) => {
      p.rect(2, 2, 18, 22, { fill: WHITE });
      for (const [x, y] of [[5, 5], [12, 5], [5, 13], [12, 13]]) p.rect(x, y, 5, 5, { fill: INK, shade: false, stroke: null });
      p.rect(7, 24, 8, 5, { fill: GREY });
    }),
    hscale: bake('hscale', 46, 16, (p) => {
      p.round(2, 3, 42, 11, 4, { fill: WHITE });
      p.circle(23, 8, 3, { fill: RED, stroke: null });
    }),
    blister: bake('blister', 26, 14, (p) => {
      p.rect(1, 1, 24, 12, { fill: 0xe7eef2 });
      for (let i = 0; i < 4; i++) p.circle(5 + i * 5.5, 7, 2, { fill: WHITE, shade: false });
    }),
    rag: bake('rag', 18, 12, (p) => p.round(1, 1, 16, 10, 3, { fill: 0x7fb6d9 })),
    zip: bake('zip', 12, 14, (p) => {
      p.rect(1, 2, 10, 11, { fill: 0xf4f8fb, alpha: 0.9 });
      p.line([[1, 4], [11, 4]], { stroke: RED, w: 1.2 });
    }),
    clip: bake('clip', 24, 30, (p) => {
      p.rect(2, 3, 20, 25, { fill: 0xc98f3f });
      p.rect(5, 7, 14, 18, { fill: WHITE, shade: false });
      p.rect(8, 1, 8, 4, { fill: GREY });
    }),
    maskpack: bake('maskpack', 26, 16, (p) => {
      p.rect(1, 1, 24, 14, { fill: 0x9ed4f0 });
      p.rect(6, 5, 14, 6, { fill: WHITE, shade: false });
    }),
    mask: bake('mask', 64, 32, (p) => {
      p.round(14, 8, 36, 18, 7, { fill: 0x9ed4f0 });
      p.line([[14, 12], [2, 8]], { stroke: WHITE, w: 1.4 });
      p.line([[50, 12], [62, 8]], { stroke: WHITE, w: 1.4 });
    }),
    altar: bake('altar', 44, 40, (p) => {
      p.rect(2, 8, 40, 30, { fill: RED });
      p.rect(8, 14, 28, 18, { fill: GOLD, shade: false });
      p.rect(0, 4, 44, 6, { fill: 0xb8322a });
    }),
    incense: bake('incense', 6, 30, (p) => {
      p.line([[3, 4], [3, 30]], { stroke: 0xb8322a, w: 1.6 });
      p.circle(3, 3, 2, { fill: 0xf08a4b, stroke: null });
    }),
    glass: bake('glass', 14, 18, (p) => p.poly([[1, 1], [13, 1], [11, 17], [3, 17]], { fill: 0xdff0f8, alpha: 0.85 })),
    tissue: bake('tissue', 16, 12, (p) => p.round(1, 2, 14, 9, 3, { fill: WHITE })),
    coins: bake('coins', 20, 10, (p) => {
      for (let i = 0; i < 3; i++) p.ellipse(6 + i * 4, 6 - i, 5, 3, { fill: GOLD });
    }),
    pbag: bake('pbag', 18, 20, (p) => p.rect(2, 2, 14, 17, { fill: 0xf3e3c3 })),
    green: GREEN,
  };
}

export type PharmacyProps = ReturnType<typeof pharmacyProps>;
