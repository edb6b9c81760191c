import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';
import { kitProps } from '../../script/kitProps';

const ORANGE = 0xf08a4b;
const PINK = 0xe7a0b8;
const RED = 0xd9544d;
const GOLD = 0xe0b354;
const GLASS = 0xdff0f8;
const WHITE = 0xfffdf6;
const BROWN = 0xc98f3f;

/** The sweet shop's own props and the kit it uses, baked on first use. */
export function candyProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'candy');
  return {
    ...kitProps(art),
    showcase: own('showcase', 70, 52, (p) => {
      p.rect(2, 4, 66, 46, { fill: GLASS, alpha: 0.7 });
      for (let i = 0; i < 4; i++) p.round(8 + 15 * i, 30, 12, 12, 3, { fill: [ORANGE, PINK, GOLD, 0x7fb6d9][i] });
      for (let i = 0; i < 3; i++) p.round(14 + 16 * i, 14, 12, 10, 3, { fill: [PINK, GOLD, ORANGE][i] });
    }),
    bigBag: own('bigBag', 36, 46, (p) => {
      p.round(3, 6, 30, 38, 6, { fill: 0xf4f8fb, alpha: 0.85 });
      for (let i = 0; i < 6; i++) p.circle(9 + (i % 3) * 9, 28 + Math.floor(i / 3) * 8, 3, { fill: [ORANGE, PINK, GOLD][i % 3], stroke: null });
    }),
    dishScale: own('dishScale', 44, 36, (p) => {
      p.rect(8, 16, 28, 18, { fill: WHITE });
      p.ellipse(22, 12, 18, 5, { fill: 0xc0c8d0 });
      p.circle(22, 25, 5, { fill: 0xf6f1e4 });
    }),
    giftBox: own('giftBox', 38, 30, (p) => {
      p.rect(2, 6, 34, 22, { fill: RED });
      p.rect(17, 6, 4, 22, { fill: GOLD, stroke: null });
      p.ellipse(19, 5, 7, 4, { fill: GOLD });
    }),
    boxPlain: own('boxPlain', 38, 30, (p) => p.rect(2, 6, 34, 22, { fill: 0xe8d6b4 })),
    paper: own('paper', 44, 18, (p) => p.rect(1, 3, 42, 12, { fill: PINK })),
    ribbon: own('ribbon', 28, 16, (p) => p.line([[2, 8], [10, 2], [14, 8], [18, 14], [26, 8]], { stroke: RED, w: 2.4 }, true)),
    tin: own('tin', 36, 26, (p) => {
      p.round(2, 4, 32, 20, 4, { fill: 0x3f7fb5 });
      p.ellipse(18, 14, 8, 5, { fill: GOLD });
    }),
    basket: own('basket', 44, 46, (p) => {
      p.poly([[4, 20], [40, 20], [36, 44], [8, 44]], { fill: BROWN });
      p.line([[6, 20], [22, 2], [38, 20]], { stroke: BROWN, w: 2 }, true);
      for (let i = 0; i < 3; i++) p.rect(10 + 9 * i, 12, 8, 10, { fill: [RED, GOLD, PINK][i] });
    }),
    bow: own('bow', 20, 16, (p) => {
      p.poly([[10, 8], [2, 2], [2, 14]], { fill: RED });
      p.poly([[10, 8], [18, 2], [18, 14]], { fill: RED });
    }),
    priceGun: own('priceGun', 28, 26, (p) => {
      p.rect(2, 4, 22, 10, { fill: ORANGE });
      p.rect(14, 14, 6, 11, { fill: 0x3c3a38 });
    }),
    brittle: own('brittle', 44, 18, (p) => {
      p.rect(2, 4, 40, 12, { fill: 0xd9a05b });
      for (let i = 0; i < 6; i++) p.circle(7 + 6 * i, 10, 1.6, { fill: 0xf6e3c0, stroke: null });
    }),
    piece: own('piece', 16, 12, (p) => p.rect(2, 2, 12, 8, { fill: 0xd9a05b })),
    sealer: own('sealer', 48, 26, (p) => {
      p.rect(2, 14, 44, 10, { fill: 0x9aa3ad });
      p.poly([[4, 14], [44, 6], [44, 10], [4, 16]], { fill: 0x6f6a64 });
    }),
    plum: own('plum', 24, 28, (p) => {
      p.rect(3, 4, 18, 22, { fill: 0xf4f8fb, alpha: 0.85 });
      for (let i = 0; i < 4; i++) p.circle(8 + (i % 2) * 8, 12 + Math.floor(i / 2) * 8, 3, { fill: 0x8a2a3a, stroke: null });
    }),
    gummy: own('gummy', 24, 28, (p) => {
      p.rect(3, 4, 18, 22, { fill: 0xf4f8fb, alpha: 0.85 });
      for (let i = 0; i < 4; i++) p.circle(8 + (i % 2) * 8, 12 + Math.floor(i / 2) * 8, 3, { fill: [RED, GOLD, 0x4caf64, ORANGE][i], stroke: null });
    }),
    sample: own('sample', 32, 12, (p) => {
      p.ellipse(16, 8, 14, 4, { fill: WHITE });
      for (let i = 0; i < 3; i++) p.rect(8 + 6 * i, 4, 4, 3, { fill: 0xf6ead2, stroke: null });
    }),
    carton: own('carton', 42, 34, (p) => {
      p.rect(2, 4, 38, 28, { fill: BROWN });
      p.line([[2, 14], [40, 14]], { stroke: 0xe8d6b4, w: 2 });
    }),
    cover: own('cover', 40, 32, (p) => p.poly([[6, 2], [34, 2], [39, 30], [1, 30]], { fill: 0xe8e0f0 })),
    candy: own('candy', 12, 12, (p) => p.circle(6, 6, 4, { fill: ORANGE })),
  };
}

export type CandyProps = ReturnType<typeof candyProps>;
