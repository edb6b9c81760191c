import type { ArtBaker, DrawFn } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';
import { kitProps } from '../../script/kitProps';

const WOOD = 0xc98f3f;
const STEEL = 0x9aa3ad;
const WHITE = 0xfffdf6;
const PINK = 0xe7a0b8;
const BLUE = 0x3f7fb5;
const RED = 0xd9544d;

/** The tailor's own props and the kit it uses, baked on first use. */
export function tailorProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'tailor');
  const aoDai = (colour: number) => (p: Parameters<DrawFn>[0]) => {
    p.poly([[16, 4], [32, 4], [36, 30], [44, 82], [4, 82], [12, 30]], { fill: colour });
    p.line([[24, 4], [24, 30]], { stroke: 0xf3c64b, w: 1.2 });
  };
  return {
    ...kitProps(art),
    table: own('table', 110, 60, (p) => {
      p.rect(2, 4, 106, 10, { fill: WOOD });
      for (const x of [8, 96]) p.rect(x, 14, 6, 44, { fill: WOOD });
    }),
    sheet: own('sheet', 90, 16, (p) => p.rect(2, 4, 86, 8, { fill: 0x7fb6d9 })),
    iron: own('iron', 30, 20, (p) => {
      p.poly([[2, 18], [28, 18], [24, 6], [10, 6]], { fill: WHITE });
      p.line([[12, 6], [14, 2], [24, 2], [24, 6]], { stroke: BLUE, w: 2 });
    }),
    aoDai: own('aoDai', 48, 84, aoDai(PINK)),
    aoDai2: own('aoDai2', 48, 84, aoDai(0x7fb6d9)),
    shirt: own('shirt', 36, 40, (p) => {
      p.poly([[10, 2], [26, 2], [34, 12], [28, 16], [28, 38], [8, 38], [8, 16], [2, 12]], { fill: WHITE });
      p.line([[18, 4], [18, 38]], { stroke: STEEL, w: 1 });
    }),
    folded: own('folded', 30, 18, (p) => p.rect(2, 4, 26, 12, { fill: 0xa8d5c2 })),
    pants: own('pants', 30, 42, (p) => p.poly([[4, 2], [26, 2], [28, 40], [17, 40], [15, 14], [13, 40], [2, 40]], { fill: 0x2f3b4c })),
    spool: own('spool', 16, 20, (p) => {
      p.rect(2, 2, 12, 3, { fill: WOOD });
      p.rect(4, 5, 8, 10, { fill: RED });
      p.rect(2, 15, 12, 3, { fill: WOOD });
    }),
    cushion: own('cushion', 20, 16, (p) => {
      p.ellipse(10, 10, 9, 5, { fill: RED });
      for (const x of [6, 10, 14]) p.line([[x, 6], [x - 1, 1]], { stroke: STEEL, w: 1 });
    }),
    chalk: own('chalk', 18, 14, (p) => p.poly([[2, 12], [9, 2], [16, 12]], { fill: 0xdff0f8 })),
    ruler: own('ruler', 56, 9, (p) => {
      p.rect(1, 1, 54, 7, { fill: 0xf3d27a });
      for (let x = 6; x < 54; x += 6) p.line([[x, 1], [x, 4]], { stroke: 0x5a4632, w: 0.8 });
    }),
    oilCan: own('oilCan', 28, 18, (p) => {
      p.ellipse(10, 12, 8, 5, { fill: STEEL });
      p.line([[16, 10], [27, 3]], { stroke: STEEL, w: 1.6 });
    }),
    curtain: own('curtain', 52, 152, (p) => {
      p.line([[2, 3], [50, 3]], { stroke: STEEL, w: 2 });
      p.poly([[4, 4], [48, 4], [46, 150], [6, 150]], { fill: 0xc8a0e8 });
      for (const x of [14, 26, 38]) p.line([[x, 6], [x, 148]], { stroke: 0xa880c8, w: 1 });
    }),
    basin: own('basin', 36, 18, (p) => {
      p.poly([[2, 3], [34, 3], [30, 16], [6, 16]], { fill: BLUE });
      p.ellipse(18, 4, 14, 2.4, { fill: 0xbfe3f5, stroke: null });
    }),
    ripper: own('ripper', 22, 6, (p) => {
      p.rect(1, 1, 12, 4, { fill: RED });
      p.line([[13, 3], [21, 3]], { stroke: STEEL, w: 1 });
    }),
    button: own('button', 10, 10, (p) => p.circle(5, 5, 4, { fill: WHITE })),
    zipper: own('zipper', 8, 32, (p) => {
      p.rect(2, 1, 4, 30, { fill: 0x3c3a38 });
      p.rect(1, 2, 6, 4, { fill: STEEL });
    }),
    hook: own('hook', 34, 6, (p) => p.line([[2, 3], [32, 3]], { stroke: STEEL, w: 2 })),
    needleHand: own('needleHand', 16, 6, (p) => p.line([[1, 3], [15, 3]], { stroke: STEEL, w: 1 })),
    bundle: own('bundle', 36, 24, (p) => {
      p.rect(2, 4, 32, 18, { fill: 0xa8d5c2 });
      p.rect(2, 10, 32, 5, { fill: PINK, shade: false });
    }),
  };
}

export type TailorProps = ReturnType<typeof tailorProps>;
