import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';
import { kitProps } from '../../script/kitProps';

const INK = 0x3c3a38;
const GREY = 0xd8d2c8;
const STEEL = 0x9aa3ad;
const WHITE = 0xfffdf6;
const RED = 0xd9544d;
const BLUE = 0x3f7fb5;
const GOLD = 0xe0b354;

/** The stationery shop's own props and the kit it uses, baked on first use. */
export function stationeryProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'vpp');
  return {
    ...kitProps(art),
    copier: own('copier', 82, 44, (p) => {
      p.rect(2, 8, 78, 34, { fill: GREY });
      p.rect(8, 4, 66, 6, { fill: 0x6b8f71 });
      p.rect(60, 16, 14, 6, { fill: INK });
      p.rect(6, 24, 30, 4, { fill: WHITE, shade: false });
    }),
    lid: own('lid', 66, 9, (p) => p.rect(1, 1, 64, 7, { fill: 0xb8b2a8 })),
    laminator: own('laminator', 52, 28, (p) => {
      p.round(2, 6, 48, 20, 4, { fill: 0xe6e0d4 });
      p.rect(8, 12, 36, 3, { fill: INK, stroke: null });
      p.circle(44, 20, 2, { fill: 0x5fe07a, stroke: null });
    }),
    sheet: own('sheet', 20, 26, (p) => {
      p.rect(1, 1, 18, 24, { fill: WHITE });
      for (const y of [6, 10, 14, 18]) p.line([[4, y], [16, y]], { stroke: STEEL, w: 0.8 });
    }),
    idcard: own('idcard', 26, 18, (p) => {
      p.rect(1, 1, 24, 16, { fill: 0xbfe3f5 });
      p.rect(3, 4, 8, 10, { fill: WHITE, shade: false });
    }),
    certificate: own('certificate', 30, 24, (p) => {
      p.rect(1, 1, 28, 22, { fill: 0xfff3c8, stroke: RED });
      p.circle(22, 16, 3, { fill: RED, stroke: null });
    }),
    sharpener: own('sharpener', 28, 30, (p) => {
      p.rect(4, 8, 20, 20, { fill: RED });
      p.line([[24, 14], [27, 20]], { stroke: STEEL, w: 2 });
    }),
    pencil: own('pencil', 28, 6, (p) => {
      p.rect(1, 1, 22, 4, { fill: GOLD });
      p.poly([[23, 1], [27, 3], [23, 5]], { fill: 0xf6d8b0 });
    }),
    ream: own('ream', 34, 18, (p) => {
      p.rect(1, 2, 32, 14, { fill: WHITE });
      p.rect(1, 6, 32, 5, { fill: BLUE, shade: false });
    }),
    a4box: own('a4box', 46, 34, (p) => {
      p.rect(2, 4, 42, 28, { fill: 0xc98f3f });
      p.rect(12, 12, 22, 10, { fill: WHITE, shade: false });
    }),
    toner: own('toner', 34, 16, (p) => p.round(1, 2, 32, 12, 4, { fill: INK })),
    tapeGun: own('tapeGun', 26, 26, (p) => {
      p.circle(12, 10, 8, { fill: 0xd8b86a });
      p.rect(10, 16, 5, 9, { fill: RED });
    }),
    cutter: own('cutter', 50, 28, (p) => {
      p.rect(2, 18, 46, 8, { fill: 0x6b8f71 });
      p.line([[4, 18], [44, 4]], { stroke: STEEL, w: 2.4 });
    }),
    blade: own('blade', 48, 6, (p) => p.line([[2, 3], [46, 3]], { stroke: STEEL, w: 2.4 })),
    marker: own('marker', 26, 6, (p) => {
      p.rect(1, 1, 20, 4, { fill: INK });
      p.rect(21, 2, 4, 2, { fill: RED, stroke: null });
    }),
    priceBoard: own('priceBoard', 48, 34, (p) => {
      p.rect(2, 2, 44, 30, { fill: WHITE });
      for (const y of [9, 16, 23]) p.line([[6, y], [40, y]], { stroke: BLUE, w: 1.2 });
    }),
    crane: own('crane', 30, 18, (p) => p.poly([[2, 14], [12, 8], [15, 2], [18, 8], [28, 12], [16, 16]], { fill: 0xe7a0b8 })),
    cover: own('cover', 28, 34, (p) => p.rect(2, 2, 24, 30, { fill: 0xdff0f8, alpha: 0.7 })),
    calc: own('calc', 24, 32, (p) => {
      p.round(1, 1, 22, 30, 3, { fill: 0x2f3b4c });
      p.rect(4, 4, 16, 7, { fill: 0xc9e6b8, shade: false });
    }),
    compass: own('compass', 20, 26, (p) => p.line([[4, 25], [10, 2], [16, 25]], { stroke: STEEL, w: 1.6 })),
    stapler: own('stapler', 32, 18, (p) => {
      p.rect(2, 12, 28, 5, { fill: INK });
      p.poly([[2, 11], [30, 5], [30, 10], [2, 13]], { fill: RED });
    }),
    envelope: own('envelope', 26, 18, (p) => {
      p.rect(1, 1, 24, 16, { fill: RED });
      p.line([[1, 1], [13, 10], [25, 1]], { stroke: GOLD, w: 1 });
    }),
    roll: own('roll', 44, 14, (p) => p.rect(2, 2, 40, 10, { fill: 0xe7a0b8 })),
    glue: own('glue', 18, 28, (p) => {
      p.rect(3, 8, 12, 19, { fill: WHITE });
      p.rect(6, 2, 6, 6, { fill: RED });
    }),
    correction: own('correction', 26, 12, (p) => p.round(1, 2, 24, 8, 3, { fill: BLUE })),
    plasticBag: own('plasticBag', 30, 32, (p) => p.rect(2, 2, 26, 28, { fill: 0xf4f8fb, alpha: 0.8 })),
    scrap: own('scrap', 26, 20, (p) => p.poly([[2, 4], [22, 2], [24, 16], [6, 18]], { fill: WHITE })),
  };
}

export type StationeryProps = ReturnType<typeof stationeryProps>;
