import type { ArtBaker, RoughPainter } from '../../../art';
import { shopPropBaker } from '../../scene/shopPropBaker';

const INK = 0x3c3a38;
const STEEL = 0x9aa3ad;
const WHITE = 0xfffdf6;
const CREAM = 0xf3efe4;

/** A pair of frames with tinted lenses, 42 × 16. */
function frames(p: RoughPainter, rim: number, lens: number, alpha: number): void {
  p.round(2, 2, 16, 12, 4, { fill: lens, alpha, stroke: rim, w: 1.8 });
  p.round(24, 2, 16, 12, 4, { fill: lens, alpha, stroke: rim, w: 1.8 });
  p.line([[18, 6], [24, 6]], { stroke: rim, w: 1.6 });
}

/** The optician's own props, baked on first use. */
export function opticianProps(art: ArtBaker) {
  const bake = shopPropBaker(art, 'step', 'gl');
  return {
    sun: bake('sun', 42, 16, (p) => frames(p, INK, 0x2f3b4c, 0.95)),
    gold: bake('gold', 42, 16, (p) => frames(p, 0xe0b354, 0xdff0f8, 0.6)),
    fog: bake('fog', 42, 16, (p) => frames(p, INK, 0xf4f4f0, 0.95)),
    blue: bake('blue', 42, 16, (p) => frames(p, 0x3f7fb5, 0xbfe3f5, 0.75)),
    trial: bake('trial', 46, 18, (p) => {
      p.circle(11, 9, 7, { fill: 0xdff0f8, alpha: 0.6, stroke: STEEL, w: 2 });
      p.circle(35, 9, 7, { fill: 0xdff0f8, alpha: 0.6, stroke: STEEL, w: 2 });
      p.line([[18, 9], [28, 9]], { stroke: STEEL, w: 2 });
    }),
    chart: bake('chart', 40, 64, (p) => {
      p.rect(1, 1, 38, 62, { fill: WHITE });
      const rows = [[20, 9, 7], [20, 20, 5], [20, 29, 4], [20, 37, 3], [20, 44, 2.4], [20, 51, 2]] as const;
      for (const [x, y, h] of rows) {
        const n = Math.round(18 / (h + 1));
        for (let i = 0; i < n; i++) p.rect(x - (n * (h + 1)) / 2 + i * (h + 1), y - h / 2, h * 0.7, h, { fill: INK, stroke: null, shade: false });
      }
    }),
    stick: bake('stick', 34, 6, (p) => p.line([[2, 3], [32, 3]], { stroke: 0xc98f3f, w: 2.4 })),
    occluder: bake('occluder', 12, 26, (p) => {
      p.ellipse(6, 7, 5, 6, { fill: INK });
      p.rect(5, 12, 2, 13, { fill: INK });
    }),
    cloth: bake('cloth', 16, 12, (p) => p.round(1, 1, 14, 10, 3, { fill: 0xe7a0b8 })),
    tiny: bake('tiny', 20, 5, (p) => {
      p.rect(1, 1, 9, 3, { fill: 0xd9544d });
      p.line([[10, 2.5], [19, 2.5]], { stroke: STEEL, w: 1.2 });
    }),
    edger: bake('edger', 46, 34, (p) => {
      p.round(2, 8, 42, 24, 4, { fill: CREAM });
      p.rect(8, 2, 20, 8, { fill: 0xbfe3f5, alpha: 0.8 });
      p.circle(36, 18, 4, { fill: 0x4caf64, stroke: null });
    }),
    lensometer: bake('lensometer', 30, 44, (p) => {
      p.rect(6, 30, 18, 12, { fill: CREAM });
      p.rect(12, 6, 6, 26, { fill: STEEL });
      p.circle(15, 8, 6, { fill: INK });
    }),
    refractor: bake('refractor', 40, 48, (p) => {
      p.rect(8, 34, 24, 12, { fill: CREAM });
      p.round(4, 4, 32, 30, 6, { fill: 0xe6f2f8 });
      p.circle(20, 18, 6, { fill: INK });
    }),
    heater: bake('heater', 30, 26, (p) => {
      p.rect(2, 10, 26, 14, { fill: 0xd9544d });
      p.rect(6, 4, 18, 7, { fill: STEEL });
    }),
    tank: bake('tank', 34, 20, (p) => {
      p.rect(2, 4, 30, 14, { fill: STEEL });
      p.rect(5, 6, 24, 6, { fill: 0xbfe3f5, shade: false });
    }),
    case: bake('case', 24, 12, (p) => p.round(1, 1, 22, 10, 5, { fill: 0x3f7fb5 })),
    pack: bake('pack', 16, 20, (p) => {
      p.rect(1, 1, 14, 18, { fill: WHITE });
      p.rect(3, 5, 10, 4, { fill: 0x3f7fb5, shade: false });
    }),
    lens: bake('lens', 12, 12, (p) => p.circle(6, 6, 5, { fill: 0xdff0f8, alpha: 0.8 })),
    paper: bake('paper', 26, 20, (p) => {
      p.rect(1, 1, 24, 18, { fill: WHITE });
      for (const y of [6, 10, 14]) p.line([[4, y], [22, y]], { stroke: STEEL, w: 1 });
    }),
    contact: bake('contact', 16, 10, (p) => {
      p.round(1, 1, 14, 8, 3, { fill: 0xe6f2f8 });
      p.circle(5, 5, 2.4, { fill: 0x8a5a3a, stroke: null });
      p.circle(11, 5, 2.4, { fill: 0x8a5a3a, stroke: null });
    }),
    tweezers: bake('tweezers', 18, 6, (p) => p.line([[1, 1], [17, 3], [1, 5]], { stroke: STEEL, w: 1.2 })),
  };
}

export type OpticianProps = ReturnType<typeof opticianProps>;
