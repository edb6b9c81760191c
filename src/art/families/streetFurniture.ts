import type { ArtBaker } from '../ArtBaker';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';

const shelterBlue = 0x2f6fae;
const lampColors: Record<string, number> = { red: 0xe0473c, yellow: 0xf2b635, green: 0x4caf64 };
const planterColors = [0x3f7fb5, 0xd9c7a8, 0x7a5a44, 0x4a4440];
const binGreen = 0x3f9a5a;
const binLid = 0x2c6e40;
const red = 0xe0473c;
const yellow = 0xf2c230;
const trunk = 0x8a6a4a;
const earth = 0x8a6a4a;

/** The square of earth every street tree stands in, and its trunk up to y. */
function treeBase(p: RoughPainter, top: number): void {
  p.shadow(150, 548, 60, 9);
  p.rect(118, 528, 64, 22, { fill: earth, gap: 5, w: 2.4 });
  p.rect(140, top, 20, 532 - top, { fill: trunk, gap: 6 });
}

function paintTree(p: RoughPainter, kind: number): void {
  const crown = 0x7fa05a;
  switch (kind) {
    case 2:
    case 3: {
      treeBase(p, 250);
      p.circle(150, 200, 118, { fill: crown });
      const dot = kind === 2 ? 0xa678c8 : red;
      const dots: Point[] = [[100, 150], [180, 120], [210, 210], [130, 240], [90, 210], [160, 180], [200, 160], [120, 110]];
      for (const [x, y] of dots) p.circle(x, y, 7, { fill: dot, shade: false, w: 1.5 });
      return;
    }
    case 4:
      treeBase(p, 300);
      p.ellipse(150, 250, 62, 130, { fill: c.leafDark });
      p.ellipse(150, 170, 46, 110, { fill: c.leaf });
      return;
    case 5:
      treeBase(p, 280);
      p.ellipse(150, 300, 130, 40, { fill: c.leafDark });
      p.ellipse(150, 230, 105, 36, { fill: c.leaf });
      p.ellipse(150, 165, 75, 32, { fill: 0x7fb069 });
      return;
    case 6: {
      p.shadow(150, 548, 60, 9);
      p.rect(118, 528, 64, 22, { fill: earth, gap: 5, w: 2.4 });
      p.line([[150, 532], [146, 350], [154, 150]], { stroke: trunk, w: 14 }, true);
      for (let i = 0; i < 6; i++) {
        const a = Math.PI * (0.1 + (0.8 * i) / 5);
        const tip: Point = [154 - Math.cos(a) * 130, 150 - Math.sin(a) * 60 + 70];
        const mid: Point = [154 - Math.cos(a) * 70, 150 - Math.sin(a) * 70];
        p.line([[154, 150], mid, tip], { stroke: c.leafDark, w: 9 }, true);
      }
      return;
    }
    default: {
      const leaf = kind === 0 ? c.leaf : 0x7fb069;
      treeBase(p, 260);
      for (const [x, y, r] of [[105, 220, 70], [195, 220, 70], [150, 150, 80], [150, 250, 66]]) p.circle(x, y, r, { fill: leaf });
    }
  }
}

function paintPlanter(p: RoughPainter, n: number): void {
  switch (n) {
    case 0:
      p.circle(60, 70, 40, { fill: c.leaf });
      break;
    case 1:
      for (let i = 0; i < 5; i++) {
        const x = 20 + i * 20;
        p.poly([[x - 8, 110], [x + 8, 110], [x + (i - 2) * 6, 30 + Math.abs(i - 2) * 12]], { fill: c.leafDark, w: 2 });
      }
      break;
    case 2:
      for (let i = 0; i < 6; i++) {
        const x = 28 + i * 13;
        p.line([[x, 110], [x + (i % 2 ? 6 : -6), 60 + (i % 3) * 10]], { stroke: c.leafDark, w: 4 }, true);
      }
      break;
    default:
      p.line([[60, 110], [52, 80], [66, 50], [58, 24]], { stroke: 0x6b4f2a, w: 5 }, true);
      p.ellipse(44, 58, 16, 8, { fill: c.leaf, w: 2 });
      p.ellipse(76, 40, 16, 8, { fill: c.leaf, w: 2 });
  }
  p.poly([[18, 106], [102, 106], [92, 166], [28, 166]], { fill: planterColors[n] });
}

