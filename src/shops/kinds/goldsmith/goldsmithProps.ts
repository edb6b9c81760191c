import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x3c3a38;
const GOLD = 0xf2b635;
const STEEL = 0x9aa3ad;
const RED = 0xd9544d;
const WHITE = 0xfffdf6;
const TABBY = 0xe0a860;

/** The goldsmith's own props, baked on first use. */
export function goldsmithProps(art: ArtBaker) {
  const bake = shopPropBaker(art, 'step', 'g');
  return {
    loupe: bake('loupe', 20, 16, (p) => {
      p.circle(8, 8, 6, { fill: 0xdff0f8, alpha: 0.7, stroke: INK, w: 2 });
      p.line([[13, 11], [19, 15]], { stroke: INK, w: 2.4 });
    }),
    cloth: bake('cloth', 18, 12, (p) => p.round(1, 1, 16, 10, 3, { fill: 0xf3e3c3 })),
    engraver: bake('engraver', 24, 6, (p) => {
      p.rect(1, 1, 14, 4, { fill: 0x3f7fb5 });
      p.line([[15, 3], [23, 3]], { stroke: STEEL, w: 1.2 });
    }),
    safe: bake('safe', 56, 92, (p) => {
      p.rect(2, 2, 52, 88, { fill: 0x5a5550 });
      p.rect(8, 8, 40, 76, { fill: 0x6f6a64, shade: false });
      p.circle(28, 40, 7, { fill: STEEL });
    }),
    safeOpen: bake('safe-open', 80, 92, (p) => {
      p.rect(2, 2, 52, 88, { fill: 0x3c3a38 });
      for (const y of [30, 58]) p.rect(6, y, 44, 3, { fill: 0x5a5550, stroke: null });
      p.rect(12, 22, 24, 8, { fill: GOLD });
      p.poly([[54, 2], [78, 10], [78, 84], [54, 90]], { fill: 0x6f6a64 });
    }),
    moneyCounter: bake('moneycounter', 40, 26, (p) => {
      p.round(2, 6, 36, 18, 4, { fill: 0xd8d2c8 });
      p.rect(8, 2, 24, 6, { fill: INK });
      p.rect(26, 12, 8, 5, { fill: 0x5fe07a, shade: false });
    }),
    board: bake('board', 96, 44, (p) => {
      p.rect(1, 1, 94, 42, { fill: 0x2a1d1a });
      for (const y of [6, 19, 32]) p.rect(6, y, 26, 7, { fill: 0x6a4a3a, stroke: null, shade: false });
    }),
    necklace: bake('necklace', 28, 24, (p) => {
      p.line([[3, 3], [8, 16], [14, 21], [20, 16], [25, 3]], { stroke: GOLD, w: 1.8 }, true);
      p.circle(14, 21, 2.6, { fill: RED, stroke: null });
    }),
    bangle: bake('bangle', 22, 22, (p) => p.circle(11, 11, 8, { stroke: GOLD, w: 3 })),
    bar: bake('bar', 24, 14, (p) => {
      p.rect(2, 2, 20, 10, { fill: GOLD });
      p.rect(6, 5, 12, 4, { fill: 0xf8d770, stroke: null, shade: false });
    }),
    env: bake('env', 26, 16, (p) => {
      p.rect(1, 1, 24, 14, { fill: RED });
      p.rect(9, 5, 8, 6, { fill: GOLD, stroke: null, shade: false });
    }),
    calc: bake('calc', 16, 22, (p) => {
      p.round(1, 1, 14, 20, 2, { fill: INK });
      p.rect(3, 3, 10, 5, { fill: 0xc9e6b8, shade: false });
    }),
    ringBox: bake('ringbox', 26, 22, (p) => {
      p.round(2, 10, 22, 11, 3, { fill: RED });
      p.round(2, 1, 22, 9, 3, { fill: 0xb8322a });
      p.circle(9, 12, 3, { stroke: GOLD, w: 1.6 });
      p.circle(17, 12, 3, { stroke: GOLD, w: 1.6 });
    }),
    sizer: bake('sizer', 30, 8, (p) => {
      p.line([[2, 4], [28, 4]], { stroke: STEEL, w: 1.4 });
      for (let i = 0; i < 5; i++) p.circle(5 + 5 * i, 4, 2, { stroke: STEEL, w: 1 });
    }),
    torch: bake('torch', 26, 10, (p) => {
      p.rect(1, 2, 16, 6, { fill: 0x3f7fb5 });
      p.poly([[17, 3], [25, 5], [17, 7]], { fill: 0x7fd0ff, stroke: null });
    }),
    stone: bake('stone', 22, 10, (p) => {
      p.rect(1, 1, 20, 8, { fill: 0x2a2a2a });
      p.line([[5, 5], [16, 5]], { stroke: GOLD, w: 1.2 });
    }),
    bundle: bake('bundle', 22, 16, (p) => {
      p.rect(1, 2, 20, 12, { fill: 0x8fc98f });
      p.rect(8, 2, 5, 12, { fill: WHITE, stroke: null, shade: false });
    }),
    teapot: bake('teapot', 22, 18, (p) => {
      p.ellipse(10, 11, 8, 6, { fill: 0x7a4a32 });
      p.line([[17, 10], [21, 6]], { stroke: 0x7a4a32, w: 2 });
      p.rect(8, 3, 4, 3, { fill: 0x7a4a32 });
    }),
    teacup: bake('teacup', 10, 8, (p) => p.rect(1, 1, 8, 6, { fill: 0xf6ead2 })),
    hammer: bake('hammer', 22, 12, (p) => {
      p.rect(1, 4, 14, 3, { fill: 0xc98f3f });
      p.rect(14, 1, 6, 10, { fill: STEEL });
    }),
    earring: bake('earring', 8, 10, (p) => {
      p.circle(4, 3, 2, { stroke: GOLD, w: 1.2 });
      p.circle(4, 7, 2.4, { fill: GOLD, stroke: null });
    }),
    cat: bake('cat', 30, 34, (p) => {
      p.ellipse(15, 26, 13, 7, { fill: TABBY });
      p.circle(22, 16, 6, { fill: TABBY });
      p.poly([[17, 12], [18, 6], [21, 10]], { fill: TABBY });
      p.poly([[23, 10], [26, 6], [27, 12]], { fill: TABBY });
      p.line([[4, 26], [1, 18]], { stroke: TABBY, w: 3 }, true);
    }),
    paw: bake('paw', 10, 14, (p) => p.round(2, 1, 6, 12, 3, { fill: TABBY })),
    spray: bake('spray', 12, 22, (p) => {
      p.rect(2, 8, 8, 13, { fill: 0x7fb6d9 });
      p.rect(3, 2, 6, 6, { fill: WHITE });
    }),
    cleaner: bake('cleaner', 36, 22, (p) => {
      p.rect(2, 6, 32, 14, { fill: STEEL });
      p.rect(5, 8, 26, 5, { fill: 0xbfe3f5, shade: false });
      p.circle(30, 16, 1.6, { fill: 0x5fe07a, stroke: null });
    }),
    fan: bake('fan', 26, 20, (p) => p.poly([[13, 19], [1, 3], [25, 3]], { fill: 0xf3d27a })),
    altar: bake('altar', 44, 40, (p) => {
      p.rect(2, 8, 40, 30, { fill: RED });
      p.rect(8, 14, 28, 18, { fill: 0xe0b354, shade: false });
      p.rect(0, 4, 44, 6, { fill: 0xb8322a });
    }),
    incense: bake('incense', 6, 30, (p) => {
      p.line([[3, 4], [3, 30]], { stroke: 0xb8322a, w: 1.6 });
      p.circle(3, 3, 2, { fill: 0xf08a4b, stroke: null });
    }),
    receipt: bake('receipt', 20, 26, (p) => {
      p.rect(1, 1, 18, 24, { fill: WHITE });
      for (const y of [6, 11, 16]) p.line([[4, y], [16, y]], { stroke: STEEL, w: 1 });
    }),
  };
}

export type GoldsmithProps = ReturnType<typeof goldsmithProps>;
