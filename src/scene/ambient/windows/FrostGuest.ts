import { clamp01 } from '../ambientLook';
import { risingHearts } from '../hearts';
import { NightPair } from './NightPair';
import { PINK_ROOM } from './NightGuest';
import type { HalfWindow } from './visibleWindows';
import { ROOM_H, type GuestContext } from './WindowGuest';

const FROST_SECONDS = 12.5;
export const FROST_VARIANTS = 6;
const LAMP = 0xf6d9a8;
const FLICKER = 0xf8c7a8;
const DARK_ROOM = 0x1b1f33;
const HAZE = 0xf3efe6;
const DARK_HAZE = 0x2a2f45;
const HAZE_ALPHA = 0.18;
const FOG_RATE = 0.07;
const FOG_MAX = 0.62;
const TINT = 0xd6c8d2;
const TINT_ALPHA = 0.92;
const CURTAIN = 0xa8505a;
const CURTAIN_FOLD = 0x6a2a32;
const FOLD_EVERY = 14;
const WHITE = 0xffffff;
const SAY_AT = 0.8;
const WALK_SECONDS = 2;
const dots: ReadonlyArray<[number, number]> = [[-0.3, -100], [0.1, -118], [0.32, -86], [-0.12, -60], [0.22, -40], [-0.36, -28]];

/** When the lights go out in each variant (never in the others). */
const lightsOutAt: Readonly<Record<number, number>> = { 0: 6, 4: 9.5 };
/** When a neighbour complains in each variant. */
const complaintAt: Readonly<Record<number, number>> = { 1: 4, 3: 5 };

/**
 * Steamed-up windows: a lit room behind fogged glass where the couple, seen
 * as soft shapes, embrace, shake the house, carry each other off, draw the
 * curtain, give a massage or draw a heart in the fog, in one of six ways.
 * When the lights go out the window stays dark until the end.
 */
export class FrostGuest extends NightPair {
  readonly variant: number;

  constructor(ctx: GuestContext, spot: HalfWindow, names: readonly string[]) {
    super(ctx, spot, 'frost', FROST_SECONDS, names);
    this.variant = Math.min(FROST_VARIANTS - 1, Math.floor(ctx.rand() * FROST_VARIANTS));
    this.complainAt = complaintAt[this.variant] ?? Number.POSITIVE_INFINITY;
    for (const rig of [this.him, this.her]) {
      rig.tint = TINT;
      rig.alpha = TINT_ALPHA;
    }
  }

  get lightsOut(): boolean {
    return this.life >= (lightsOutAt[this.variant] ?? Number.POSITIVE_INFINITY);
  }

  protected animate(t: number, time: number): void {
    const life = this.life;
    const dark = this.lightsOut;
    let room = LAMP;
    let haze = HAZE_ALPHA;
    this.him.visible = this.her.visible = !dark;
    this.root.x = this.x;
    switch (this.variant) {
      case 0:
        this.walkTogether(t, life / WALK_SECONDS);
        if (life >= 2.5 && life < 6) risingHearts(this.fx, 0, -70, t, 2, 50, 1.4);
        this.sayOnce('frost.lights', 6);
        this.sayOnce('frost.lights2', 7.2, 3.5);
        break;
      case 1: {
        this.him.visible = this.her.visible = false;
        const late = life >= 5;
        this.root.x = this.x + (late ? 1.8 : 1) * Math.sin((late ? 17 : 10) * t);
        if (Math.sin(23 * t) > 0.3) room = FLICKER;
        this.wallFrame(t, life);
        this.sayOnce('frost.shake', SAY_AT);
        this.sayOnce('CẠCH!', 7.1);
        break;
      }
      case 2:
        this.carried(t, life);
        if (life >= 5.4) room = PINK_ROOM;
        this.sayOnce('frost.carry', SAY_AT);
        this.sayOnce('frost.lights2', 7.5);
        break;
      case 3:
        this.embrace(t, 2 * Math.sin(2 * t));
        this.sayOnce('frost.curtain', SAY_AT);
        this.sayOnce('frost.lights2', 6.5);
        break;
      case 4:
        this.massage(t);
        this.sayOnce('frost.massage', SAY_AT);
        this.sayOnce('frost.massage2', 5.5);
        break;
      default:
        this.embrace(t, 2 * Math.sin(2 * t));
        haze = Math.min(FOG_MAX, HAZE_ALPHA + FOG_RATE * life);
        this.sayOnce('frost.fog', SAY_AT);
        this.sayOnce('Ối…!', 8.2);
    }
    this.paintRoom(dark ? DARK_ROOM : room);
    this.drawHaze(dark ? DARK_HAZE : HAZE, haze);
    if (this.variant === 3) this.curtain(t, life);
    if (this.variant === 5) this.glassMarks(life);
    this.moods(time, 'happy', 'laugh');
  }

