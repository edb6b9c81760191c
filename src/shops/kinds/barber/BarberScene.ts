import { Graphics, Sprite } from 'pixi.js';
import type { Rig } from '../../../figures';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import type { StepGuest } from '../../step/StepGuest';
import { StepShopScene } from '../../step/StepShopScene';
import type { StepContext } from '../../step/stepTypes';
import { barberActs } from './barberActs';
import { afterCut } from './barberLooks';
import { barberProps, type BarberProps } from './barberProps';
import { HairTufts } from './HairTufts';

const CHAIR_Z = 1150;
const LEDGE_Y = SHOP_FLOOR_Y - 120;
const MIRROR_TOP = SHOP_FLOOR_Y - 238;
const MIRROR_H = 116;
const REFLECTION_Y = SHOP_FLOOR_Y - 128;
const REFLECTION_SCALE = 0.82;
const REFLECTION_ALPHA = 0.42;
const STOOL = 0x3f7fb5;

/**
 * The barber: hair that falls and lies until swept, a mirror showing the
 * seated customer and the new cut, a cape, a swivelling chair and a bench on
 * the sidewalk where the next customer waits.
 */
export class BarberScene extends StepShopScene {
  readonly props: BarberProps;
  readonly chairX: number;
  readonly chairY: number;
  readonly stoolX: number;
  readonly benchX: number;
  readonly chair: Sprite;
  readonly tufts: HairTufts;
  caped = false;
  swivel = false;
  /** Guests whose cut is done, so far as they are still here. */
  readonly cut = new Set<StepGuest>();
  private reflection: Rig | null = null;
  private reflected: StepGuest | null = null;
  private readonly mirrorMask = new Graphics();

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = barberProps(this.art));
    const { back, front, depth } = init;
    this.chairX = this.ix(140);
    this.chairY = SHOP_FLOOR_Y - 10;
    this.spotX = this.chairX;
    this.kx = this.chairX + 40;
    this.keeper.position.set(this.chairX + 56, SHOP_FLOOR_Y - 26);
    this.stoolX = this.halves === 2 ? this.ix(60, 1) : this.ix(236);
    this.benchX = this.sx + this.shopW - 90;

    const left = this.ix(44);
    const width = this.ix(226) - left;
    // The interior picture has the mirror; the reflection shows through this band of it.
    this.mirrorMask.rect(left, MIRROR_TOP, width, MIRROR_H).fill(0xffffff);
    back.addChild(this.mirrorMask);
    this.owned.push(this.mirrorMask);

    this.sprite(props.jar, back, this.ix(64), LEDGE_Y);
    this.sprite(props.wax, back, this.ix(84), LEDGE_Y);
    this.sprite(props.radio, back, this.ix(214), LEDGE_Y);
    this.sprite(props.strop, back, this.ix(30), LEDGE_Y + 30);
    this.sprite(this.art.stool(STOOL), front, this.stoolX, SHOP_FLOOR_Y - 2, 0.5, 1, 0.62).zIndex = 1120;
    this.chair = this.prop('barberChair', front, this.chairX, this.chairY, 0.5, 1, 0.8);
    this.chair.zIndex = CHAIR_Z;
    const bench = this.prop('bench', depth, this.benchX, SHOP_FLOOR_Y + 48, 0.5, 1, 0.8);
    this.outside.push(bench);
    this.queueSpot = { x: this.benchX + 10, y: SHOP_FLOOR_Y + 54 };
    this.tufts = new HairTufts(this.art, front, () => this.rand());
    this.owned.push(...this.tufts.sprites);
    this.acts = barberActs(this);
  }

  /** Where a customer sits in the chair. */
  seat(): { x: number; y: number } {
    return { x: this.chairX, y: this.chairY - 16 };
  }

  /** The running act's guest while it sits in the chair. */
  seated(): StepGuest | null {
    const g = this.actGuest;
    return g && g.phase === 'here' && g.sit && Math.abs(g.a.x - this.chairX) <= 4 ? g : null;
  }

  /** Steam rising off something hot. */
  steam(c: StepContext, x: number, y: number): void {
    for (let i = 0; i < 3; i++) {
      const k = (c.t * 0.7 + i / 3) % 1;
      c.top.circle(x - 8 + 8 * i + 4 * Math.sin(3 * c.t + i), y - 30 * k, 3 + 4 * k).fill({ color: 0xffffff, alpha: 0.5 * (1 - k) });
    }
  }

  override update(frame: ShopFrame): boolean {
    this.tufts.update(frame.dt);
    this.chair.y = this.chairY;
    if (!frame.live) {
      this.caped = false;
      this.swivel = false;
    }
    const played = super.update(frame);
    this.showReflection(frame);
    return played;
  }

  override decorate(frame: ShopFrame): void {
    const g = this.seated();
    if (g) {
      if (this.caped) this.put(this.art.sceneProp('cape'), 0, -130, 1.3, { parent: g.rig, ax: 35 / 70, ay: 4 / 70, z: 5 });
      if (!this.swivel) g.lookAt = this.chairX - 40;
      else g.lookAt = this.chairX + 40;
    }
    const queued = this.waiting;
    if (queued && queued.phase === 'here') {
      queued.lookAt = this.sx + this.shopW / 2;
      queued.rig.pose('sit', frame.t);
      queued.rig.hold(this.art.sceneProp('phoneLit'), 0.45);
    }
  }

  /** The seated customer's reflection in the mirror band, with the new cut once done. */
  private showReflection(frame: ShopFrame): void {
    const g = frame.live ? this.seated() : null;
    if (g !== this.reflected) {
      this.reflection?.destroy({ children: true });
      this.reflection = null;
      this.reflected = g;
      if (g) {
        const rig = this.rig(g.look, this.init.back, g.a.x + 6, REFLECTION_Y, g.a.k * REFLECTION_SCALE);
        rig.alpha = REFLECTION_ALPHA;
        rig.mask = this.mirrorMask;
        this.owned.pop();
        this.reflection = rig;
      }
    }
    const rig = this.reflection;
    if (!g || !rig) return;
    const k = g.a.k * REFLECTION_SCALE;
    const face = this.swivel ? g.a.face : -g.a.face;
    rig.position.set(g.a.x + 6, REFLECTION_Y);
    rig.scale.set(k * face, k);
    rig.zIndex = 1;
    rig.setHead(this.cut.has(g) ? afterCut(g.look) : g.look.head);
    rig.pose('sit', frame.t);
  }

  override destroy(): void {
    this.reflection?.destroy({ children: true });
    this.reflection = null;
    super.destroy();
  }
}
