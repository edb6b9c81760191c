import type { ArtBaker } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';
import { kitProps } from '../../script/kitProps';

const SACK = 0xf0e8d8;
const WEAVE = 0xd8cdb4;
const RICE = 0xfdfaf0;
const WOOD = 0xc98f3f;
const STEEL = 0x9aa3ad;

/** The rice shop's own props and the kit it uses, baked on first use. */
export function riceProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'rice');
  return {
    ...kitProps(art),
    can: own('can', 22, 22, (p) => {
      p.rect(3, 4, 16, 17, { fill: STEEL });
      p.ellipse(11, 5, 8, 2.6, { fill: RICE });
    }),
    sack: own('sack', 48, 62, (p) => {
      p.poly([[6, 8], [42, 8], [46, 60], [2, 60]], { fill: SACK });
      for (const y of [22, 36, 50]) p.line([[5, y], [43, y]], { stroke: WEAVE, w: 1 });
      p.rect(14, 28, 20, 12, { fill: 0x3f7fb5, shade: false });
    }),
    tray: own('tray', 56, 16, (p) => {
      p.ellipse(28, 9, 26, 6, { fill: 0xd8b86a });
      p.ellipse(28, 8, 18, 3, { fill: RICE, stroke: null });
    }),
    tag: own('tag', 26, 36, (p) => {
      p.line([[13, 16], [13, 35]], { stroke: WOOD, w: 2 });
      p.rect(2, 2, 22, 15, { fill: 0x2f3b4c });
      p.line([[6, 9], [20, 9]], { stroke: 0xffffff, w: 1.4 });
    }),
    bigNeedle: own('bigNeedle', 32, 22, (p) => {
      p.line([[3, 19], [29, 3]], { stroke: STEEL, w: 2 });
      p.line([[29, 3], [24, 12], [18, 20]], { stroke: 0xd9544d, w: 1 }, true);
    }),
    bin: own('bin', 36, 28, (p) => p.rect(2, 4, 32, 22, { fill: 0x8a5a3a })),
    folded: own('folded', 38, 14, (p) => p.rect(2, 3, 34, 9, { fill: SACK })),
    pallet: own('pallet', 74, 12, (p) => {
      p.rect(1, 1, 72, 4, { fill: WOOD });
      for (const x of [2, 33, 64]) p.rect(x, 5, 8, 6, { fill: WOOD });
    }),
    bag5: own('bag5', 30, 40, (p) => {
      p.rect(3, 6, 24, 32, { fill: 0xf4f8fb, alpha: 0.9 });
      p.rect(3, 14, 24, 10, { fill: 0x4caf64, shade: false });
    }),
    hole: own('hole', 20, 16, (p) => p.ellipse(10, 9, 8, 6, { fill: 0x3c3a38 })),
  };
}

export type RiceProps = ReturnType<typeof riceProps>;
