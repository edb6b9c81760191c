import { shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';
import type { DishLook, DishState } from './dishLook';
import { grainMound } from './grainMound';
import { drawTopping } from './toppingShapes';
import { toppingSpot } from './toppingSpot';

const bowlWhite = 0xf4fafd;
const bowlHatch = 0x9fc6dd;
const bowlInside = 0xe4eef4;
const bananaLeaf = 0x5f9e4c;
const leafVein = 0x3f7a36;
const red = 0xe0473c;
const glass = 0xeaf5fb;
const breadCut = 0xa9743c;
const score = 0xc9a15e;
const paperBag = 0xf3ead6;

/** The toppings shown, each at its own spot in the dish's list; ids the dish does not list keep the next free index. */
function toppings(p: RoughPainter, dish: DishLook, shown: readonly string[]): void {
  shown.forEach((id, i) => {
    const index = dish.toppings.indexOf(id);
    const [x, y] = toppingSpot(dish, index >= 0 ? index : i);
    drawTopping(p, id, x, y);
  });
}

function bowl(p: RoughPainter, dish: DishLook, state: DishState): void {
  p.shadow(70, 108, 48, 7);
  p.poly([[18, 56], [122, 56], [106, 102], [34, 102]], { fill: bowlWhite, shade: bowlHatch, w: 3.5 });
  p.line([[30, 78], [110, 78]], { stroke: c.bowlOut, w: 3 });
  p.ellipse(70, 55, 53, 15, { fill: c.bowlOut, w: 3.5 });
  if (state.filled) grainMound(p, 70, 52, 44, 16, dish.base);
  else p.ellipse(70, 55, 45, 11, { fill: bowlInside, shade: false, stroke: null });
  toppings(p, dish, state.toppings);
}

function leaf(p: RoughPainter, dish: DishLook, state: DishState): void {
  if (state.packed) {
    p.shadow(70, 108, 54, 7);
    p.poly([[26, 100], [114, 100], [120, 60], [70, 34], [20, 60]], { fill: bananaLeaf, gap: 6, w: 3 });
    p.line([[70, 34], [70, 100]], { stroke: leafVein, w: 2.5 });
    p.line([[20, 76], [120, 76]], { stroke: red, w: 3.5 });
    return;
  }
  p.shadow(70, 108, 54, 7);
  p.path('M10 92 Q30 66 70 64 Q112 64 132 90 Q108 110 70 108 Q30 110 10 92 Z', { fill: bananaLeaf, w: 3 });
  p.path('M18 92 Q70 84 124 90', { stroke: leafVein, w: 2 });
  if (state.filled) grainMound(p, 70, 74, 46, 26, dish.base);
  toppings(p, dish, state.toppings);
}

function cup(p: RoughPainter, dish: DishLook, state: DishState): void {
  p.shadow(70, 112, 36, 7);
  if (state.filled) p.poly([[40, 40], [100, 40], [94, 104], [46, 104]], { fill: dish.base, stroke: null });
  toppings(p, dish, state.toppings);
  p.poly([[34, 30], [106, 30], [96, 106], [44, 106]], { fill: glass, shade: false, stroke: null, alpha: 0.35 });
  p.poly([[34, 30], [106, 30], [96, 106], [44, 106]], { w: 3.5 });
  if (state.finished) p.line([[84, 38], [104, 4]], { stroke: red, w: 6 });
  if (state.packed) p.ellipse(70, 30, 38, 8, { fill: glass, shade: false, alpha: 0.8, w: 2.5 });
}

function bread(p: RoughPainter, dish: DishLook, state: DishState): void {
  p.shadow(70, 108, 50, 7);
  p.path('M14 76 Q16 60 40 58 L104 56 Q126 58 128 74 Q120 92 70 94 Q22 94 14 76 Z', { fill: dish.base, gap: 6, w: 3 });
  if (state.filled) p.path('M20 64 Q70 44 122 62', { stroke: breadCut, w: 2.5 });
  toppings(p, dish, state.toppings);
  if (state.filled) {
    p.path('M18 60 Q24 34 60 32 L96 32 Q124 34 126 58 Q70 46 18 60 Z', { fill: shadeColor(dish.base, -0.1), w: 3 });
  } else {
    p.path('M16 62 Q70 50 126 62', { w: 2.5 });
  }
  const top = state.filled ? 42 : 70;
  for (const x of [52, 82]) p.line([[x, top], [x + 8, top - 8]], { stroke: score, w: 2.5 });
  if (state.packed) p.poly([[10, 70], [132, 70], [124, 106], [18, 106]], { fill: paperBag, w: 2.5 });
}

/** Draws a dish in its vessel at a state of its preparation, on 140 × 124. */
export function drawDish(p: RoughPainter, dish: DishLook, state: DishState): void {
  switch (dish.vessel) {
    case 'bowl':
      return bowl(p, dish, state);
    case 'leaf':
      return leaf(p, dish, state);
    case 'cup':
      return cup(p, dish, state);
    default:
      return bread(p, dish, state);
  }
}
