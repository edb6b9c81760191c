import type { DishLook, DishState, DishStepLook } from './dishLook';

const baseKinds = new Set(['scoop', 'pour', 'tear']);

/** The finished dish, packed to take away or not. */
export function finishedDish(dish: DishLook, packed: boolean): DishState {
  return { filled: true, toppings: dish.toppings, packed, finished: true };
}

/**
 * The dish after the first n of its steps; null while the vessel is not
 * there yet (the steps hold a `take` that has not run).
 */
export function dishStageState(steps: readonly DishStepLook[], n: number): DishState | null {
  const done = steps.slice(0, Math.max(0, n));
  if (!done.some((s) => s.kind === 'take') && steps.some((s) => s.kind === 'take')) return null;
  const plain = done.filter((s) => !s.topping);
  return {
    filled: plain.some((s) => baseKinds.has(s.kind)),
    toppings: done.flatMap((s) => (s.topping ? [s.topping] : [])),
    packed: plain.some((s) => s.kind === 'wrap'),
    finished: plain.some((s) => s.kind === 'place'),
  };
}
