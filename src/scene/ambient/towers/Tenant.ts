import { Container, Graphics } from 'pixi.js';
import { starPoints, type ArtBaker } from '../../../art';
import type { Look } from '../../../shared';
import { Rig, talkFlap } from '../../../figures';
import { Speaker } from '../Speaker';
import { playSolo, type SoloAct } from './soloActs';
import { PANE_W, ROOM_H } from './towerPanes';
import type { CraftProp } from './towerTexts';

export const TENANT_SCALE = 0.5;
const FEET_BELOW_TOP = 118;
const SINK_PX = 70;
const RISE_SECONDS = 0.6;
const SHOWN_FROM = 0.9;
const MASK_INSET = 3;
const ROOM = 0xf6ecd8;
const ROOM_ALPHA = 0.55;
const GLASS = 0xdfeef7;
const GLASS_ALPHA = 0.28;
const TABLE = 0x8a6a48;
const BUBBLE_ABOVE = 18;
const LINE_SECONDS = 3.6;
const REPLY_AFTER = 3.8;
const REPLY_SECONDS = 3.8;
const SOLO_SECONDS = 3.2;
const FIGHT_CLOSER = 10;
const JITTER = 6;
const GRAPPLE = 44;
const PAPER_RISE = 70;
const PAPER_CYCLE = 1.43;
const STAR_FILL = 0xf3c64b;
const STAR_LINE = 0xd9544d;

/** The acts two colleagues play across two panes. */
export type PairAct = 'meet' | 'argue' | 'fight';
export type TowerAct = SoloAct;

export interface TenantSpec {
  kind: string;
  slot: number;
  act: TowerAct;
  /** Centre of the pane, or of the two panes of a pair. */
  x: number;
  top: number;
  pair: boolean;
  looks: Look[];
  facing: 1 | -1;
  total: number;
  sayAt: number;
  /** The line, or the first line and its reply for a pair. */
  say: string;
  reply: string | null;
  craft: { prop: CraftProp; stall: string } | null;
}

/**
 * One scene behind a building's glass: a figure at work alone in a pane, or
 * two colleagues across two panes gossiping, quarrelling or fighting, in a
 * small warm room that they rise into and sink out of.
 */
export class Tenant {
  readonly kind: string;
  readonly slot: number;
  readonly act: TowerAct;
  readonly x: number;
  readonly top: number;
  readonly w: number;
  readonly total: number;
  readonly sayAt: number;
  readonly say: string;
  readonly reply: string | null;
  readonly root = new Container();
  readonly mask = new Graphics();
  readonly rig: Rig;
  readonly mate: Rig | null;
  readonly prop = new Graphics();
  readonly bubble: Speaker;
  readonly mateBubble: Speaker | null;
  life = 0;
  private readonly facing: 1 | -1;
  private readonly craft: TenantSpec['craft'];
  private readonly art: ArtBaker;

  constructor(art: ArtBaker, spec: TenantSpec, layers: { back: Container; overlay: Container }, rand: () => number) {
    this.art = art;
    this.kind = spec.kind;
    this.slot = spec.slot;
    this.act = spec.act;
    this.x = spec.x;
    this.top = spec.top;
    this.w = spec.pair ? 2 * PANE_W : PANE_W;
    this.total = spec.total;
    this.sayAt = spec.sayAt;
    this.say = spec.say;
    this.reply = spec.reply;
    this.facing = spec.facing;
    this.craft = spec.craft;
    const half = this.w / 2;
    const room = new Graphics().rect(-half, 0, this.w, ROOM_H).fill({ color: ROOM, alpha: ROOM_ALPHA });
    if (spec.pair) room.rect(-26, ROOM_H - 26, 52, 20).fill(TABLE);
    const glass = new Graphics().rect(-half, 0, this.w, ROOM_H).fill({ color: GLASS, alpha: GLASS_ALPHA });
    glass.moveTo(-half + 10, ROOM_H - 14).lineTo(-half + 28, 12).stroke({ width: 2.5, color: 0xffffff, alpha: 0.8 });
    this.mask.rect(-half + MASK_INSET, MASK_INSET, this.w - 2 * MASK_INSET, ROOM_H).fill(0xffffff);
    this.rig = this.figure(spec.looks[0]);
    this.mate = spec.pair ? this.figure(spec.looks[1] ?? spec.looks[0]) : null;
    this.root.addChild(room, this.rig, ...(this.mate ? [this.mate] : []), this.prop, glass, this.mask);
    this.root.mask = this.mask;
    this.root.position.set(this.x, this.top);
    layers.back.addChild(this.root);
    this.bubble = new Speaker(layers.overlay, rand);
    this.mateBubble = spec.pair ? new Speaker(layers.overlay, rand) : null;
    if (this.mateBubble && spec.reply !== null) {
      this.bubble.sayText(spec.say, spec.sayAt, LINE_SECONDS);
      this.mateBubble.sayText(spec.reply, spec.sayAt + REPLY_AFTER, REPLY_SECONDS);
    } else {
      this.bubble.sayText(spec.say, spec.sayAt, SOLO_SECONDS);
    }
  }

