import { shadeColor } from '../palette';
import type { Point, RoughPainter } from '../RoughPainter';
import { motorbikeModels, type MotorbikeModel, type MotorbikeModelName } from './motorbikeModels';

const chrome = 0xd8dfe6;
const dark = 0x3c3a38;
const lamp = 0xf6e2a8;
const brown = 0x6b5136;
const cream = 0xf3eada;
const gold = 0xf2c43d;
const mirror = 0xdfeef7;
const glow = 0x7cffd0;
const fin = 0xd9544d;

/** The picture point of a model point: the ground origin is (140, 166). */
const at = (x: number, y: number): Point => [x + 140, y + 166];
const polyAt = (points: Array<[number, number]>): Point[] => points.map(([x, y]) => at(x, y));
/** An SVG path whose numbers are model points, shifted into the picture. */
function pathAt(p: RoughPainter, parts: Array<string | [number, number]>, o: Parameters<RoughPainter['path']>[1]): void {
  p.path(parts.map((part) => (typeof part === 'string' ? part : at(part[0], part[1]).join(' '))).join(' '), o);
}

interface Bike {
  /** Rear and front wheel x, and the wheel radius. */
  o: number;
  s: number;
  c: number;
  colour: number;
  model: MotorbikeModel;
}

function mudguard(p: RoughPainter, { s, c }: Bike, colour: number): void {
  p.line([at(s - 40, -c - 4), at(s, -c - 40), at(s + 36, -c - 4)], { stroke: colour, w: 4 }, true);
}

function fork(p: RoughPainter, { s, c }: Bike, from: [number, number], colour = chrome, w = 4): void {
  p.line([at(from[0], from[1]), at(s, -c)], { stroke: colour, w });
}

function stepThrough(p: RoughPainter, bike: Bike, dream: boolean): void {
  const { o, s, c, colour } = bike;
  pathAt(p, ['M', [o - 38, -c - 6], 'Q', [o - 30, -c - 44], [o + 16, -c - 40], 'L', [o + 70, -c - 36], 'L', [o + 70, -c - 10], 'Z'], { fill: colour, gap: 7 });
  p.round(...at(o - 14, -c - 58), 104, 18, 8, { fill: dream ? brown : dark, shade: false });
  if (dream) p.rect(...at(o - 44, -c - 52), 36, 8, { fill: chrome, shade: false, w: 2 });
  p.line([at(o + 70, -c - 20), at(10, -18), at(30, -26), at(s - 34, -30)], { stroke: shadeColor(colour, 0.3), w: 7 }, true);
  const shield = dream ? colour : cream;
  pathAt(p, ['M', [s - 44, -26], 'L', [s - 30, -c - 64], 'Q', [s - 10, -c - 76], [s - 2, -c - 56], 'L', [s - 18, -30], 'Z'], { fill: shield });
  fork(p, bike, [s - 8, -c - 56]);
  p.line([at(s - 26, -c - 84), at(s + 14, -c - 88)], { stroke: chrome, w: 4 });
  p.circle(...at(s + 6, -c - 70), 11, { fill: lamp, shade: false, w: 2.5 });
  mudguard(p, bike, shield);
}

function wave(p: RoughPainter, bike: Bike): void {
  const { o, s, c, colour } = bike;
  p.poly(polyAt([[o - 40, -c - 12], [o - 30, -c - 42], [o + 72, -c - 44], [o + 84, -c - 12]]), { fill: colour });
  p.line([at(o + 6, -c - 36), at(o + 60, -c - 28)], { stroke: 0xffffff, w: 6, alpha: 0.7 });
  p.round(...at(o - 16, -c - 60), 100, 18, 8, { fill: dark, shade: false });
  p.line([at(o + 80, -c - 20), at(10, -22), at(s - 36, -32)], { stroke: dark, w: 7 }, true);
  p.poly(polyAt([[s - 50, -28], [s - 36, -c - 60], [s - 4, -c - 66], [s - 14, -30]]), { fill: colour });
  fork(p, bike, [s - 12, -c - 58]);
  p.line([at(s - 24, -c - 84), at(s + 14, -c - 70)], { stroke: colour, w: 9 });
  p.line([at(s - 24, -c - 84), at(s + 14, -c - 70)], { w: 2 });
  p.ellipse(...at(s + 14, -c - 76), 8, 6, { fill: lamp, shade: false, w: 2 });
  mudguard(p, bike, colour);
}

