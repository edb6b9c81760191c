import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x5a4632;
const WHITE = 0xfffdf6;
const GREY = 0x9aa3ad;
const RED = 0xd9544d;
const GREEN = 0x4caf64;
const GOLD = 0xe0b354;

/** The pharmacy's own props, baked on first use. */
export function pharmacyProps(art: ArtBaker) {
  const bake = shopPropBaker(art, 'step', 'ph');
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
    gun: bake('gun', 28, 22, (p) => {
      p.round(2, 2, 24, 10, 3, { fill: 0xf08a4b });
      p.rect(16, 10, 6, 10, { fill: 0x3c3a38 });
    }),
    tag: bake('tag', 10, 6, (p) => p.rect(1, 1, 8, 4, { fill: WHITE })),
    bpm: bake('bpm', 36, 24, (p) => {
      p.round(1, 2, 34, 20, 3, { fill: WHITE });
      p.rect(5, 5, 17, 10, { fill: 0xc9e6b8, shade: false });
      p.circle(28, 12, 3, { fill: 0x3f7fb5, stroke: null });
    }),
    cuff: bake('cuff', 18, 14, (p) => p.round(1, 2, 16, 10, 3, { fill: 0x3f5f86 })),
    oil: bake('oil', 10, 18, (p) => {
      p.round(1, 5, 8, 12, 2, { fill: GREEN });
      p.rect(3, 1, 4, 4, { fill: RED });
    }),
    bandaid: bake('bandaid', 16, 8, (p) => p.round(1, 1, 14, 6, 3, { fill: 0xe8b88a })),
    thermo: bake('thermo', 24, 8, (p) => {
      p.round(1, 1, 22, 6, 3, { fill: WHITE });
      p.rect(4, 2, 7, 4, { fill: 0x9ed4f0, shade: false, stroke: null });
    }),
    carton: bake('carton', 52, 36, (p) => {
      p.rect(2, 4, 48, 30, { fill: 0xc98f3f });
      p.rect(20, 4, 12, 30, { fill: 0xe0c28a, shade: false, stroke: null });
    }),
    sachet: bake('sachet', 14, 18, (p) => p.rect(1, 1, 12, 16, { fill: 0xf3c64b })),
    cup: bake('cup', 16, 14, (p) => p.poly([[1, 1], [15, 1], [13, 13], [3, 13]], { fill: WHITE })),
    duster: bake('duster', 16, 40, (p) => {
      p.line([[8, 18], [8, 40]], { stroke: 0x8a5a3a, w: 2 });
      p.ellipse(8, 10, 7, 10, { fill: 0xc98f3f });
    }),
    eyedrop: bake('eyedrop', 8, 16, (p) => {
      p.round(1, 6, 6, 9, 2, { fill: 0x9ed4f0 });
      p.rect(2, 1, 4, 5, { fill: WHITE });
    }),
    stapler: bake('stapler', 24, 10, (p) => {
      p.round(1, 2, 22, 4, 2, { fill: 0x3c3a38 });
      p.rect(2, 6, 20, 3, { fill: GREY });
    }),
    green: GREEN,
  };
}

export type PharmacyProps = ReturnType<typeof pharmacyProps>;