  private figure(look: Look): Rig {
    const rig = new Rig(this.art, look);
    rig.scale.set(TENANT_SCALE);
    return rig;
  }

  get finished(): boolean {
    return this.life >= this.total;
  }

  /** Rising in over 0.6 s, sinking out over the last 0.6 s. */
  get appearance(): number {
    return Math.min(1, this.life / RISE_SECONDS, Math.max(0, (this.total - this.life) / RISE_SECONDS));
  }

  /** Its building is gone (or no longer a building): the scene sinks out at once. */
  leave(): void {
    this.life = Math.max(this.life, this.total - 0.3);
  }

  update(dt: number, time: number): void {
    this.life += dt;
    const k = this.appearance;
    const feet = FEET_BELOW_TOP + SINK_PX * (1 - k);
    const shown = k > SHOWN_FROM;
    this.prop.clear();
    if (this.mate) this.updatePair(feet, time, shown);
    else this.updateSolo(feet, time, shown);
  }

  private updateSolo(feet: number, time: number, shown: boolean): void {
    const rig = this.rig;
    const t = this.life + 0.01 * this.x;
    const speaking = shown && this.bubble.speaking(this.life);
    rig.position.set(0, feet);
    rig.scale.x = TENANT_SCALE * this.facing;
    playSolo(this.act, {
      rig,
      g: this.prop,
      t,
      ahead: this.facing,
      speaking,
      line: this.say,
      craft: this.craft,
      phone: this.art.phone(),
      can: this.art.windowProp('can'),
    });
    rig.setMood(this.act === 'nap' ? 'calm' : speaking ? 'laugh' : 'happy', speaking && talkFlap(time, this.x));
    this.bubble.show(this.life, this.x, this.top - BUBBLE_ABOVE, false, shown);
  }

  private updatePair(feet: number, time: number, shown: boolean): void {
    const first = this.rig;
    const second = this.mate!;
    const t = this.life;
    const quarrel = this.act === 'argue' || this.act === 'fight';
    const fight = this.act === 'fight';
    const apart = this.w / 4 - (fight ? FIGHT_CLOSER : 0);
    const jitter = fight ? JITTER * Math.sin(14 * t) : 0;
    const firstSays = shown && this.bubble.speaking(t);
    const secondSays = shown && this.mateBubble!.speaking(t);
    first.position.set(-apart + jitter, feet);
    second.position.set(apart + jitter, feet);
    first.scale.x = TENANT_SCALE;
    second.scale.x = -TENANT_SCALE;
    if (quarrel) {
      first.pose(fight || firstSays ? 'point' : 'stand', t);
      second.pose(fight || secondSays ? 'point' : 'stand', t);
      if (fight) {
        first.reach(second.x, GRAPPLE + 6 * Math.sin(9 * t), 'front', 1, true);
        second.reach(first.x, GRAPPLE - 6 * Math.sin(9 * t), 'front', 1, true);
        this.fightMarks(t, (first.x + second.x) / 2);
      }
      first.setMood('angry', firstSays && talkFlap(time, 1));
      second.setMood('angry', secondSays && talkFlap(time, 2));
    } else {
      first.pose(firstSays ? 'talk' : 'stand', t);
      second.pose(secondSays ? 'point' : 'stand', t);
      first.setMood(firstSays ? 'laugh' : secondSays ? 'surprised' : 'happy', firstSays && talkFlap(time, 1));
      second.setMood(secondSays ? 'laugh' : 'happy', secondSays && talkFlap(time, 2));
    }
    this.bubble.show(t, this.x - this.w / 4, this.top - BUBBLE_ABOVE, quarrel, shown);
    this.mateBubble!.show(t, this.x + this.w / 4, this.top - BUBBLE_ABOVE, quarrel, shown);
  }

  /** Papers flying up from a fight, and a star of the blows. */
  private fightMarks(t: number, x: number): void {
    for (let i = 0; i < 3; i++) {
      const k = (t / PAPER_CYCLE + i / 3) % 1;
      this.prop.rect(x - 8 + 8 * i, 40 - PAPER_RISE * k, 9, 11).fill({ color: 0xffffff, alpha: 1 - 0.6 * k });
    }
    if (Math.sin(7 * t) <= 0.8) return;
    const star = starPoints(x, 30, 12, 0.5).flat();
    this.prop.poly(star).fill(STAR_FILL).stroke({ width: 2, color: STAR_LINE });
  }

  destroy(): void {
    // Every drawing under it owns its context.
    this.root.destroy({ children: true, context: true });
    this.bubble.destroy();
    this.mateBubble?.destroy();
  }
}
