import { floorLayout, houseLots, type FloorLayout } from '../../art';
import { tierDef } from '../../content';
import { blockLeft, blockWidth, specialBlocks } from '../../shared';
import type { Sim } from '../../world';
import { SIDEWALK_TOP } from '../sceneLayout';

/** The balconies and windows are looked for in this many blocks from the first one in view. */
const BLOCKS_SCANNED = 5;
/** A house whose centre has one of the player's buildings this near is built over. */
const BUILT_OVER = 60;
const SHOP_FRONT_H = 330;
const FLOOR_H = 250;

/** A tube house of the street as its picture draws it, with the layout of each upper floor. */
export interface StreetHouse {
  /** "t<block>-<lot>". */
  key: string;
  x: number;
  w: number;
  centre: number;
  floors: FloorLayout[];
}

/** The player's buildings stand over these x (their counters). */
function buildingXs(sim: Sim): number[] {
  return sim.ownedSlots.filter((slot) => tierDef(slot.tier).art === 'building').map((slot) => sim.counterX(slot));
}

/**
 * The tube houses of the blocks from the first one at `left` on, skipping
 * the landmark blocks and the houses one of the player's buildings has
 * grown over. Odd blocks swap the two lots' heights, as the block pictures do.
 */
export function streetHouses(sim: Sim, left: number): StreetHouse[] {
  const first = Math.max(0, Math.floor((left - sim.config.crossWidth) / blockWidth));
  const buildings = buildingXs(sim);
  const houses: StreetHouse[] = [];
  for (let block = first; block < first + BLOCKS_SCANNED; block++) {
    if (specialBlocks.has(block)) continue;
    const parity = block % 2;
    houseLots.forEach((lot, index) => {
      const x = blockLeft(sim.config, block) + lot.x;
      const centre = x + lot.w / 2;
      if (buildings.some((bx) => Math.abs(bx - centre) <= BUILT_OVER)) return;
      const height = parity === 0 ? lot.h : houseLots[1 - index].h;
      const count = Math.floor((height - SHOP_FRONT_H) / FLOOR_H);
      const seed = index + 4 * parity + 1;
      const floors: FloorLayout[] = [];
      for (let f = 0; f < count; f++) floors.push(floorLayout(x, lot.w, f, seed, SIDEWALK_TOP));
      houses.push({ key: `t${block}-${index}`, x, w: lot.w, centre, floors });
    });
  }
  return houses;
}
