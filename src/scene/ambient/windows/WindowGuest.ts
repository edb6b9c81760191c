import { Container, Graphics } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import type { Look } from '../../../shared';
import { Rig } from '../../../figures';
import { capitalised, randomLineText } from '../lineText';
import { Speaker } from '../Speaker';
import { plainManCall } from '../texts';
import type { LaundryKind } from '../balcony/balconyPlan';
import type { HalfWindow } from './visibleWindows';

/** What a vignette needs of the windows' life: the baker, its layers and random source, and a way to throw clothes out. */
export interface GuestContext {
  art: ArtBaker;
  back: Container;
  overlay: Container;
  rand: () => number;
  toss(kind: LaundryKind, color: number, x: number, y: number): void;
}

export const GUEST_SCALE = 0.66;
/** The room is masked to this height above the sill. */
export const ROOM_H = 136;
/** Feet of a risen figure below the room's origin at the sill. */
export const FEET_BELOW_SILL = 50;
const RISE_PX = 140;
const RISE_SECONDS = 0.6;
const ROOM_SLIDE = 110;
const MASK_INSET = 8;
const GLASS = 0xdfeef7;
const GLASS_ALPHA = 0.32;
const TRANSOM_ABOVE_SILL = 94;
const FRAME = { width: 4, color: 0x2e2a28 };
const BUBBLE_ABOVE_SILL = 150;

/**
 * One vignette in half a house window: a small room masked to the opening,
 * its figures rising in at the start and sinking out at the end behind a
 * pane of glass, and a bubble over the window. Each act animates its own
 * figures in `animate`.
 */
export abstract class WindowGuest {
  readonly root = new Container();
  readonly room = new Graphics();
  readonly figures = new Container();
  /** Drawn over the figures each frame: hearts, curtains, marks on the glass. */
  readonly fx = new Graphics();
  /** Drawn each frame outside the window's mask: what falls from it. */
  readonly outside = new Graphics();
  readonly glass = new Graphics();
  readonly voice: Speaker;
  readonly x: number;
  readonly sill: number;
  /** Width of the opening. */
  readonly w: number;
  readonly act: string;
  readonly total: number;
  /** Address forms of the house's grown-ups: a woman's first, then a man's. */
  readonly names: readonly string[];
  life = 0;
  /** When a neighbour complains about this window, if ever. */
  complainAt = Number.POSITIVE_INFINITY;
  complained = false;
  alarm = false;
  protected readonly ctx: GuestContext;
  private readonly said = new Set<string>();

  constructor(ctx: GuestContext, spot: HalfWindow, act: string, total: number, names: readonly string[]) {
    this.ctx = ctx;
    this.x = spot.x;
    this.sill = spot.sill;
    this.w = spot.w - MASK_INSET;
    this.act = act;
    this.total = total;
    this.names = names;
    this.root.position.set(this.x, this.sill);
    const half = this.w / 2;
    const mask = new Graphics().rect(-half, -ROOM_H, this.w, ROOM_H).fill(0xffffff);
    this.glass.rect(-half, -ROOM_H, this.w, ROOM_H).fill({ color: GLASS, alpha: GLASS_ALPHA });
    this.glass.moveTo(-half + 8, -30).lineTo(-half + 26, -ROOM_H + 12).moveTo(-half + 18, -24).lineTo(-half + 30, -48).stroke({ width: 2.5, color: 0xffffff, alpha: 0.8 });
    this.glass.moveTo(-half, -TRANSOM_ABOVE_SILL).lineTo(half, -TRANSOM_ABOVE_SILL).stroke({ width: 3, color: FRAME.color });
    this.glass.rect(-half, -ROOM_H, this.w, ROOM_H).stroke(FRAME);
    this.root.addChild(this.room, this.figures, this.fx, this.glass, mask);
    this.root.mask = mask;
    this.outside.position.set(this.x, this.sill);
    ctx.back.addChild(this.root, this.outside);
    this.voice = new Speaker(ctx.overlay, ctx.rand);
  }

  get finished(): boolean {
    return this.life >= this.total;
  }

  /** 0 to 1 as the figures rise in, back to 0 as they sink out. */
  get rise(): number {
    return Math.max(0, Math.min(1, this.life / RISE_SECONDS, (this.total - this.life) / RISE_SECONDS));
  }

  /** The feet line of the figures, rising in and sinking out. */
  get feetY(): number {
    return FEET_BELOW_SILL + (1 - this.rise) * RISE_PX;
  }

  /** A lit room of a night act, its pane sliding down into place and back up. */
  protected paintRoom(color: number, alpha = 1): void {
    const half = this.w / 2;
    this.room.clear().rect(-half, -ROOM_H, this.w, ROOM_H).fill({ color, alpha });
    this.room.y = -ROOM_SLIDE * (1 - this.rise);
  }

  protected figure(look: Look, facing: 1 | -1): Rig {
    const rig = new Rig(this.ctx.art, look);
    rig.scale.set(GUEST_SCALE * facing, GUEST_SCALE);
    this.figures.addChild(rig);
    return rig;
  }

  /** The man's form of the house's names, else "anh". */
  protected get call(): string {
    return this.names[1] ?? plainManCall;
  }

  /**
   * Says a scene line once: a text of the key, or the key itself when there
   * is no such line, capitalised and with the man's name for "{n}".
   */
  protected sayOnce(key: string, at: number, seconds = 3, alarm = false): void {
    if (this.life < at || this.said.has(key)) return;
    this.said.add(key);
    const text = randomLineText(key, this.ctx.rand) ?? key;
    this.voice.sayText(capitalised(text.replaceAll('{n}', this.call)), this.life, seconds);
    this.alarm = alarm;
  }

  update(dt: number, time: number): void {
    this.life += dt;
    this.fx.clear();
    this.outside.clear();
    this.animate(this.life + 0.01 * this.x, time);
    this.voice.show(this.life, this.x, this.sill - BUBBLE_ABOVE_SILL, this.alarm);
  }

  /** Poses the act's figures at its time t (the vignette's life, offset by its x). */
  protected abstract animate(t: number, time: number): void;

  destroy(): void {
    // Every drawing under it owns its context.
    this.root.destroy({ children: true, context: true });
    this.outside.destroy();
    this.voice.destroy();
  }
}
