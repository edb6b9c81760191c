import type { ArtBaker } from '../../art';
import { goodsCatalog } from '../../content';
import type { Sim } from '../../world';
import type { Rig } from '../rig/Rig';
import type { ActContext } from '../../acts';

/** The ticket stand's levels in the order of their pictures, for an act's tier. */
const standLevels = ['cabinet', 'umbrella', 'agency', 'tower'];
const COUNTER_RISE = 118;
const COUNTER_WIDTH = 200;

/** The stall kind whose acts a figure plays, and what those acts are given. */
export interface StallActs {
  kind: string;
  ctx: ActContext;
}

/** What a stall act is given: the lot's stall (or the ticket stand), the figure and its counter. */
export function actContext(sim: Sim, rig: Rig, art: ArtBaker, x: number, y: number, dir: number, slotIndex: number | null): StallActs {
  const slot = slotIndex === null ? undefined : sim.slots[slotIndex];
  const base = { rig, art, x, y, dir, counterTop: sim.config.stallY - COUNTER_RISE, counterW: COUNTER_WIDTH, hour: sim.hour, rain: sim.weather.rain };
  if (slot && slot.stallId) return { kind: slot.stallId, ctx: { ...base, counterX: sim.counterX(slot), tier: slot.tier } };
  const first = goodsCatalog.list()[0];
  const level = first ? standLevels.indexOf(sim.levelOf(first).art) : -1;
  return { kind: 'veso', ctx: { ...base, counterX: sim.config.standX, tier: level < 0 ? 1 : level + 1 } };
}
