import { houseUse } from '../../../shared';
import type { Sim } from '../../../world';
import { streetHouses } from '../streetHouses';

/** A balcony of a tube house as the frame finds it. */
export interface Balcony {
  /** "t<block>-<lot>-<floor>". */
  key: string;
  /** The house key "t<block>-<lot>". */
  house: string;
  left: number;
  right: number;
  /** The feet line. */
  floor: number;
  railTop: number;
  lineY: number;
  door: number;
  doorW: number;
  /** The house is lived in, not only a shop. */
  home: boolean;
}

const INSET = 44;
const FEET_ABOVE_FLOOR = 16;
const RAIL_TOP = 98;
const WALL_TOP = 104;
/** Houses this far outside the view still count. */
const NEAR_VIEW = 100;

/** The balconies of the houses in and near the view [left, right]. */
export function balconies(sim: Sim, left: number, right: number): Balcony[] {
  const list: Balcony[] = [];
  for (const house of streetHouses(sim, left)) {
    if (house.x + house.w < left - NEAR_VIEW || house.x > right + NEAR_VIEW) continue;
    const home = houseUse(house.key) !== 'shop';
    house.floors.forEach((layout, f) => {
      if (!layout.balcony || !layout.door) return;
      list.push({
        key: `${house.key}-${f}`,
        house: house.key,
        left: house.x + INSET,
        right: house.x + house.w - INSET,
        floor: layout.bottom - FEET_ABOVE_FLOOR,
        railTop: layout.bottom - (layout.balcony === 'rail' ? RAIL_TOP : WALL_TOP),
        lineY: layout.lineY,
        door: layout.door.x,
        doorW: layout.door.w,
        home,
      });
    });
  }
  return list;
}