  /** Walking toward each other from the window's sides over k (0..1), then embracing. */
  private walkTogether(t: number, k: number): void {
    if (k >= 1) {
      this.embrace(t, 2 * Math.sin(2 * t));
      return;
    }
    const side = this.w / 2 - 14;
    const towards = -side + (side - 8) * k;
    this.place(this.him, towards, 1);
    this.place(this.her, -towards, -1);
    this.him.pose('walk', t);
    this.her.pose('walk', t);
  }

  /** He sweeps her up; from 5.4 s both sink out of view. */
  private carried(t: number, life: number): void {
    if (life < 1.5) {
      this.walkTogether(t, life / 1.5);
      return;
    }
    const sink = Math.min(160, Math.max(0, life - 5.4) * 120);
    const up = clamp01((life - 1.5) / 0.6);
    this.place(this.him, -6, 1, sink);
    this.him.pose('stand', t);
    this.place(this.her, -6 + 22 * up, -1, sink - 62 * up);
    this.her.pose('stand', t);
    this.her.rotation = 1.45 * up;
    this.him.reach(this.her.x, this.her.y - 10, 'front', up, true);
  }

  private massage(t: number): void {
    this.place(this.her, 10, 1);
    this.her.pose('sit', t);
    this.place(this.him, -16, 1);
    this.him.pose('stand', t);
    this.him.reach(this.her.x - 6 + 4 * Math.sin(6 * t), this.her.y - 80, 'front', 1, true);
  }

  private drawHaze(color: number, alpha: number): void {
    const half = this.w / 2;
    this.fx.rect(-half, -ROOM_H, this.w, ROOM_H).fill({ color, alpha });
    for (const [dx, y] of dots) this.fx.circle(dx * this.w, y, 3).fill({ color: WHITE, alpha: 0.22 });
  }

  /** A picture on the wall that shakes loose and falls after 7 s. */
  private wallFrame(t: number, life: number): void {
    const fall = life > 7 ? (life - 7) ** 2 * 260 : 0;
    const tilt = life > 7 ? 0.6 : 0.12 * Math.sin(10 * t);
    const x = this.w / 4;
    const y = -108 + fall;
    const c = Math.cos(tilt);
    const s = Math.sin(tilt);
    const corner = (dx: number, dy: number) => [x + dx * c - dy * s, y + dx * s + dy * c];
    this.fx.poly([...corner(-10, -8), ...corner(10, -8), ...corner(10, 8), ...corner(-10, 8)]).fill(0x8a6a48).stroke({ width: 1.5, color: 0x2e2a28 });
  }

  /** The red curtain drawn across between 1.8 and 3 s, swaying after 4 s. */
  private curtain(t: number, life: number): void {
    const k = clamp01((life - 1.8) / 1.2);
    if (k <= 0) return;
    const half = this.w / 2;
    const width = this.w * k;
    this.fx.rect(-half, -ROOM_H, width, ROOM_H).fill({ color: CURTAIN, alpha: 0.82 });
    const sway = life > 4 ? 2 * Math.sin(3 * t) : 0;
    for (let x = -half + FOLD_EVERY; x < -half + width; x += FOLD_EVERY) {
      this.fx.moveTo(x, -ROOM_H).lineTo(x + sway, 0).stroke({ width: 2, color: CURTAIN_FOLD });
    }
  }

  /** A heart drawn in the fog from 5 s, and a hand print sliding down from 8 s. */
  private glassMarks(life: number): void {
    const k = clamp01((life - 5) / 1.6);
    if (k > 0) {
      const steps = Math.max(2, Math.ceil(40 * k));
      for (let i = 0; i <= steps; i++) {
        const a = (2 * Math.PI * k * i) / steps;
        const hx = 0.9 * 16 * Math.sin(a) ** 3;
        const hy = -0.9 * (13 * Math.cos(a) - 5 * Math.cos(2 * a) - 2 * Math.cos(3 * a) - Math.cos(4 * a)) - 80;
        if (i === 0) this.fx.moveTo(hx, hy);
        else this.fx.lineTo(hx, hy);
      }
      this.fx.stroke({ width: 2.5, color: WHITE, alpha: 0.9 });
    }
    if (life < 8) return;
    const y = -70 + Math.min(40, (life - 8) * 30);
    const x = -this.w / 4;
    this.fx.ellipse(x, y, 7, 8).fill({ color: WHITE, alpha: 0.5 });
    for (let f = 0; f < 4; f++) this.fx.circle(x - 6 + 4 * f, y - 11, 2).fill({ color: WHITE, alpha: 0.5 });
  }
}
