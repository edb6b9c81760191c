import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Sim } from '../../world';
import { gearItem } from './gearItems';
import { gearKey, neighbourGear } from '../../shops';

/** Houses this far beyond the view keep their gear drawn. */
const MARGIN = 400;
const CARRIED_SCALE = 0.8;

/**
 * The tables, crates, sacks, racks, signs and stools that the neighbour
 * shops put on the sidewalk: each piece is built once and dropped when its
 * house leaves the view; a piece a shopkeeper carries follows the carry point.
 */
export class SidewalkGearView {
  readonly items = new Map<string, Container>();
  private readonly seen = new Set<string>();
  private readonly sim: Sim;
  private readonly art: ArtBaker;
  private readonly depth: Container;

  constructor(sim: Sim, art: ArtBaker, depth: Container) {
    this.sim = sim;
    this.art = art;
    this.depth = depth;
  }

  update(): void {
    const sim = this.sim;
    this.seen.clear();
    for (const house of sim.houses(sim.viewLeft - MARGIN, sim.viewRight + MARGIN)) {
      sim.gearOf(house).forEach((piece, index) => {
        const key = gearKey(house.key, index);
        this.seen.add(key);
        let item = this.items.get(key);
        if (!item) {
          item = gearItem(this.art, piece.kind, house.shop);
          this.items.set(key, item);
          this.depth.addChild(item);
        }
        const entry = neighbourGear.get(key);
        if (entry?.carry) {
          item.position.set(entry.carry.x, entry.carry.y);
          item.zIndex = entry.carry.z;
          item.scale.set(CARRIED_SCALE);
          item.visible = true;
        } else {
          item.position.set(piece.x, piece.y);
          item.zIndex = piece.y;
          item.scale.set(1);
          item.visible = entry ? entry.shown : sim.gearOut(house, index);
        }
      });
    }
    for (const [key, item] of this.items) {
      if (this.seen.has(key)) continue;
      item.destroy({ children: true });
      this.items.delete(key);
    }
  }
}
