import { alternateSign, lotteryStageSizes, type ArtBaker, type Overlay } from '../../art';
import { goodsCatalog, stallCatalog, tierDef } from '../../content';
import { blockLeft, blockWidth } from '../../shared';
import type { Sim } from '../../world';
import { SIDEWALK_TOP } from '../sceneLayout';

/** Stall tiers drawn into the street picture behind their counter. */
const PAINTED_TIERS = new Set(['shop', 'building']);
const SHOP_WIDTH = 500;
/** How much of the lottery stage's width is its own margin at the corner house, by level. */
const LOTTERY_MARGIN: Partial<Record<string, number>> = { agency: 40, tower: 60 };
const CORNER_PAD = 12;

/** The grown stalls of a block, painted into its street picture. */
export function blockOverlays(art: ArtBaker, sim: Sim, block: number): Overlay[] {
  const left = blockLeft(sim.config, block);
  const overlays: Overlay[] = [];
  for (const slot of sim.ownedSlots) {
    if (slot.x < left || slot.x >= left + blockWidth || !slot.stallId) continue;
    const tierArt = tierDef(slot.tier).art;
    if (!PAINTED_TIERS.has(tierArt) || !stallCatalog.has(slot.stallId)) continue;
    const stall = stallCatalog.get(slot.stallId);
    const door = tierArt === 'shop' ? alternateSign(slot.index) : 0;
    const x = slot.x - left;
    overlays.push({
      key: `${stall.id}.${tierArt}@${Math.round(x)}`,
      x,
      bottom: SIDEWALK_TOP,
      width: SHOP_WIDTH,
      tex: () => art.stallStage(stall, tierArt, 'back', door),
    });
  }
  return overlays;
}

/** The ticket agency or tower in the corner house, painted into the crossroad picture. */
export function crossroadOverlays(art: ArtBaker, sim: Sim): Overlay[] {
  const first = goodsCatalog.list()[0];
  if (!first) return [];
  const level = sim.levelOf(first).art;
  const margin = LOTTERY_MARGIN[level];
  if (margin === undefined) return [];
  const corner = sim.config.cornerHouse;
  const stageWidth = lotteryStageSizes[level][0];
  return [
    {
      key: `lottery.${level}`,
      x: corner.x + corner.w / 2,
      bottom: SIDEWALK_TOP,
      width: (stageWidth * (corner.w + CORNER_PAD)) / (stageWidth - margin),
      tex: () => art.lottery(level, 'back'),
    },
  ];
}
