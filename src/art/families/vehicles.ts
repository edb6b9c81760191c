import type { ArtBaker } from '../ArtBaker';
import { hexColor, paperColor, shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const chrome = 0xd8dfe6;
const dark = 0x3c3a38;
const lamp = 0xf6e2a8;

/** The body of a box vehicle: a cab at the front (right), windows and bumpers, wheels left out. */
function paintTruck(p: RoughPainter, w: number, h: number, body: number, cab: number, bodyBox: boolean): void {
  const ground = h - 30;
  p.shadow(w / 2, h - 6, w * 0.46, 8);
  p.round(w * 0.66, ground - 130, w * 0.32, 130, 14, { fill: cab });
  p.rect(w * 0.74, ground - 116, w * 0.2, 48, { fill: c.glass, w: 2.4 });
  if (bodyBox) p.round(10, ground - 150, w * 0.62, 150, 8, { fill: body });
  else p.rect(10, ground - 40, w * 0.62, 40, { fill: body });
  p.rect(6, ground - 4, w - 12, 14, { fill: dark, shade: false });
  p.circle(w - 14, ground - 30, 7, { fill: lamp, shade: false, w: 2 });
}

function paintAnimal(p: RoughPainter, species: string, colour: number, breed: string): void {
  const shade = shadeColor(colour, 0.28);
  const light = shadeColor(colour, -0.25);
  p.shadow(75, 92, 50, 5);
  if (species === 'dog' || species === 'cat') {
    const cat = species === 'cat';
    p.line([[26, 50], [10, cat ? 20 : 34]], { stroke: shade, w: cat ? 5 : 6 }, true);
    p.ellipse(70, 56, 44, 22, { fill: colour });
    if (breed) p.ellipse(62, 50, 16, 10, { fill: breed === 'spots' ? shade : light, shade: false, stroke: null });
    p.circle(116, 40, cat ? 16 : 18, { fill: colour });
    p.poly(cat ? [[104, 30], [108, 12], [118, 26]] : [[106, 30], [102, 14], [116, 24]], { fill: shade, w: 2 });
    p.circle(122, 36, 2.5, { fill: dark, shade: false, stroke: null });
    if (!cat) p.ellipse(132, 46, 7, 5, { fill: light, w: 2 });
    return;
  }
  p.line([[30, 70], [6, 60], [2, 76]], { stroke: 0xd9a0a0, w: 2 }, true);
  p.ellipse(70, 72, 36, 16, { fill: colour });
  p.circle(104, 66, 11, { fill: colour });
  p.circle(100, 54, 6, { fill: light, w: 1.6 });
  p.circle(110, 64, 2, { fill: dark, shade: false, stroke: null });
}

/** Traffic bodies without wheels, the wheels, the noodle cart, the lion dance and the animals. */
export const vehicleFamilies = {
  /** A motorbike body of a model, without wheels. */
  motorbike(this: ArtBaker, colour: number, model = 'wave') {
    return this.bake(`bike2-${model}-${colour}`, 280, 170, (p) => {
      p.shadow(140, 164, 120, 6);
      p.line([[60, 140], [110, 100], [200, 100], [226, 140]], { stroke: dark, w: 6 });
      p.path('M70 110 Q90 70 150 80 L196 84 Q220 90 226 120 L200 124 Q160 100 100 124 Z', { fill: colour });
      p.round(100, 66, 70, 16, 7, { fill: dark, shade: false });
      p.line([[214, 90], [230, 40], [246, 36]], { stroke: chrome, w: 5 });
      p.circle(238, 52, 8, { fill: lamp, shade: false, w: 2 });
    });
  },

  /** A tyre with a hub and three spokes, or a thin bicycle wheel with six spokes. */
  wheel(this: ArtBaker, radius: number, spoked = false) {
    const side = 2 * radius + 10;
    return this.bake(`wheel-${radius}-${spoked ? 1 : 0}`, side, side, (p) => {
      const m = side / 2;
      if (spoked) {
        p.circle(m, m, radius, { stroke: c.tire, w: 5, rough: 0.6 });
        for (let i = 0; i < 6; i++) {
          const a = (i * Math.PI) / 6;
          p.line([[m - Math.cos(a) * radius, m - Math.sin(a) * radius], [m + Math.cos(a) * radius, m + Math.sin(a) * radius]], { stroke: 0x8f9aa3, w: 1.3 });
        }
        return;
      }
      p.circle(m, m, radius, { fill: c.tire, shade: false, w: 3 });
      p.circle(m, m, radius * 0.45, { fill: 0xcfd6dc, shade: false, w: 2 });
      for (let i = 0; i < 3; i++) {
        const a = (i * 2 * Math.PI) / 3;
        p.line([[m, m], [m + Math.cos(a) * radius * 0.45, m + Math.sin(a) * radius * 0.45]], { stroke: 0x6b7680, w: 2 });
      }
    });
  },

  bicycle(this: ArtBaker, colour: number) {
    return this.bake(`bicycle-${colour}`, 240, 150, (p) => {
      p.line([[50, 110], [100, 60], [170, 60], [190, 110]], { stroke: colour, w: 5 });
      p.line([[100, 60], [120, 110], [170, 60]], { stroke: colour, w: 5 });
      p.line([[120, 110], [50, 110]], { stroke: colour, w: 4 });
      p.round(84, 44, 34, 10, 5, { fill: dark, shade: false });
      p.line([[170, 60], [176, 34], [194, 30]], { stroke: chrome, w: 4 });
    });
  },

  car(this: ArtBaker, colour: number) {
    return this.bake(`car-${colour}`, 420, 200, (p) => {
      p.shadow(210, 192, 190, 8);
      p.path('M20 150 L24 110 Q30 94 60 90 L120 86 L160 40 Q170 32 190 32 L290 32 Q306 32 318 44 L356 88 Q396 94 402 118 L404 150 Z', { fill: colour });
      p.path('M170 48 L200 46 L200 86 L136 86 Z', { fill: c.glass, w: 2.4 });
      p.path('M214 46 L290 46 L326 86 L214 86 Z', { fill: c.glass, w: 2.4 });
      p.rect(14, 146, 394, 14, { fill: dark, shade: false });
      p.circle(396, 112, 7, { fill: lamp, shade: false, w: 2 });
    });
  },

  /** A city bus of the colour. */
  bus(this: ArtBaker, colour: number) {
    return this.bake(
      `bus2-${colour}`,
      900,
      300,
      (p) => {
        p.shadow(450, 290, 420, 10);
        p.round(20, 30, 860, 230, 24, { fill: colour });
        for (let i = 0; i < 7; i++) p.rect(60 + i * 110, 60, 90, 80, { fill: c.glass, w: 2.4 });
        p.rect(810, 60, 56, 140, { fill: c.glass, w: 2.4 });
        p.rect(20, 170, 860, 16, { fill: paperColor, shade: false, stroke: null });
        p.rect(14, 250, 872, 16, { fill: dark, shade: false });
      },
      1.1,
    );
  },

  garbageTruck(this: ArtBaker, colour: number) {
    return this.bake(`garbage-${colour}`, 440, 220, (p) => paintTruck(p, 440, 220, colour, 0xf4f2ec, true), 1.2);
  },

  flatbedTruck(this: ArtBaker, colour: number) {
    return this.bake(`flatbed-${colour}`, 480, 220, (p) => paintTruck(p, 480, 220, c.woodDark, colour, false), 1.2);
  },

  /** The white police pickup with a blue and red stripe and a light bar. */
  policePickup(this: ArtBaker) {
    return this.bake(
      'police-pickup',
      480,
      220,
      (p) => {
        paintTruck(p, 480, 220, 0xf4f2ec, 0xf4f2ec, false);
        p.rect(10, 158, 456, 8, { fill: 0x2f6fae, shade: false, stroke: null });
        p.rect(10, 166, 456, 6, { fill: 0xe0473c, shade: false, stroke: null });
        p.rect(340, 48, 30, 12, { fill: 0xe0473c, shade: false, w: 2 });
        p.rect(370, 48, 30, 12, { fill: 0x2f6fae, shade: false, w: 2 });
      },
      1.2,
    );
  },

  /** A three-wheeled delivery motorbike with a load bed of the colour and three boxes of fruit. */
  cargoTrike(this: ArtBaker, colour: number) {
    return this.bake(
      `cargo-${colour}`,
      320,
      170,
      (p) => {
        p.rect(20, 70, 170, 56, { fill: colour });
        for (const x of [30, 84, 138]) {
          p.rect(x, 38, 44, 34, { fill: c.wood });
          p.circle(x + 14, 36, 8, { fill: 0xf2b635, w: 1.6 });
          p.circle(x + 30, 36, 8, { fill: 0xe0732c, w: 1.6 });
        }
        p.path('M190 120 Q230 70 276 100 L290 126 Z', { fill: shadeColor(colour, 0.1) });
        p.round(216, 66, 46, 16, 7, { fill: 0x4a4440, shade: false });
        p.line([[270, 100], [286, 50], [300, 46]], { stroke: chrome, w: 4 });
        p.circle(294, 64, 7, { fill: lamp, shade: false, w: 2 });
      },
      1.25,
    );
  },

  /** The night noodle cart; its painted sign always reads left to right. */
  noodleCart(this: ArtBaker, mirrored = false) {
    return this.bake(`noodle-cart${mirrored ? '-m' : ''}`, 320, 270, (p) => {
      const { ctx } = p;
      ctx.save();
      if (mirrored) {
        ctx.translate(320, 0);
        ctx.scale(-1, 1);
      }
      p.shadow(160, 262, 140, 7);
      p.rect(30, 130, 220, 100, { fill: c.wood });
      p.rect(40, 60, 130, 70, { fill: c.glass, alpha: 0.8 });
      p.ellipse(214, 118, 30, 12, { fill: c.steel });
      p.rect(186, 80, 56, 38, { fill: c.steel });
      p.line([[250, 130], [300, 120]], { stroke: c.woodDark, w: 6 });
      p.line([[60, 60], [60, 20], [90, 20]], { w: 3 });
      p.circle(96, 26, 9, { fill: 0xffd27a, shade: false, w: 2 });
      p.circle(60, 238, 22, { stroke: c.tire, w: 5 });
      p.circle(220, 238, 22, { stroke: c.tire, w: 5 });
      ctx.restore();
      p.rect(mirrored ? 70 : 30, 150, 220, 44, { fill: 0xc8272d, shade: false });
      ctx.fillStyle = hexColor(paperColor);
      ctx.font = '700 26px "Baloo 2", sans-serif';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      ctx.fillText('HỦ TIẾU GÕ', mirrored ? 180 : 140, 174);
    });
  },

  /** The lion-dance costume with four legs. */
  lion(this: ArtBaker) {
    return this.bake('lion-dance', 300, 220, (p) => {
      for (const x of [60, 100, 190, 230]) p.rect(x, 150, 18, 60, { fill: 0xf2b635, w: 2.4 });
      p.path('M30 150 Q40 70 150 80 Q230 70 250 150 Z', { fill: 0xe0473c });
      for (const x of [70, 120, 170, 220]) p.line([[x, 90], [x - 10, 150]], { stroke: 0xf2b635, w: 4 });
      p.round(220, 40, 76, 80, 24, { fill: 0xe0473c });
      p.circle(262, 66, 10, { fill: paperColor, shade: false, w: 2 });
      p.circle(262, 66, 4, { fill: dark, shade: false, stroke: null });
      p.ellipse(258, 110, 30, 10, { fill: paperColor, shade: false, w: 2 });
    });
  },

  /** The lion-dance drum on its stand. */
  lionDrum(this: ArtBaker) {
    return this.bake('lion-drum', 90, 90, (p) => {
      p.line([[20, 86], [45, 50], [70, 86]], { stroke: c.woodDark, w: 4 });
      p.round(14, 20, 62, 44, 10, { fill: 0xc8272d });
      p.ellipse(45, 22, 31, 8, { fill: 0xf1dca2, w: 2.4 });
    });
  },

  /** A side view of a dog, a cat or (any other species) a rat, with its breed marks. */
  animal(this: ArtBaker, species: string, colour: number, breed = '') {
    return this.bake(`animal3-${species}-${colour}-${breed}`, 150, 100, (p) => paintAnimal(p, species, colour, breed), 2);
  },
};
