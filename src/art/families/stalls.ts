import type { GoodsArt, StallArt } from '../../content';
import type { ArtBaker } from '../ArtBaker';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import {
  lotteryStageSizes,
  paintCounterFront,
  paintLotteryStand,
  paintShopInterior,
  paintStall,
  paintStallStage,
  stallStageSizes,
  type StagePart,
  type StallLook,
} from '../stalls';

const tableBlue = 0x3f7fb5;
const red = 0xe0473c;

/** The stall pictures, the lottery stand, shop counters and walls, and sidewalk furniture. */
export const stallFamilies = {
  /** A stall's food cart under a striped awning (also its cart tier). */
  stall(this: ArtBaker, stall: StallLook) {
    return this.bake(`stall-${stall.id}`, 460, 400, (p) => paintStall(p, stall));
  },

  /** The stall at a tier; the cart tier is the `stall` picture itself. */
  stallStage(this: ArtBaker, stall: StallLook, tier: StallArt, part: StagePart = 'all', door = 0) {
    if (tier === 'cart') return this.stall(stall);
    const [w, h] = stallStageSizes[tier];
    const key = `stage-${stall.id}-${tier}-${part}${tier === 'shop' && door !== 0 ? `-d${door}` : ''}`;
    return this.bake(key, w, h, (p) => paintStallStage(p, stall, tier, part, tier === 'shop' ? door : 0), 1.2);
  },

  /** The lottery-ticket stand at a level; cabinet and umbrella draw the whole stand for every part. */
  lottery(this: ArtBaker, level: GoodsArt, part: StagePart = 'all') {
    const [w, h] = lotteryStageSizes[level];
    return this.bake(`lottery-${level}-${part}`, w, h, (p) => paintLotteryStand(p, level, part), 1.25);
  },

  /** A shop counter front of the colour, or a glass jewellery counter. */
  counterFront(this: ArtBaker, colour: number, glass = false) {
    return this.bake(`counter-front-${colour}-${glass ? 1 : 0}`, 222, 74, (p) => paintCounterFront(p, colour, glass));
  },

  /** The back wall of a neighbour shop seen through its open front. */
  shopInterior(this: ArtBaker, kind: string) {
    return this.bake(`interior-${kind}`, 270, 270, (p) => paintShopInterior(p, kind));
  },

  /** A plastic stool, red by default. */
  stool(this: ArtBaker, colour: number = c.stool) {
    return this.bake(`stool-${colour}`, 70, 70, (p) => {
      p.shadow(35, 66, 28, 4);
      p.poly([[16, 24], [54, 24], [62, 66], [52, 66], [46, 34], [24, 34], [18, 66], [8, 66]], { fill: colour });
      p.ellipse(35, 22, 26, 7, { fill: shadeColor(colour, -0.1) });
    });
  },

  /** A low blue plastic table. */
  plasticTable(this: ArtBaker) {
    return this.bake('plastic-table', 120, 80, (p) => {
      p.shadow(60, 76, 52, 4);
      for (const x of [16, 96]) p.rect(x, 24, 8, 52, { fill: shadeColor(tableBlue, 0.15), shade: false });
      p.rect(6, 16, 108, 12, { fill: tableBlue });
    });
  },

  /** A blue table with a contract and a pen, a red stool at each side. */
  contractTable(this: ArtBaker) {
    return this.bake('contract-table', 180, 110, (p) => {
      p.shadow(90, 104, 84, 5);
      for (const x of [6, 140]) {
        p.poly([[x + 4, 64], [x + 30, 64], [x + 34, 104], [x, 104]], { fill: red });
      }
      for (const x of [46, 126]) p.rect(x, 50, 8, 54, { fill: shadeColor(tableBlue, 0.15), shade: false });
      p.rect(36, 42, 108, 12, { fill: tableBlue });
      p.poly([[70, 40], [104, 40], [108, 44], [66, 44]], { fill: paperColor, shade: false, w: 1.5 });
      p.line([[112, 40], [128, 34]], { stroke: 0x2f3f8f, w: 2 });
    });
  },

  /** A clip board with five rows of tickets. */
  ticketBoard(this: ArtBaker) {
    return this.bake('ticket-board', 70, 86, (p) => {
      p.round(4, 6, 62, 76, 5, { fill: c.wood });
      p.rect(24, 2, 22, 10, { fill: c.steel, w: 2 });
      for (let r = 0; r < 5; r++) {
        p.rect(10, 16 + r * 13, 24, 10, { fill: c.ticket, shade: false, w: 1.4 });
        p.rect(36, 16 + r * 13, 24, 10, { fill: c.ticket, shade: false, w: 1.4 });
      }
    });
  },
};
