import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { Rig } from '../../figures';
import type { Look } from '../../shared';
import { INSIDE_LINE, RIG_SCALE } from '../shopGeometry';

/** A small guest's rig scale against a grown-up's. */
const KID_SCALE = 0.66;

export interface PathPoint {
  x: number;
  y: number;
}

/**
 * The walking body of a shop's guest. Inside the shop (above the inside
 * line) it is drawn in the scene's front container, behind the counter
 * front; on the sidewalk in the street's depth layer.
 */
export class VisitorWalker {
  readonly rig: Rig;
  readonly k: number;
  x = 0;
  y = 0;
  face = 1;
  path: PathPoint[] = [];
  inside = false;

  constructor(
    art: ArtBaker,
    look: Look,
    readonly front: Container,
    readonly depth: Container,
    readonly kid = false,
  ) {
    this.rig = new Rig(art, look);
    this.k = kid ? RIG_SCALE * KID_SCALE : RIG_SCALE;
    this.rig.scale.set(this.k);
    depth.addChild(this.rig);
  }

  /** Steps straight toward a point; true on arrival. */
  moveTo(x: number, y: number, dt: number, speed = 100, t = 0): boolean {
    const dx = x - this.x;
    const dy = y - this.y;
    const dist = Math.hypot(dx, dy);
    const step = speed * dt;
    if (Math.abs(dx) > 1) this.face = dx > 0 ? 1 : -1;
    if (dist <= step) {
      this.x = x;
      this.y = y;
    } else {
      this.x += (dx / dist) * step;
      this.y += (dy / dist) * step;
    }
    this.rig.pose('walk', t);
    return dist <= step;
  }

  /** Walks the path; true once it is used up. */
  walk(dt: number, t: number, speed = 100): boolean {
    while (this.path.length > 0) {
      const [next] = this.path;
      if (!this.moveTo(next.x, next.y, dt, speed, t)) return false;
      this.path.shift();
      return this.path.length === 0;
    }
    return true;
  }

  /** Places the rig, re-parenting it as it crosses the inside line. */
  sync(): void {
    const inside = this.y < INSIDE_LINE;
    if (inside !== this.inside || this.rig.parent === null) {
      this.inside = inside;
      (inside ? this.front : this.depth).addChild(this.rig);
    }
    this.rig.position.set(this.x, this.y);
    this.rig.scale.set(this.k * this.face, this.k);
    this.rig.zIndex = this.y;
  }

  destroy(): void {
    this.rig.destroy({ children: true });
  }
}
