import type { GoodsArt, StallArt, StallDef } from '../../content';
import type { ArtBaker } from '../ArtBaker';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

/** What the stall pictures read of a stall's catalog record; its id holds no hyphen. */
export type StallLook = Pick<StallDef, 'id' | 'awning' | 'body'>;

export type StagePart = 'all' | 'back' | 'front';

export const stallStageSizes: Readonly<Record<Exclude<StallArt, 'cart'>, readonly [number, number]>> = {
  umbrella: [820, 480],
  shop: [500, 336],
  building: [500, 880],
};

export const lotteryStageSizes: Readonly<Record<GoodsArt, readonly [number, number]>> = {
  cabinet: [320, 350],
  umbrella: [700, 580],
  agency: [460, 700],
  tower: [520, 1060],
};

/** Back-wall colours of the neighbour shops by kind. */
const interiorWalls: Readonly<Record<string, number>> = {
  pharmacy: 0xf4fbf4,
  grocery: 0xf6ecd8,
  pho: 0xf3e3c6,
  gold: 0xe8b4a8,
  phone: 0xe8eef6,
  barber: 0xf0ecf8,
  tailor: 0xf8ecf2,
  repair: 0xd8d0c4,
  candy: 0xfdf0e0,
  stationery: 0xeef4ec,
  rice: 0xf1e3c6,
  glasses: 0xe8eef6,
};
const plainWall = 0xf1e3c6;
const tableBlue = 0x3f7fb5;
const red = 0xe0473c;

/** A counter with a cloth front across the width at the bottom. */
function paintCounter(p: RoughPainter, x: number, y: number, w: number, h: number, colour: number): void {
  p.rect(x, y, w, 12, { fill: c.woodDark });
  p.rect(x + 6, y + 12, w - 12, h - 12, { fill: colour });
}

function paintStage(p: RoughPainter, stall: StallLook, tier: Exclude<StallArt, 'cart'>, part: StagePart, w: number, h: number): void {
  const colour = stall.awning;
  if (part !== 'front') {
    if (tier === 'umbrella') {
      for (const cx of [w * 0.28, w * 0.72]) {
        p.line([[cx, h * 0.3], [cx, h - 10]], { stroke: c.steel, w: 6 });
        p.path(`M${cx - 200} ${h * 0.34} Q${cx} ${h * 0.02} ${cx + 200} ${h * 0.34} Z`, { fill: colour });
      }
    } else {
      p.rect(10, 10, w - 20, h - 20, { fill: stall.body });
      const rows = tier === 'building' ? 3 : 1;
      for (let r = 0; r < rows; r++) p.rect(40, 30 + r * 200, w - 80, 120, { fill: c.glass, w: 2.4 });
      p.rect(20, h - 230, w - 40, 30, { fill: colour });
    }
  }
  if (part !== 'back') paintCounter(p, w * 0.2, h - 120, w * 0.6, 110, paperColor);
}

function paintLottery(p: RoughPainter, level: GoodsArt, part: StagePart, w: number, h: number): void {
  const whole = level === 'cabinet' || level === 'umbrella';
  if (whole || part !== 'front') {
    if (level === 'umbrella') {
      p.line([[w / 2, 120], [w / 2, h - 10]], { stroke: c.steel, w: 6 });
      p.path(`M30 160 Q${w / 2} -20 ${w - 30} 160 Z`, { fill: red });
    } else if (level !== 'cabinet') {
      p.rect(10, 10, w - 20, h - 20, { fill: level === 'tower' ? 0xf3d27a : 0xf2b8a2 });
      p.rect(30, 30, w - 60, 80, { fill: red });
    }
  }
  if (whole || part !== 'back') {
    const cw = Math.min(300, w - 20);
    p.rect((w - cw) / 2, h - 250, cw, 240, { fill: red });
    p.rect((w - cw) / 2 + 16, h - 234, cw - 32, 120, { fill: c.glass, alpha: 0.85 });
    for (let i = 0; i < 5; i++) p.rect((w - cw) / 2 + 26 + i * ((cw - 60) / 5), h - 220, 28, 40, { fill: c.ticket, shade: false, w: 1.6 });
  }
}

/** The stall pictures, the lottery stand, shop counters and walls, and sidewalk furniture. */
export const stallFamilies = {
  /** A stall's food cart under a striped awning (also its cart tier). */
  stall(this: ArtBaker, stall: StallLook) {
    return this.bake(`stall-${stall.id}`, 460, 400, (p) => {
      const colour = stall.awning;
      p.shadow(230, 390, 200, 12);
      p.rect(45, 96, 6, 284, { fill: c.steel, shade: false });
      p.rect(409, 96, 6, 284, { fill: c.steel, shade: false });
      p.poly([[14, 22], [446, 22], [424, 92], [36, 92]], { fill: colour, w: 4 });
      for (let k = 0; k < 9; k += 2) {
        p.poly([[14 + 48 * k, 22], [62 + 48 * k, 22], [59 + 48 * k, 92], [17 + 48 * k, 92]], { fill: paperColor, shade: false, stroke: null });
      }
      p.poly([[14, 22], [446, 22], [424, 92], [36, 92]], { w: 4 });
      paintCounter(p, 60, 220, 340, 150, stall.body);
      p.circle(110, 390, 10, { fill: c.tire, shade: false });
      p.circle(350, 390, 10, { fill: c.tire, shade: false });
    });
  },

  /** The stall at a tier; the cart tier is the `stall` picture itself. */
  stallStage(this: ArtBaker, stall: StallLook, tier: StallArt, part: StagePart = 'all', door = 0) {
    if (tier === 'cart') return this.stall(stall);
    const [w, h] = stallStageSizes[tier];
    const key = `stage-${stall.id}-${tier}-${part}${tier === 'shop' && door !== 0 ? `-d${door}` : ''}`;
    return this.bake(key, w, h, (p) => paintStage(p, stall, tier, part, w, h), 1.2);
  },

  /** The lottery-ticket stand at a level; cabinet and umbrella draw the whole stand for every part. */
  lottery(this: ArtBaker, level: GoodsArt, part: StagePart = 'all') {
    const [w, h] = lotteryStageSizes[level];
    return this.bake(`lottery-${level}-${part}`, w, h, (p) => paintLottery(p, level, part, w, h), 1.25);
  },

  /** A shop counter front of the colour, or a glass jewellery counter. */
  counterFront(this: ArtBaker, colour: number, glass = false) {
    return this.bake(`counter-front-${colour}-${glass ? 1 : 0}`, 222, 74, (p) => {
      p.rect(4, 4, 214, 12, { fill: c.woodDark });
      p.rect(8, 16, 206, 54, { fill: glass ? c.glass : colour, alpha: glass ? 0.85 : 1 });
      if (glass) p.line([[20, 30], [40, 20]], { stroke: 0xffffff, w: 3 });
    });
  },

  /** The back wall of a neighbour shop seen through its open front. */
  shopInterior(this: ArtBaker, kind: string) {
    return this.bake(`interior-${kind}`, 270, 270, (p) => {
      p.flat(0, 0, 270, 270, interiorWalls[kind] ?? plainWall);
      for (const y of [60, 130]) p.rect(20, y, 230, 10, { fill: c.wood });
      p.rect(0, 220, 270, 50, { fill: shadeColor(interiorWalls[kind] ?? plainWall, 0.12), shade: false, stroke: null });
    });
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
