import type { ArtBaker } from '../ArtBaker';
import { dishStageState, drawDish, finishedDish, type DishLook, type DishStepLook } from '../food';
import { streetPalette as c } from '../palette';

export type { DishLook, DishStepLook } from '../food';

/** Dishes in their vessels, whole, packed or step by step, and a stack of bowls. */
export const foodFamilies = {
  /** The finished dish with all its toppings. */
  dish(this: ArtBaker, dish: DishLook) {
    return this.bake(`dish-${dish.id}`, 140, 124, (p) => drawDish(p, dish, finishedDish(dish, false)));
  },

  /** The finished dish packed to take away. */
  dishPacked(this: ArtBaker, dish: DishLook) {
    return this.bake(`packed-${dish.id}`, 140, 124, (p) => drawDish(p, dish, finishedDish(dish, true)));
  },

  /** The dish after its first n preparation steps; empty until the vessel is taken. */
  dishStage(this: ArtBaker, dish: DishLook, steps: readonly DishStepLook[], n: number) {
    return this.bake(`stage-${dish.id}-${n}`, 140, 124, (p) => {
      const state = dishStageState(steps, n);
      if (state) drawDish(p, dish, state);
    });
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
