import type { ArtBaker } from '../../../art';
import { kitProps } from '../../script/kitProps';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x3c3a38;
const WHITE = 0xfffdf6;
const STEEL = 0xc7ccd2;
const BEEF = 0xb8574a;
const GREEN = 0x6fae4f;
const WOOD = 0x8a5a3a;
const RIB = 0x9a4a2a;

/** The eatery's own props and the shop kit, baked on first use. */
export function eateryProps(art: ArtBaker) {
  const own = shopPropBaker(art, 'script', 'food');
  return {
    board: own('board', 52, 14, (p) => p.rect(1, 3, 50, 9, { fill: 0xc98f3f })),
    knife: own('knife', 30, 8, (p) => {
      p.rect(1, 2, 10, 4, { fill: WOOD });
      p.poly([[11, 1], [29, 2], [29, 6], [11, 7]], { fill: STEEL });
    }),
    beef: own('beef', 36, 10, (p) => p.ellipse(18, 5, 16, 4, { fill: BEEF })),
    basket: own('basket', 40, 20, (p) => {
      p.ellipse(14, 10, 12, 8, { fill: 0xe0c28a });
      p.line([[24, 8], [39, 4]], { stroke: WOOD, w: 2 });
    }),
    herbs: own('herbs', 36, 14, (p) => p.ellipse(18, 8, 16, 5, { fill: GREEN })),
    onion: own('onion', 30, 8, (p) => p.ellipse(15, 4, 13, 3, { fill: 0xf2ede0 })),
    ginger: own('ginger', 22, 12, (p) => p.ellipse(11, 6, 9, 5, { fill: 0xc98f3f })),
    tongs: own('tongs', 28, 8, (p) => p.line([[1, 4], [27, 1], [1, 4], [27, 7]], { stroke: STEEL, w: 1.6 })),
    basin: own('basin', 42, 20, (p) => p.poly([[1, 2], [41, 2], [35, 19], [7, 19]], { fill: 0x7fb6d9 })),
    stack: own('stack', 36, 30, (p) => {
      for (let i = 0; i < 4; i++) p.ellipse(18, 26 - 7 * i, 16, 4, { fill: WHITE });
    }),
    jug: own('jug', 32, 32, (p) => {
      p.round(4, 6, 22, 25, 5, { fill: 0xdff0f8, alpha: 0.9 });
      p.rect(6, 14, 18, 16, { fill: 0xc98f3f, shade: false, stroke: null, alpha: 0.7 });
    }),
    quay: own('quay', 40, 16, (p) => p.round(2, 3, 36, 10, 5, { fill: 0xe0a458 })),
    quayStick: own('quayStick', 30, 12, (p) => p.round(2, 3, 26, 6, 3, { fill: 0xe0a458 })),
    kettle: own('kettle', 36, 28, (p) => {
      p.round(6, 8, 22, 18, 6, { fill: STEEL });
      p.line([[28, 14], [35, 8]], { stroke: STEEL, w: 2.5 });
    }),
    bone: own('bone', 26, 12, (p) => {
      p.rect(5, 4, 16, 4, { fill: 0xf2ede0 });
      for (const x of [4, 22]) p.circle(x, 6, 4, { fill: 0xf2ede0 });
    }),
    pan: own('pan', 44, 12, (p) => {
      p.ellipse(14, 6, 13, 5, { fill: INK });
      p.line([[27, 6], [43, 6]], { stroke: INK, w: 3 });
    }),
    eggFry: own('eggFry', 24, 10, (p) => {
      p.ellipse(12, 5, 11, 4, { fill: WHITE });
      p.circle(12, 5, 3, { fill: 0xf3c64b, stroke: null });
    }),
    eggPlate: own('eggPlate', 36, 14, (p) => {
      p.ellipse(18, 9, 17, 4, { fill: WHITE });
      p.ellipse(18, 6, 9, 3, { fill: WHITE });
      p.circle(18, 6, 2.5, { fill: 0xf3c64b, stroke: null });
    }),
    stove: own('stove', 40, 20, (p) => {
      p.rect(2, 6, 36, 13, { fill: INK });
      p.ellipse(20, 6, 12, 3, { fill: 0x5a5550 });
    }),
    cha: own('cha', 32, 18, (p) => p.rect(2, 4, 28, 12, { fill: 0xf3c64b })),
    mixBowl: own('mixBowl', 36, 20, (p) => p.poly([[1, 3], [35, 3], [28, 19], [8, 19]], { fill: STEEL })),
    sauceBowl: own('sauceBowl', 22, 14, (p) => p.poly([[1, 3], [21, 3], [17, 13], [5, 13]], { fill: WHITE })),
    cucumber: own('cucumber', 24, 12, (p) => p.ellipse(12, 6, 11, 4, { fill: GREEN })),
    brush: own('brush', 30, 12, (p) => {
      p.line([[1, 6], [20, 6]], { stroke: WOOD, w: 2 });
      p.ellipse(24, 6, 5, 4, { fill: 0xd9822b });
    }),
    coal: own('coal', 26, 24, (p) => {
      p.rect(2, 6, 22, 17, { fill: 0x8a5a3a });
      for (const [x, y] of [[8, 6], [14, 4], [19, 7]]) p.circle(x, y, 3, { fill: INK, stroke: null });
    }),
    ribTray: own('ribTray', 40, 14, (p) => {
      p.rect(1, 6, 38, 7, { fill: STEEL });
      for (const x of [9, 20, 31]) p.ellipse(x, 6, 5, 3, { fill: RIB });
    }),
    lime: own('lime', 16, 10, (p) => p.ellipse(8, 5, 7, 4, { fill: 0x9bd15a })),
    chili: own('chili', 14, 28, (p) => {
      p.round(2, 6, 10, 21, 3, { fill: 0xd9544d });
      p.rect(4, 1, 6, 5, { fill: GREEN });
    }),
    tissue: own('tissue', 16, 16, (p) => p.rect(2, 2, 12, 12, { fill: WHITE })),
    spoon: own('spoon', 24, 8, (p) => {
      p.ellipse(5, 4, 4, 3, { fill: STEEL });
      p.line([[9, 4], [23, 4]], { stroke: STEEL, w: 1.6 });
    }),
    box: own('box', 36, 22, (p) => p.rect(2, 4, 32, 16, { fill: WHITE })),
    brothBag: own('brothBag', 24, 26, (p) => p.round(3, 4, 18, 20, 6, { fill: 0xe0c28a, alpha: 0.85 })),
    foam: own('foam', 36, 10, (p) => p.ellipse(18, 5, 16, 4, { fill: 0xf6efdd })),
    ricePlate: own('ricePlate', 44, 16, (p) => {
      p.ellipse(22, 11, 21, 4, { fill: WHITE });
      p.ellipse(16, 8, 9, 4, { fill: 0xfdfaf0 });
      p.ellipse(30, 8, 7, 3, { fill: RIB });
    }),
    ...kitProps(art),
  };
}

export type EateryProps = ReturnType<typeof eateryProps>;
