import { toppingCatalog } from '../catalogs';
import type { Dish, ServeKind, ServeStep, Vessel } from '../records';

export interface VesselTemplate {
  /** Steps before the toppings. */
  start: ServeStep[];
  /** Steps after them. */
  finish: ServeStep[];
}

const step = (kind: ServeKind, label: string, time: number): ServeStep => ({ kind, label, time });

export const vesselTemplates: Readonly<Record<Vessel, VesselTemplate>> = {
  bowl: {
    start: [step('take', 'Lấy tô', 0.5), step('scoop', 'Xới cơm', 0.9)],
    finish: [step('hand', 'Đưa khách · thu tiền', 0.7)],
  },
  leaf: {
    start: [step('take', 'Trải lá chuối', 0.5), step('scoop', 'Xúc xôi', 0.9)],
    finish: [step('wrap', 'Gói lại', 0.6), step('hand', 'Đưa khách · thu tiền', 0.6)],
  },
  cup: {
    start: [step('take', 'Lấy ly', 0.4), step('pour', 'Rót', 1)],
    finish: [step('place', 'Cắm ống hút', 0.4), step('hand', 'Đưa khách · thu tiền', 0.6)],
  },
  wrap: {
    start: [step('take', 'Lấy ổ bánh', 0.4), step('tear', 'Xẻ bánh', 0.6)],
    finish: [step('wrap', 'Bỏ túi', 0.5), step('hand', 'Đưa khách · thu tiền', 0.6)],
  },
};

/**
 * The serving steps of a dish: its explicit steps when it has any (the shared list itself,
 * which callers only read), else its vessel's start, one step per topping, and the finish.
 */
export function buildSteps(dish: Dish): ServeStep[] {
  if (dish.steps && dish.steps.length > 0) return dish.steps;
  const template = vesselTemplates[dish.vessel];
  const toppingSteps = dish.toppings.map((id): ServeStep => {
    const topping = toppingCatalog.get(id);
    return {
      kind: topping.action ?? 'sprinkle',
      label: `${topping.verb} ${topping.name.toLowerCase()}`,
      time: topping.time ?? 0.6,
      topping: id,
    };
  });
  const copy = (s: ServeStep): ServeStep => ({ ...s });
  return [...template.start.map(copy), ...toppingSteps, ...template.finish.map(copy)];
}

const cash = (): ServeStep => step('cash', 'Thu tiền', 0.5);

/** Taking goods off the shelf, bagging them, cashing up. */
export function pickUpSteps(label: string, time = 0.8): ServeStep[] {
  return [step('take', label, time), step('wrap', 'Bỏ bịch', 0.5), cash()];
}

/** A service done while the customer sits. */
export function seatedSteps(label: string, time: number): ServeStep[] {
  return [step('take', 'Mời khách ngồi', 0.5), step('stir', label, time), cash()];
}

/** A service with its own motion after a first greeting step. */
export function serviceSteps(kind: ServeKind, firstLabel: string, label: string, time: number): ServeStep[] {
  return [step('take', firstLabel, 0.6), step(kind, label, time), cash()];
}

/** A service in the barber's chair. */
export function chairSteps(kind: ServeKind, label: string, time: number): ServeStep[] {
  return [step('take', 'Mời khách ngồi, choàng khăn', 0.6), step(kind, label, time), cash()];
}
