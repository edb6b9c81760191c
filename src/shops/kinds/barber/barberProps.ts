import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x3c3a38;
const STEEL = 0xc7ccd2;
const WHITE = 0xfffdf6;
const WOOD = 0x8a5a3a;
const RED = 0xd9544d;
const BLUE = 0x7fb6d9;

/** The barber's own props, baked on first use. */
export function barberProps(art: ArtBaker) {
  const bake = shopPropBaker(art, 'step', 'b');
  return {
    comb: bake('comb', 22, 8, (p) => {
      p.rect(1, 1, 20, 3, { fill: INK });
      for (let x = 2; x < 21; x += 2.5) p.line([[x, 4], [x, 7]], { stroke: INK, w: 0.8 });
    }),
    razor: bake('razor', 26, 8, (p) => {
      p.rect(1, 2, 12, 4, { fill: WOOD });
      p.poly([[13, 2], [25, 1], [25, 6], [13, 6]], { fill: STEEL });
    }),
    spray: bake('spray', 14, 22, (p) => {
      p.round(2, 8, 10, 13, 2, { fill: BLUE });
      p.rect(4, 2, 7, 6, { fill: INK });
    }),
    brush: bake('brush', 18, 12, (p) => {
      p.rect(1, 4, 8, 4, { fill: WOOD });
      p.ellipse(13, 6, 5, 5, { fill: WHITE });
    }),
    dryer: bake('dryer', 30, 24, (p) => {
      p.round(2, 2, 22, 12, 5, { fill: INK });
      p.rect(8, 12, 6, 11, { fill: INK });
    }),
    strop: bake('strop', 10, 60, (p) => {
      p.rect(2, 2, 6, 4, { fill: STEEL });
      p.rect(3, 6, 4, 52, { fill: 0x7a4b2a });
    }),
    jar: bake('jar', 18, 26, (p) => {
      p.rect(2, 4, 14, 21, { fill: 0x7fd0c6, alpha: 0.85 });
      p.line([[7, 0], [9, 14]], { stroke: INK, w: 1.2 });
      p.line([[12, 1], [10, 14]], { stroke: INK, w: 1.2 });
    }),
    wax: bake('wax', 14, 10, (p) => p.round(1, 2, 12, 7, 3, { fill: 0x3f7fb5 })),
    hmirror: bake('hmirror', 16, 30, (p) => {
      p.ellipse(8, 9, 7, 8, { fill: 0xdff0f8 });
      p.rect(6, 17, 4, 12, { fill: INK });
    }),
    earpick: bake('earpick', 18, 4, (p) => p.line([[1, 2], [17, 2]], { stroke: 0xd8c7a0, w: 1.4 })),
    lamp: bake('lamp', 24, 14, (p) => {
      p.rect(1, 4, 22, 4, { fill: INK });
      p.circle(12, 6, 4, { fill: 0xfff3b0 });
    }),
    tweezers: bake('tweezers', 16, 6, (p) => p.line([[1, 3], [15, 1], [1, 3], [15, 5]], { stroke: STEEL, w: 1.2 })),
    towel: bake('towel', 22, 14, (p) => p.round(1, 1, 20, 12, 3, { fill: WHITE })),
    faceTowel: bake('facetowel', 84, 56, (p) => p.round(6, 6, 72, 44, 16, { fill: WHITE })),
    lather: bake('lather', 56, 26, (p) => {
      for (const [x, y, r] of [[12, 14, 9], [26, 10, 11], [40, 14, 9], [28, 18, 8]]) p.circle(x, y, r, { fill: WHITE, stroke: null });
    }),
    shampoo: bake('shampoo', 80, 30, (p) => {
      for (const [x, y, r] of [[14, 18, 11], [30, 12, 13], [48, 12, 13], [64, 18, 11], [40, 20, 10]]) p.circle(x, y, r, { fill: WHITE, stroke: null });
    }),
    paper: bake('paper', 34, 26, (p) => {
      p.rect(1, 1, 32, 24, { fill: 0xf2ede0 });
      for (const y of [6, 11, 16, 21]) p.line([[4, y], [30, y]], { stroke: 0x9aa3ad, w: 1 });
    }),
    radio: bake('radio', 34, 24, (p) => {
      p.round(1, 5, 32, 18, 3, { fill: RED });
      p.circle(11, 14, 5, { fill: INK });
      p.line([[22, 5], [30, 0]], { stroke: INK, w: 1.2 });
    }),
    teacup: bake('teacup', 10, 8, (p) => p.poly([[1, 1], [9, 1], [8, 7], [2, 7]], { fill: WHITE })),
    dustpan: bake('dustpan', 22, 16, (p) => {
      p.poly([[1, 14], [4, 4], [18, 4], [21, 14]], { fill: 0x4caf64 });
      p.rect(9, 0, 4, 5, { fill: 0x4caf64 });
    }),
    stone: bake('stone', 24, 8, (p) => p.rect(1, 1, 22, 6, { fill: 0x9aa3ad })),
    puff: bake('puff', 14, 12, (p) => p.ellipse(7, 6, 6, 5, { fill: 0xf6e6e0 })),
    fan: bake('fan', 26, 20, (p) => p.poly([[13, 19], [1, 2], [25, 2]], { fill: 0xf3c64b })),
    oil: bake('oil', 14, 16, (p) => {
      p.round(1, 6, 10, 9, 2, { fill: 0xe0b354 });
      p.line([[10, 8], [13, 1]], { stroke: INK, w: 1.2 });
    }),
  };
}

export type BarberProps = ReturnType<typeof barberProps>;
