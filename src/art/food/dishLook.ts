import type { Dish, ServeStep } from '../../content';

/** What the dish pictures read of a dish's catalog record. */
export type DishLook = Pick<Dish, 'id' | 'vessel' | 'base' | 'toppings'>;

/** What the dish pictures read of a serving step. */
export type DishStepLook = Pick<ServeStep, 'kind' | 'topping'>;

/** How far a portion has come: the base in, the toppings shown (in step order), packed, finished. */
export interface DishState {
  filled: boolean;
  toppings: readonly string[];
  packed: boolean;
  finished: boolean;
}
