import { goodsCatalog } from '../../content';
import type { Sim } from '../Sim';

/** How the ticket stand is drawn at its level (`tower` once it is the lottery tower). */
export function ticketStandArt(sim: Sim): string | undefined {
  const goods = goodsCatalog.list()[0];
  return goods ? sim.levelOf(goods).art : undefined;
}
