import type { DishLook } from './dishLook';

/**
 * Where topping t of the dish lands, by its index in the dish's own list and
 * that list's length, so a topping keeps its place while the others arrive.
 */
export function toppingSpot(dish: Pick<DishLook, 'vessel' | 'toppings'>, t: number, n = dish.toppings.length): [number, number] {
  switch (dish.vessel) {
    case 'wrap':
      return [42 + ((t + 0.5) * 62) / Math.max(1, n), 58 - 4 * (t % 2)];
    case 'cup':
      return [t % 2 === 0 ? 62 : 78, 50 + 14 * t];
    default: {
      const y0 = dish.vessel === 'leaf' ? 60 : 50;
      if (n === 1) return [70, y0 - 4];
      const a = (2 * Math.PI * t) / Math.max(1, n) - Math.PI / 2;
      return [70 + 22 * Math.cos(a), y0 - 4 + 8 * Math.sin(a)];
    }
  }
}