function scooter(p: RoughPainter, bike: Bike, sh: boolean): void {
  const { o, s, c, colour, model } = bike;
  pathAt(
    p,
    ['M', [o - 42, -c - 8], 'Q', [o - 44, -c - 56], [o + 10, -c - 58], 'L', [o + 80, -c - 50], 'Q', [o + 92, -c - 30], [o + 84, -c - 8], 'Z'],
    { fill: colour },
  );
  p.rect(...at(o + 66, -c - 16), s - o - 110, 14, { fill: dark, shade: false });
  const seatW = sh ? 104 : 90;
  p.round(...at(model.seat[0] - seatW / 2 + 8, model.seat[1]), seatW, 18, 8, { fill: dark, shade: false });
  if (sh) {
    p.round(...at(o - 62, -c - 96), 46, 36, 8, { fill: dark, shade: false });
    p.line([at(o - 30, -c - 30), at(o + 76, -c - 26)], { stroke: chrome, w: 3 });
  }
  pathAt(p, ['M', [s - 46, -c - 12], 'Q', [s - 44, -c - 70], [s - 12, -c - 84], 'Q', [s + 22, -c - 60], [s + 8, -c - 12], 'Z'], { fill: colour });
  fork(p, bike, [s - 6, -c - 30], dark, 5);
  p.line([at(s - 30, -c - 88), at(model.grip[0], model.grip[1])], { stroke: dark, w: 5 });
  p.ellipse(...at(s + 10, -c - 50), 9, 12, { fill: lamp, shade: false, w: 2 });
  mudguard(p, bike, colour);
}

function sport(p: RoughPainter, bike: Bike, custom: boolean): void {
  const { o, s, c, colour, model } = bike;
  if (custom) p.poly(polyAt([[o - 30, -c - 24], [o - 62, -c - 50], [o - 16, -c - 42]]), { fill: fin });
  p.poly(polyAt([[o - 44, -c - 48], [o - 10, -c - 60], [o + 70, -c - 62], [s - 30, -c - 44], [s - 46, -c - 10], [o + 50, -c - 4], [o + 10, -c - 30]]), { fill: colour });
  p.poly(polyAt([[o + 60, -c - 60], [o + 80, -c - 84], [s - 44, -c - 86], [s - 28, -c - 62]]), { fill: colour });
  p.line([at(o - 20, -c - 50), at(s - 50, -c - 40)], { stroke: 0xffffff, w: 5, alpha: 0.8 });
  p.round(...at(model.seat[0] - 36, model.seat[1]), 72, 14, 6, { fill: dark, shade: false });
  fork(p, bike, [s - 20, -c - 62], gold, 6);
  p.line([at(s - 30, -c - 74), at(model.grip[0], model.grip[1])], { stroke: dark, w: 4 });
  p.poly(polyAt([[s - 26, -c - 82], [s - 4, -c - 86], [s + 14, -c - 60], [s - 10, -c - 50]]), { fill: colour });
  p.ellipse(...at(s + 6, -c - 64), 7, 6, { fill: lamp, shade: false, w: 2 });
  if (custom) {
    p.line([at(s - 24, -c - 84), at(s - 30, -c - 124)], { stroke: dark, w: 2.5 });
    p.ellipse(...at(s - 30, -c - 128), 9, 5, { fill: mirror, shade: false, w: 2 });
    p.rect(...at(o - 10, -c + 8), s - o + 10, 5, { fill: glow, shade: false, stroke: null, alpha: 0.8 });
  }
  mudguard(p, bike, colour);
}

/** A motorbike body of a model on 280 × 170, facing right, without its wheels. */
export function paintMotorbike(p: RoughPainter, colour: number, name: MotorbikeModelName): void {
  const model = motorbikeModels[name];
  const [o, s] = model.wheels;
  const bike: Bike = { o, s, c: model.r, colour, model };
  p.shadow(140, 164, 118, 7);
  if (name !== 'sh' && name !== 'vision') {
    p.poly(polyAt([[o - 6, -model.r - 4], [o + 60, -model.r + 6], [o + 64, -model.r + 16], [o - 2, -model.r + 12]]), { fill: chrome });
  }
  switch (name) {
    case 'cub':
    case 'dream':
      stepThrough(p, bike, name === 'dream');
      break;
    case 'wave':
      wave(p, bike);
      break;
    case 'sh':
    case 'vision':
      scooter(p, bike, name === 'sh');
      break;
    case 'exciter':
    case 'do':
      sport(p, bike, name === 'do');
      break;
  }
  const [fx, fy] = model.foot;
  p.line([at(fx - 10, fy + 2), at(fx + 12, fy + 2)], { stroke: dark, w: 4 });
  p.circle(...at(model.grip[0], model.grip[1]), 4, { fill: dark, shade: false, stroke: null });
}
