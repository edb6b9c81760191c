import { Graphics, type Container } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { Rig, talkFlap } from '../../../figures';
import { clamp01, teeLook } from '../ambientLook';
import { risingHearts } from '../hearts';
import { Speaker } from '../Speaker';
import type { Balcony } from './balconies';
import { BALCONY_SCALE, DOOR_SECONDS, doorwayFade, STEP_OUT_SECONDS } from './balconyFigure';
import { BalconyStage } from './BalconyStage';

export const COUPLE_SECONDS = 14;
const HER_LATER = 0.3;
const HIM_OUT_AT = 13.1;
const HER_OUT_AT = 13.4;
const WALK_OUT_AT = 1.2;
const WALK_BACK_AT = 10.5;
const WALK_SECONDS = 2;
const APART = 18;
const SPOT_INSIDE = 60;
const HANDS_FROM = 3.2;
const HIS_HAND = 70;
const HER_HAND = 90;
const LEAN_FROM = 6;
const LEAN_UNTIL = 9;
const LEAN_PX = 4;
const HEARTS = 3;
const HEART_RISE = 50;
const HEART_CYCLE = 1.1;
const BUBBLE_ABOVE = 150;

const hisLook = teeLook(0x3f7fb5, 0x2e2a28, 'hair');
const herLook = teeLook(0xe7a0c8, 0xf2b8a2, 'hairLong');

/** What the two say, when, and for how long. */
const lines: ReadonlyArray<[key: string, from: number, until: number, his: boolean]> = [
  ['balcony.night.him', 1.5, 4.5, true],
  ['balcony.night.her', 4.5, 7, false],
  ['balcony.night.him2', 9, 11.5, true],
];

/**
 * A couple stepping out on a balcony at night: out of the door, a few steps
 * to their spot, hand in hand, leaning together under rising hearts, a few
 * words in one bubble between them, and back in.
 */
export class BalconyCouple {
  readonly balcony: Balcony;
  t = 0;
  readonly him: Rig;
  readonly her: Rig;
  private readonly stage: BalconyStage;
  private readonly hearts = new Graphics();
  private readonly voice: Speaker;
  private readonly spot: number;

  constructor(art: ArtBaker, balcony: Balcony, layers: { figures: Container; overlay: Container }, rand: () => number) {
    this.balcony = balcony;
    this.spot = Math.min(balcony.right - SPOT_INSIDE, Math.max(balcony.left + SPOT_INSIDE, balcony.door));
    this.stage = new BalconyStage(layers.figures, balcony);
    this.him = new Rig(art, hisLook);
    this.her = new Rig(art, herLook);
    this.stage.root.addChild(this.him, this.her);
    layers.figures.addChild(this.hearts);
    this.voice = new Speaker(layers.overlay, rand);
    for (const [key, from, until] of lines) this.voice.say(key, from, until - from);
  }

  get finished(): boolean {
    return this.t >= COUPLE_SECONDS;
  }

  get doorOpen(): number {
    return Math.min(clamp01(this.t / DOOR_SECONDS), clamp01((COUPLE_SECONDS - this.t) / DOOR_SECONDS));
  }

  update(dt: number, time: number): void {
    this.t += dt;
    const t = this.t;
    const b = this.balcony;
    const outward = clamp01((t - WALK_OUT_AT) / WALK_SECONDS) - clamp01((t - WALK_BACK_AT) / WALK_SECONDS);
    const walking = (t > WALK_OUT_AT && t < WALK_OUT_AT + WALK_SECONDS) || (t > WALK_BACK_AT && t < WALK_BACK_AT + WALK_SECONDS);
    const leaning = t >= LEAN_FROM && t < LEAN_UNTIL;
    const lean = leaning ? LEAN_PX : 0;
    const hisX = b.door + (this.spot - APART - b.door) * outward + lean;
    const herX = b.door + (this.spot + APART - b.door) * outward - lean;
    const holding = t >= HANDS_FROM && t < WALK_BACK_AT;
    const mid = (hisX + herX) / 2;
    const speaker = this.speaker(t);
    const figures: Array<[Rig, number, number, number, number, boolean]> = [
      [this.him, hisX, 1, this.fade(t, 0, HIM_OUT_AT), HIS_HAND, speaker === this.him],
      [this.her, herX, -1, this.fade(t, HER_LATER, HER_OUT_AT), HER_HAND, speaker === this.her],
    ];
    for (const [rig, x, facing, fade, hand, talking] of figures) {
      rig.position.set(x, b.floor);
      rig.pose(walking ? 'walk' : 'stand', time);
      if (holding) rig.reach(mid, b.floor - hand, 'front', 1);
      const other = rig === this.him ? this.her : this.him;
      rig.lookAt(other.x, other.y - 120);
      doorwayFade(rig, fade, facing, BALCONY_SCALE);
      rig.setMood(leaning ? 'happy' : 'laugh', talking && talkFlap(time, facing));
    }
    this.hearts.clear();
    if (leaning) risingHearts(this.hearts, mid, b.floor - 130, t, HEARTS, HEART_RISE, HEART_CYCLE);
    this.voice.show(t, mid, b.floor - BUBBLE_ABOVE);
  }

  /** Fading in from `late` after the door opens, and out from `outAt`. */
  private fade(t: number, late: number, outAt: number): number {
    return Math.min(clamp01((t - DOOR_SECONDS - late) / STEP_OUT_SECONDS), clamp01(1 - (t - outAt) / STEP_OUT_SECONDS));
  }

  private speaker(t: number): Rig | null {
    const line = lines.find(([, from, until]) => t >= from && t < until);
    return line ? (line[3] ? this.him : this.her) : null;
  }

  destroy(): void {
    this.stage.destroy();
    this.hearts.destroy();
    this.voice.destroy();
  }
}
