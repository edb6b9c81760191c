import { Container, Graphics } from 'pixi.js';
import { inkColor } from '../../art';
import type { House, Sim } from '../../world';
import { approach } from '../shopGeometry';

const GATE = 0x2e2a28;
const WOOD = 0x8a5a3a;
const PANEL = 0x5a3a26;
const KNOB = 0xe0b354;
const LEAF_W = 100;
const LEAF_H = 258;
const LEAF_TOP = 918;
const SWING_RATE = 3;
/** The world's door state above which a home door stands open. */
const OPEN_ABOVE = 0.3;

/** The door of a home: an iron gate, or a wooden door in a house that is also a shop. */
export class DoorLeaf {
  readonly leaf = new Container();
  open = 0;

  constructor(readonly h: House, back: Container) {
    const g = new Graphics();
    if (h.use === 'mixed') {
      g.rect(0, 0, LEAF_W, LEAF_H).fill(WOOD).stroke({ width: 3, color: inkColor });
      g.rect(12, 18, 76, 100).stroke({ width: 2, color: PANEL });
      g.rect(12, 138, 76, 100).stroke({ width: 2, color: PANEL });
      g.circle(86, 136, 5).fill(KNOB);
    } else {
      g.rect(0, 0, LEAF_W, LEAF_H).stroke({ width: 4, color: GATE });
      for (let x = 8; x < LEAF_W; x += 16) g.moveTo(x, 0).lineTo(x, LEAF_H).stroke({ width: 3, color: GATE });
    }
    this.leaf.addChild(g);
    this.leaf.position.set((h.homeDoor ?? h.center) - LEAF_W / 2, LEAF_TOP);
    back.addChild(this.leaf);
  }

  update(sim: Sim, dt: number): void {
    const door = this.h.homeDoor;
    const wantOpen = door !== null && (sim.doors.get(door) ?? 0) > OPEN_ABOVE;
    this.open = approach(this.open, wantOpen ? 1 : 0, SWING_RATE * dt);
    this.leaf.scale.x = 1 - 0.85 * this.open;
  }

  destroy(): void {
    this.leaf.destroy({ children: true });
  }
}
