import { fnv1a } from '../../shared';
import type { Dish, ServeStep } from '../../content';
import type { ArtBaker } from '../ArtBaker';
import { paperColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

/** What the dish pictures read of a dish's catalog record. */
export type DishLook = Pick<Dish, 'id' | 'base' | 'toppings'>;

/** What the dish pictures read of a serving step. */
export type DishStepLook = Pick<ServeStep, 'kind' | 'topping'>;

const toppingColors = [0x6fae5a, 0xe0473c, 0xf3c64b, 0xa96f38, 0xf2b8a2];

/** A bowl of the dish: how full it is (0 to 1), how many toppings lie on it and whether it is packed. */
function paintBowl(p: RoughPainter, dish: DishLook, fill: number, shown: readonly string[], packed: boolean): void {
  p.shadow(70, 118, 56, 6);
  if (fill > 0) p.ellipse(70, 62, 52, 12 * fill + 2, { fill: dish.base, shade: false });
  shown.forEach((topping, i) => {
    p.circle(46 + ((i * 17) % 50), 58 + (i % 2) * 6, 7, { fill: toppingColors[fnv1a(topping) % toppingColors.length], w: 1.6 });
  });
  p.path('M14 62 Q18 116 70 116 Q122 116 126 62 Z', { fill: c.bowlOut });
  if (packed) {
    p.path('M10 64 Q70 30 130 64 Z', { fill: paperColor, shade: false, alpha: 0.7, w: 2 });
    p.line([[66, 40], [74, 22], [84, 40]], { stroke: 0xe0473c, w: 3 });
  }
}

/** Dishes in their vessels, whole, packed or step by step, and a stack of bowls. */
export const foodFamilies = {
  /** The finished dish with all its toppings. */
  dish(this: ArtBaker, dish: DishLook) {
    return this.bake(`dish-${dish.id}`, 140, 124, (p) => paintBowl(p, dish, 1, dish.toppings, false));
  },

  /** The finished dish packed to take away. */
  dishPacked(this: ArtBaker, dish: DishLook) {
    return this.bake(`packed-${dish.id}`, 140, 124, (p) => paintBowl(p, dish, 1, dish.toppings, true));
  },

  /** The dish after its first n preparation steps. */
  dishStage(this: ArtBaker, dish: DishLook, steps: readonly DishStepLook[], n: number) {
    const done = steps.slice(0, Math.max(0, n));
    const shown = done.flatMap((step) => (step.topping ? [step.topping] : []));
    const fill = steps.length === 0 ? 1 : done.length / steps.length;
    return this.bake(`stage-${dish.id}-${n}`, 140, 124, (p) => paintBowl(p, dish, fill, shown, false));
  },

  /** Three stacked bowls with chopsticks. */
  bowlStack(this: ArtBaker) {
    return this.bake('bowl-stack', 70, 50, (p) => {
      for (let i = 0; i < 3; i++) p.path(`M8 ${20 + i * 9} Q12 ${40 + i * 4} 35 ${42 + i * 3} Q58 ${40 + i * 4} 62 ${20 + i * 9} Z`, { fill: c.bowlOut, w: 2 });
      p.line([[20, 10], [60, 4]], { stroke: c.woodDark, w: 2.4 });
      p.line([[20, 14], [62, 10]], { stroke: c.woodDark, w: 2.4 });
    });
  },
};
