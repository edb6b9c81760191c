import type { ArtBaker } from '../../art';
import { shopPropBaker } from '../scene/shopPropBaker';

const RED = 0xd9544d;
const WHITE = 0xfffdf6;
const GOLD = 0xe0b354;

/** The shop kit the script-engine kinds share, baked on first use. */
export function kitProps(art: ArtBaker) {
  const kit = shopPropBaker(art, 'script');
  return {
    rag: kit('rag', 28, 26, (p) => p.round(2, 4, 24, 18, 5, { fill: 0x7fb6d9 })),
    dustpan: kit('dustpan', 30, 120, (p) => {
      p.line([[15, 4], [15, 96]], { stroke: 0x8a5a3a, w: 3 });
      p.poly([[2, 118], [6, 96], [24, 96], [28, 118]], { fill: 0x4caf64 });
    }),
    duster: kit('duster', 40, 34, (p) => {
      p.line([[2, 30], [20, 18]], { stroke: 0x8a5a3a, w: 2.5 });
      p.ellipse(28, 12, 11, 10, { fill: 0xc98f3f });
    }),
    mop: kit('mop', 30, 120, (p) => {
      p.line([[15, 4], [15, 100]], { stroke: 0x8a5a3a, w: 3 });
      p.rect(3, 100, 24, 18, { fill: 0xe7eef2 });
    }),
    cash: kit('cash', 40, 26, (p) => {
      for (let i = 0; i < 3; i++) p.rect(4 + 8 * i, 4 + 2 * i, 22, 14, { fill: 0x9bd15a });
    }),
    altar: kit('altar', 60, 58, (p) => {
      p.rect(4, 14, 52, 42, { fill: RED });
      p.rect(12, 22, 36, 24, { fill: GOLD, shade: false });
      p.rect(0, 8, 60, 8, { fill: 0xb8322a });
    }),
    incense: kit('incense', 16, 36, (p) => {
      for (const x of [4, 8, 12]) {
        p.line([[x, 8], [x, 36]], { stroke: 0xb8322a, w: 1.4 });
        p.circle(x, 7, 1.8, { fill: 0xf08a4b, stroke: null });
      }
    }),
    calculator: kit('calculator', 26, 34, (p) => {
      p.round(2, 2, 22, 30, 3, { fill: 0x3c3a38 });
      p.rect(5, 5, 16, 7, { fill: 0xc9e6b8, shade: false });
    }),
    ledger: kit('ledger', 40, 32, (p) => {
      p.rect(2, 4, 17, 26, { fill: WHITE });
      p.rect(21, 4, 17, 26, { fill: WHITE });
    }),
    fanHand: kit('fanHand', 32, 34, (p) => p.poly([[16, 32], [2, 6], [30, 6]], { fill: 0xe7a0b8 })),
    coins: kit('coins', 26, 22, (p) => {
      for (let i = 0; i < 3; i++) p.ellipse(13, 17 - 5 * i, 10, 4, { fill: GOLD });
    }),
    bowlNoodle: kit('bowlNoodle', 28, 22, (p) => p.ellipse(14, 12, 12, 8, { fill: WHITE })),
    ledgerShut: kit('ledgerShut', 28, 34, (p) => p.rect(2, 2, 24, 30, { fill: 0x3f7fb5 })),
    phone: kit('phone', 18, 28, (p) => {
      p.round(1, 1, 16, 26, 3, { fill: 0x2f3b4c });
      p.rect(3, 4, 12, 18, { fill: 0x9ed4f0, shade: false });
    }),
    spray: kit('spray', 28, 34, (p) => {
      p.rect(8, 12, 14, 21, { fill: 0xf3c64b });
      p.rect(10, 4, 10, 8, { fill: 0x3c3a38 });
      p.line([[10, 6], [2, 6]], { stroke: 0x3c3a38, w: 2 });
    }),
    broom: kit('broom', 30, 120, (p) => {
      p.line([[15, 4], [15, 84]], { stroke: 0x8a5a3a, w: 3 });
      p.poly([[6, 84], [24, 84], [29, 118], [1, 118]], { fill: 0xd8b86a });
    }),
    tea: kit('tea', 22, 28, (p) => p.poly([[3, 2], [19, 2], [17, 26], [5, 26]], { fill: 0xc98f3f, alpha: 0.85 })),
  };
}

export type KitProps = ReturnType<typeof kitProps>;
