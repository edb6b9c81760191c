import type { ArtBaker, RoughPainter } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x2f3b4c;
const STEEL = 0x9aa3ad;
const WHITE = 0xfffdf6;
const SCREEN = 0x9ed4f0;

/** A phone face-on, 26 × 44, with whatever its screen shows. */
function phoneFace(p: RoughPainter, screen: number): void {
  p.round(2, 2, 22, 40, 4, { fill: INK });
  p.rect(4, 6, 18, 30, { fill: screen, shade: false });
}

/** The phone shop's own props, baked on first use. */
export function phoneProps(art: ArtBaker) {
  const bake = shopPropBaker(art, 'step', 'p');
  return {
    crack: bake('crack', 26, 44, (p) => {
      phoneFace(p, SCREEN);
      p.line([[6, 10], [13, 20], [9, 28], [18, 34]], { stroke: WHITE, w: 1.2 });
      p.line([[13, 20], [20, 16]], { stroke: WHITE, w: 1.2 });
    }),
    dark: bake('dark', 26, 44, (p) => phoneFace(p, 0x1c2430)),
    flat: bake('flat', 44, 12, (p) => p.round(2, 3, 40, 7, 3, { fill: INK })),
    flatOpen: bake('flat-open', 44, 16, (p) => {
      p.round(2, 8, 40, 7, 3, { fill: INK });
      p.poly([[4, 8], [40, 2], [42, 5], [6, 10]], { fill: SCREEN });
      p.rect(10, 10, 8, 3, { fill: 0x4caf64, stroke: null, shade: false });
    }),
    film: bake('film', 22, 38, (p) => p.round(1, 1, 20, 36, 4, { fill: 0xe6f4fb, alpha: 0.7 })),
    card: bake('card', 18, 12, (p) => p.rect(1, 1, 16, 10, { fill: 0x4caf64 })),
    cable: bake('cable', 30, 22, (p) => {
      p.line([[3, 18], [8, 4], [16, 16], [24, 4], [27, 18]], { stroke: WHITE, w: 1.8 }, true);
      p.rect(24, 16, 5, 5, { fill: STEEL });
    }),
    charger: bake('charger', 14, 16, (p) => {
      p.round(2, 5, 10, 10, 2, { fill: WHITE });
      for (const x of [5, 9]) p.line([[x, 1], [x, 5]], { stroke: STEEL, w: 1.2 });
    }),
    buds: bake('buds', 16, 12, (p) => p.round(1, 2, 14, 9, 4, { fill: WHITE })),
    bud: bake('bud', 10, 12, (p) => {
      p.circle(4, 4, 3.4, { fill: WHITE });
      p.rect(3, 6, 2, 5, { fill: WHITE });
    }),
    scratch: bake('scratch', 22, 14, (p) => {
      p.rect(1, 1, 20, 12, { fill: 0xd9544d });
      p.rect(4, 6, 14, 4, { fill: 0xc0c0c0, shade: false });
    }),
    pin: bake('pin', 16, 6, (p) => {
      p.circle(3, 3, 2, { stroke: STEEL, w: 1.2 });
      p.line([[5, 3], [15, 3]], { stroke: STEEL, w: 1 });
    }),
    sim: bake('sim', 10, 8, (p) => {
      p.poly([[1, 1], [7, 1], [9, 3], [9, 7], [1, 7]], { fill: WHITE });
      p.rect(3, 3, 4, 3, { fill: 0xe0b354, stroke: null, shade: false });
    }),
    heatGun: bake('heatgun', 30, 20, (p) => {
      p.rect(8, 2, 20, 8, { fill: 0xd9544d });
      p.rect(8, 10, 6, 9, { fill: INK });
      p.rect(1, 4, 7, 4, { fill: STEEL });
    }),
    suction: bake('suction', 14, 14, (p) => {
      p.ellipse(7, 11, 6, 2.6, { fill: 0x7fb6d9, alpha: 0.8 });
      p.rect(6, 2, 2, 8, { fill: STEEL });
    }),
    iron: bake('iron', 28, 8, (p) => {
      p.rect(1, 2, 14, 4, { fill: 0x3f7fb5 });
      p.line([[15, 4], [27, 4]], { stroke: STEEL, w: 1.4 });
    }),
    laptop: bake('laptop', 46, 32, (p) => {
      p.rect(6, 2, 34, 22, { fill: INK });
      p.rect(9, 5, 28, 16, { fill: SCREEN, shade: false });
      p.poly([[1, 30], [6, 24], [40, 24], [45, 30]], { fill: STEEL });
    }),
    tripod: bake('tripod', 26, 52, (p) => {
      p.line([[13, 18], [4, 50]], { stroke: INK, w: 1.6 });
      p.line([[13, 18], [22, 50]], { stroke: INK, w: 1.6 });
      p.line([[13, 18], [13, 50]], { stroke: INK, w: 1.6 });
      p.round(6, 1, 14, 18, 2, { fill: INK });
    }),
    case: bake('case', 22, 38, (p) => {
      p.round(1, 1, 20, 36, 5, { fill: 0xe7a0b8 });
      p.circle(6, 7, 2.4, { fill: INK, stroke: null });
    }),
    sticker: bake('sticker', 8, 6, (p) => p.rect(1, 1, 6, 4, { fill: 0xc0c8d8 })),
    bread: bake('bread', 30, 12, (p) => {
      p.ellipse(15, 6, 14, 5, { fill: 0xe0a458 });
      p.line([[6, 5], [24, 5]], { stroke: 0x4caf64, w: 1.4 });
    }),
    zip: bake('zip', 26, 40, (p) => {
      p.rect(2, 4, 22, 34, { fill: 0xe6f4fb, alpha: 0.75 });
      p.rect(2, 2, 22, 4, { fill: 0x3f7fb5 });
    }),
    id: bake('id', 20, 13, (p) => {
      p.rect(1, 1, 18, 11, { fill: 0xbfe3f5 });
      p.rect(3, 3, 6, 7, { fill: WHITE, shade: false });
    }),
    tester: bake('tester', 18, 10, (p) => {
      p.rect(1, 1, 16, 8, { fill: INK });
      p.rect(3, 2, 9, 5, { fill: 0x5fe07a, shade: false });
    }),
    rag: bake('rag', 18, 12, (p) => p.round(1, 1, 16, 10, 3, { fill: 0xf3c64b })),
    parcel: bake('parcel', 34, 26, (p) => {
      p.rect(1, 2, 32, 22, { fill: 0xc98f3f });
      p.line([[1, 10], [33, 10]], { stroke: 0xe8d6b4, w: 2 });
    }),
  };
}

export type PhoneProps = ReturnType<typeof phoneProps>;