/** Street furniture, plants and the small things along the kerb. */
export const streetFurnitureFamilies = {
  busShelter(this: ArtBaker) {
    return this.bake('bus-shelter', 360, 300, (p) => {
      p.shadow(180, 292, 160, 8);
      p.rect(34, 60, 10, 230, { fill: c.steel, w: 2.4 });
      p.rect(316, 60, 10, 230, { fill: c.steel, w: 2.4 });
      p.rect(60, 90, 150, 150, { fill: c.glass, alpha: 0.7, w: 2 });
      p.rect(226, 96, 80, 120, { fill: 0xffffff, shade: false, w: 2.4 });
      p.path('M14 70 Q180 10 346 70 L346 84 Q180 30 14 84 Z', { fill: shelterBlue });
      p.rect(70, 236, 200, 14, { fill: c.wood });
      p.rect(84, 250, 8, 36, { fill: c.woodDark, w: 2 });
      p.rect(248, 250, 8, 36, { fill: c.woodDark, w: 2 });
    });
  },

  /** A traffic light; only "red", "yellow" or "green" light their lamp. */
  trafficLight(this: ArtBaker, state: string) {
    return this.bake(`light-${state}`, 90, 420, (p) => {
      p.rect(40, 150, 10, 262, { fill: 0x4a4440, w: 2.4 });
      p.round(17, 10, 56, 150, 12, { fill: 0x3c3a38, shade: false });
      (['red', 'yellow', 'green'] as const).forEach((lamp, i) => {
        const on = lamp === state;
        const colour = lampColors[lamp];
        const y = 36 + i * 48;
        if (on) p.circle(45, y, 26, { fill: colour, shade: false, stroke: null, alpha: 0.35 });
        p.circle(45, y, 15, { fill: on ? colour : shadeColor(colour, 0.65), shade: false, w: 2 });
      });
    });
  },

  /** A blue street-name plate without text on a pole. */
  streetSign(this: ArtBaker) {
    return this.bake('street-sign', 180, 300, (p) => {
      p.rect(84, 70, 12, 226, { fill: c.steel, w: 2.4 });
      p.round(10, 10, 160, 70, 6, { fill: shelterBlue });
      p.round(18, 18, 144, 54, 4, { stroke: 0xffffff, w: 3 });
    });
  },

  /** A street tree; kinds 2 to 6 are the flowering, slim, layered and palm trees, 0 and 1 round ones. */
  tree(this: ArtBaker, n: number) {
    const kind = ((Math.trunc(n) % 7) + 7) % 7;
    const key = kind >= 2 ? `tree2-${kind}` : `tree-${kind}`;
    return this.bake(key, 300, 560, (p) => paintTree(p, kind));
  },

  planter(this: ArtBaker, n: number) {
    const k = ((Math.trunc(n) % 4) + 4) % 4;
    return this.bake(`planter-${k}`, 120, 170, (p) => paintPlanter(p, k));
  },

  /** A clay pot with a dark green bush and five flowers of the colour. */
  flowerPot(this: ArtBaker, colour: number) {
    return this.bake(
      `pot-${colour}`,
      90,
      110,
      (p) => {
        p.circle(45, 48, 32, { fill: c.leafDark });
        for (const [x, y] of [[26, 36], [48, 24], [66, 40], [36, 58], [58, 60]]) p.circle(x, y, 7, { fill: colour, shade: false, w: 1.6 });
        p.poly([[18, 70], [72, 70], [64, 106], [26, 106]], { fill: c.pot });
      },
      2,
    );
  },

  hydrant(this: ArtBaker) {
    return this.bake(
      'hydrant',
      60,
      110,
      (p) => {
        p.rect(8, 44, 44, 12, { fill: red, w: 2.4 });
        p.round(16, 24, 28, 80, 8, { fill: red });
        p.ellipse(30, 22, 16, 10, { fill: 0xb8322a, w: 2.4 });
        p.rect(12, 98, 36, 8, { fill: 0xb8322a, w: 2 });
      },
      2,
    );
  },

  cone(this: ArtBaker) {
    return this.bake('cone', 60, 80, (p) => {
      p.rect(6, 68, 48, 8, { fill: 0xe0732c, w: 2.4 });
      p.poly([[30, 6], [48, 68], [12, 68]], { fill: 0xf08a2e });
      p.poly([[24, 28], [36, 28], [40, 42], [20, 42]], { fill: 0xffffff, shade: false, stroke: null });
    });
  },

  /** A green street bin by how full it is: 0 empty to 3 overflowing with its lid pushed up. */
  bin(this: ArtBaker, level: number) {
    return this.bake(`bin-${level}`, 90, 120, (p) => {
      if (level >= 3) {
        p.ellipse(18, 112, 10, 5, { fill: 0xe8e2d0, w: 1.5 });
        p.ellipse(74, 114, 8, 4, { fill: 0xd9c7a8, w: 1.5 });
      }
      p.circle(45, 108, 8, { fill: c.tire, shade: false });
      p.round(14, 44, 62, 62, 6, { fill: binGreen });
      if (level >= 1) p.ellipse(45, 46, 24, 5, { fill: 0x2a2420, shade: false, stroke: null });
      if (level >= 2) {
        p.circle(32, 38, 12, { fill: 0x3c3a38 });
        p.circle(56, 36, 13, { fill: 0x4a4440 });
        p.circle(44, level >= 3 ? 20 : 28, level >= 3 ? 16 : 11, { fill: 0x3c3a38 });
      }
      const lid: Point[] = level >= 3 ? [[10, 30], [78, 14], [80, 22], [12, 38]] : [[10, 38], [80, 38], [80, 46], [10, 46]];
      p.poly(lid, { fill: binLid });
    });
  },

  litter(this: ArtBaker, n: number) {
    return this.bake(
      `litter-${n}`,
      40,
      24,
      (p) => {
        if (n === 0) {
          p.round(6, 8, 28, 10, 3, { fill: 0xf4efe2, shade: false, w: 1.6 });
          p.rect(28, 8, 6, 10, { fill: 0x9fd0ec, shade: false, w: 1.6 });
        } else if (n === 1) {
          p.poly([[8, 16], [14, 6], [26, 8], [32, 18], [20, 20]], { fill: 0xd9c0a0, w: 1.6 });
        } else {
          p.path('M8 20 Q6 8 16 6 L18 2 L22 6 Q34 8 32 20 Z', { fill: 0xffffff, shade: false, w: 1.6 });
        }
      },
      2,
    );
  },

  /** What a passing vendor carries: a shoulder pole, a scrap barrow, a bread bicycle or an ice-cream bicycle. */
  vendorProp(this: ArtBaker, kind: string) {
    return this.bake(`vendor-${kind}`, 320, 220, (p) => {
      if (kind === 'ganh') {
        p.line([[20, 70], [160, 58], [300, 70]], { stroke: c.woodDark, w: 6 }, true);
        for (const x of [60, 260]) {
          p.line([[x - 30, 140], [x, 70], [x + 30, 140]], { w: 2 });
          p.ellipse(x, 170, 46, 34, { fill: c.wood });
          for (const dx of [-20, 0, 20]) p.circle(x + dx, 140, 11, { fill: dx === 0 ? 0xf2b635 : 0xe0732c, w: 2 });
        }
        return;
      }
      p.circle(70, 186, 28, { stroke: c.tire, w: 5 });
      p.circle(250, 186, 28, { stroke: c.tire, w: 5 });
      if (kind === 'vechai') {
        p.rect(60, 100, 200, 70, { fill: c.wood });
        for (const x of [90, 120, 150]) p.round(x, 70, 16, 34, 5, { fill: 0x9fd3b8, alpha: 0.8, w: 2 });
        p.line([[260, 110], [310, 80]], { stroke: c.woodDark, w: 5 });
        return;
      }
      p.line([[70, 186], [140, 120], [250, 186]], { stroke: 0x3f7fb5, w: 5 });
      p.line([[140, 120], [120, 90]], { w: 4 });
      if (kind === 'banhmi') {
        p.rect(180, 90, 110, 70, { fill: c.glass, alpha: 0.8 });
        for (const x of [196, 226, 256]) p.ellipse(x + 10, 140, 14, 6, { fill: 0xe3a857, w: 1.6 });
      } else {
        p.rect(180, 100, 110, 60, { fill: 0x3f7fb5 });
        p.line([[235, 100], [235, 30]], { w: 3 });
        p.path('M175 40 Q235 0 295 40 Z', { fill: 0xf2c230 });
      }
    });
  },

  /** The striped barrier that closes the street, seen from the side, with its sign board. */
  gate(this: ArtBaker) {
    return this.bake('gate-side', 280, 520, (p) => {
      for (const x of [40, 220]) p.poly([[x, 300], [x + 20, 300], [x + 40, 510], [x - 20, 510]], { fill: c.woodDark });
      p.rect(10, 280, 260, 36, { fill: 0xffffff, shade: false });
      for (let i = 0; i < 5; i++) p.rect(20 + i * 52, 280, 26, 36, { fill: red, shade: false, stroke: null });
      p.rect(10, 280, 260, 36, { w: 3 });
      // The board is seen at an angle, sheared like the words the street view
      // paints on it, and wide and tall enough to hold both lines.
      p.rect(130, 240, 20, 40, { fill: c.steel, w: 2 });
      p.poly([[36, 196], [214, 137], [214, 217], [36, 276]], { fill: yellow });
    });
  },

  /** A free stall lot: two posts with a red and a tan rope and five yellow pennants. */
  emptySlot(this: ArtBaker) {
    return this.bake('slot', 320, 260, (p) => {
      p.shadow(160, 250, 140, 7);
      p.rect(20, 120, 14, 130, { fill: c.wood });
      p.rect(286, 120, 14, 130, { fill: c.wood });
      p.line([[27, 130], [160, 160], [293, 130]], { stroke: red, w: 4 }, true);
      p.line([[27, 150], [160, 178], [293, 150]], { stroke: 0xd9c7a8, w: 4 }, true);
      for (let i = 0; i < 5; i++) {
        const x = 67 + i * 46;
        const y = 140 + (i === 0 || i === 4 ? 10 : 18);
        p.poly([[x - 10, y], [x + 10, y], [x, y + 24]], { fill: yellow, w: 1.6 });
      }
    });
  },

  /** An amber indicator light with a glow. */
  blinker(this: ArtBaker) {
    return this.bake(
      'blinker',
      26,
      26,
      (p) => {
        p.circle(13, 13, 12, { fill: 0xffb52e, shade: false, stroke: null, alpha: 0.35 });
        p.circle(13, 13, 6, { fill: 0xffa514, shade: false, w: 1.5 });
      },
      2,
    );
  },

  /** A grey tarpaulin over a closed booth. */
  boothTarp(this: ArtBaker) {
    return this.bake('booth-tarp', 340, 380, (p) => paintTarp(p, 340, 380, 0x8d8f8c));
  },

  /** A tarpaulin of the colour over stall goods. */
  tarp(this: ArtBaker, colour: number) {
    return this.bake(`tarp-${colour}`, 420, 300, (p) => paintTarp(p, 420, 300, colour));
  },

  /** An open rain umbrella of the colour. */
  umbrella(this: ArtBaker, colour: number) {
    return this.bake(`umbrella-${colour}`, 200, 190, (p) => {
      p.line([[100, 70], [100, 170], [112, 182]], { stroke: 0x4a4440, w: 4 });
      p.path('M10 86 Q100 -10 190 86 Q168 74 145 86 Q122 74 100 86 Q78 74 55 86 Q32 74 10 86 Z', { fill: colour });
      p.line([[100, 14], [100, 6]], { w: 4 });
    });
  },

  /** Things the residents carry in the building-life scenes. */
  windowProp(this: ArtBaker, kind: string) {
    return this.bake(`wprop-${kind}`, 140, 110, (p) => {
      switch (kind) {
        case 'shirt':
          p.poly([[40, 20], [100, 20], [124, 44], [108, 56], [100, 48], [100, 100], [40, 100], [40, 48], [32, 56], [16, 44]], { fill: red });
          return;
        case 'can':
          p.round(36, 40, 60, 56, 10, { fill: 0x4e9b58 });
          p.line([[96, 56], [130, 30]], { stroke: 0x3f7f48, w: 7 });
          p.path('M50 40 Q66 10 82 40', { stroke: 0x3f7f48, w: 5 });
          return;
        case 'blanket':
          p.round(14, 20, 112, 76, 8, { fill: 0x8a5cb5 });
          for (const [x, y] of [[34, 40], [70, 34], [104, 44], [50, 72], [90, 76]]) p.circle(x, y, 5, { fill: yellow, shade: false, stroke: null });
          return;
        case 'basket':
          for (const [x, y, f] of [[46, 44, 0xf2b635], [70, 38, 0xe0732c], [94, 44, 0x8fbf4a]] as const) p.circle(x, y, 13, { fill: f, w: 2 });
          p.path('M20 50 L120 50 L106 100 L34 100 Z', { fill: c.wood });
          return;
        default:
          p.line([[70, 104], [70, 60]], { stroke: 0x3c3a38, w: 6 });
          p.circle(70, 44, 28, { fill: 0x6f7f8f });
      }
    });
  },
};

/** A tarpaulin thrown over something: a lumpy cover with folds and a red strap. */
function paintTarp(p: RoughPainter, w: number, h: number, colour: number): void {
  p.shadow(w / 2, h - 8, w * 0.46, 8);
  p.path(`M${w * 0.06} ${h - 10} Q${w * 0.02} ${h * 0.2} ${w * 0.3} ${h * 0.1} Q${w * 0.6} ${h * 0.02} ${w * 0.86} ${h * 0.14} Q${w * 1.0} ${h * 0.3} ${w * 0.94} ${h - 10} Z`, {
    fill: colour,
  });
  for (const f of [0.3, 0.55, 0.75]) {
    p.line([[w * f, h * 0.16], [w * (f - 0.04), h * 0.6], [w * (f + 0.02), h - 14]], { stroke: shadeColor(colour, 0.3), w: 2 }, true);
  }
  p.line([[w * 0.05, h * 0.55], [w * 0.5, h * 0.5], [w * 0.95, h * 0.55]], { stroke: red, w: 6 }, true);
  p.flat(w * 0.48, h * 0.47, 14, 10, paperColor, 0.9);
}
