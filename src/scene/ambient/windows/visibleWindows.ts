import type { Sim } from '../../../world';
import { streetHouses } from '../streetHouses';

/** Half of a house window, the pane one vignette fills. */
export interface HalfWindow {
  /** Centre x. */
  x: number;
  sill: number;
  /** Width of the half. */
  w: number;
}

/** Upper-floor windows are this tall, as the house fronts draw them. */
export const WINDOW_H = 140;
/** A house shows vignettes only while its centre is this far inside the view. */
const CENTRE_INSIDE = 80;

/** The half windows of the houses well inside the view [left, right]. */
export function visibleWindows(sim: Sim, left: number, right: number): HalfWindow[] {
  const list: HalfWindow[] = [];
  for (const house of streetHouses(sim, left)) {
    if (house.centre < left + CENTRE_INSIDE || house.centre > right - CENTRE_INSIDE) continue;
    for (const floor of house.floors) {
      for (const win of floor.windows) {
        const half = win.w / 2;
        const sill = win.top + WINDOW_H;
        list.push({ x: win.x + half / 2, sill, w: half }, { x: win.x + half + half / 2, sill, w: half });
      }
    }
  }
  return list;
}
