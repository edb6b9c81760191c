import type { Container, Sprite, Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Look } from '../../shared';
import { VisitorWalker } from '../scene/VisitorWalker';
import { SHOP_FLOOR_Y } from '../shopGeometry';

export type GuestPhase = 'off' | 'in' | 'here' | 'out';

const WALK_SPEED = 100;
const FAR = 900;

/** A walk-in guest of a step-engine shop, pooled by look and kid flag. */
export class StepGuest {
  readonly a: VisitorWalker;
  phase: GuestPhase = 'off';
  spot = { x: 0, y: 0 };
  side = 1;
  lookAt: number | null = null;
  carry: Texture | null = null;
  carryScale = 0.8;
  inHold: Texture | null = null;
  inScale = 0.8;
  sit = false;
  lead: StepGuest | null = null;
  delay = 0;
  readonly worn: Sprite[] = [];
  queued = false;

  constructor(
    readonly art: ArtBaker,
    readonly look: Look,
    readonly kid: boolean,
    readonly key: string,
    front: Container,
    depth: Container,
  ) {
    this.a = new VisitorWalker(art, look, front, depth, kid);
    this.a.rig.visible = false;
  }

  get rig() {
    return this.a.rig;
  }

  /** Sends the guest out the way it came: back past the door, then on along the walking line. */
  leave(door: number, walkY: number): void {
    if (this.phase === 'off' || this.phase === 'out') return;
    this.phase = 'out';
    this.queued = false;
    this.a.path = [
      { x: door + 20 * this.side, y: SHOP_FLOOR_Y + 14 },
      { x: door - (FAR + 100 * this.delay) * this.side, y: walkY },
    ];
  }

  /** Puts a decal on the guest's rig (glasses, a cape, a mask); it goes when the guest leaves. */
  wear(sprite: Sprite): void {
    this.rig.addChild(sprite);
    this.worn.push(sprite);
  }

  update(live: boolean, door: number, walkY: number, keeperX: number, t: number, dt: number): void {
    if (!live && (this.phase === 'in' || this.phase === 'here')) this.leave(door, walkY);
    const rig = this.rig;
    switch (this.phase) {
      case 'off':
        rig.visible = false;
        return;
      case 'in':
        rig.visible = true;
        rig.hold(this.inHold, this.inScale);
        if (this.a.walk(dt, t, WALK_SPEED)) this.phase = 'here';
        return;
      case 'here': {
        const at = this.lookAt ?? keeperX;
        if (Math.abs(at - this.a.x) > 1) this.a.face = at > this.a.x ? 1 : -1;
        if (this.sit) rig.pose('sit', t);
        else rig.pose(Math.sin(0.4 * t + this.a.x) > 0.5 ? 'wait' : 'stand', t);
        return;
      }
      case 'out':
        rig.hold(this.carry, this.carryScale);
        rig.holdBack(null);
        if (this.a.walk(dt, t, WALK_SPEED)) {
          this.phase = 'off';
          rig.visible = false;
          for (const decal of this.worn) decal.destroy();
          this.worn.length = 0;
          this.carry = null;
        }
    }
  }

  destroy(): void {
    this.a.destroy();
  }
}
