import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { buildSteps, dishIndex, type Dish, type ServeStep } from '../../content';
import type { WorkSeq } from '../../world';

const stepsByDish = new WeakMap<Dish, readonly ServeStep[]>();

/** A dish's serving steps, worked out once: the catalog never changes. */
function stepsOf(dish: Dish): readonly ServeStep[] {
  let steps = stepsByDish.get(dish);
  if (!steps) {
    steps = buildSteps(dish);
    stepsByDish.set(dish, steps);
  }
  return steps;
}

/**
 * The dish as it looks while a work sequence runs: with the step under way
 * counted in, so what that step adds shows as it starts. Null for a dish
 * the catalog does not know.
 */
export function dishAtStep(art: ArtBaker, dishId: string, work: WorkSeq): Texture | null {
  const dish = dishIndex.get(dishId);
  if (!dish) return null;
  const steps = stepsOf(dish);
  return art.dishStage(dish, steps, Math.min(work.step + 1, steps.length));
}

/** How far a work sequence has come, 0..1: finished steps plus the running one, by time. */
export function workDone(work: WorkSeq): number {
  let total = 0;
  let done = 0;
  work.steps.forEach((step, i) => {
    total += step.time;
    if (i < work.step) done += step.time;
    else if (i === work.step) done += Math.min(work.t, step.time);
  });
  return total > 0 ? done / total : 0;
}
