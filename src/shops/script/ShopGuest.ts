import type { Container, Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Rig } from '../../figures';
import type { Look } from '../../shared';
import { VisitorWalker, type PathPoint } from '../scene/VisitorWalker';
import { RIG_SCALE, SHOP_FLOOR_Y } from '../shopGeometry';

export type CarryMode = 'hand' | 'chest' | 'shoulder';

const WALK_SPEED = 100;
const GONE_FAR = 1000;
const KID_LOWER = 8;

/** How a figure carries something: in the hand, hugged to the chest, or on the shoulder. */
export function carry(rig: Rig, texture: Texture | null, scale = 0.8, mode: CarryMode = 'hand'): void {
  const k = Math.abs(rig.scale.y) / RIG_SCALE;
  const face = rig.scale.x < 0 ? -1 : 1;
  if (!texture || mode === 'hand') {
    rig.hold(texture, scale);
    rig.holdBack(null);
    return;
  }
  if (mode === 'chest') {
    rig.hold(texture, scale);
    rig.reach(rig.x + 22 * k * face, rig.y - 52 * k, 'front', 1, true);
    return;
  }
  rig.hold(null);
  rig.holdBack(texture, 1.8 * scale);
  rig.reach(rig.x, rig.y - 128 * Math.abs(rig.scale.y), 'back');
}

/** A walk-in guest of a script-engine shop. */
export class ShopGuest {
  readonly a: VisitorWalker;
  phase: 'in' | 'here' | 'out' | 'gone' = 'in';
  held: Texture | null = null;
  heldScale = 0.8;
  mode: CarryMode = 'hand';
  lookX = 0;
  readonly browseSeed: number;

  constructor(
    art: ArtBaker,
    look: Look,
    readonly kid: boolean,
    readonly door: number,
    readonly walkY: number,
    public spot: PathPoint,
    front: Container,
    depth: Container,
    random: () => number,
  ) {
    this.a = new VisitorWalker(art, look, front, depth, kid);
    this.browseSeed = random() * 10;
  }

  get rig(): Rig {
    return this.a.rig;
  }

  /** Walks off to either side of the street. */
  leave(random: () => number): void {
    if (this.phase === 'out' || this.phase === 'gone') return;
    const side = random() < 0.5 ? -1 : 1;
    this.phase = 'out';
    this.a.path = [
      { x: this.door + 20 * side, y: SHOP_FLOOR_Y + 14 },
      { x: this.door + GONE_FAR * side, y: this.walkY + (this.kid ? KID_LOWER : 0) },
    ];
  }

  update(t: number, dt: number): void {
    const rig = this.rig;
    switch (this.phase) {
      case 'in':
        if (this.a.walk(dt, t, WALK_SPEED)) this.phase = 'here';
        carry(rig, this.held, this.heldScale, this.mode);
        return;
      case 'here':
        if (Math.abs(this.lookX - this.a.x) > 1) this.a.face = this.lookX > this.a.x ? 1 : -1;
        rig.pose(Math.sin(0.6 * t + this.browseSeed) > 0.55 && !this.held ? 'point' : 'wait', t);
        carry(rig, this.held, this.heldScale, this.mode);
        return;
      case 'out':
        if (this.a.walk(dt, t, WALK_SPEED)) {
          this.phase = 'gone';
          rig.visible = false;
        }
        carry(rig, this.held, this.heldScale, this.mode);
        return;
      case 'gone':
        rig.visible = false;
    }
  }

  destroy(): void {
    this.a.destroy();
  }
}
