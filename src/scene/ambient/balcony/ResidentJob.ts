import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { Rig, talkFlap } from '../../../figures';
import { clamp01 } from '../ambientLook';
import { Speaker } from '../Speaker';
import type { Balcony } from './balconies';
import { BALCONY_SCALE, DOOR_SECONDS, doorwayFade, residentLook, STEP_OUT_SECONDS, stepAlong } from './balconyFigure';
import { BalconyStage } from './BalconyStage';

/** What a resident comes out for: taking the laundry in, hanging it out, or grabbing after a piece the wind took. */
export type ChoreKind = 'collect' | 'hang' | 'panic';

type Phase = 'out' | 'walk' | 'reach' | 'back' | 'in';

const WALK = 80;
const RUSH = 180;
/** Door opening and stepping out. */
const OUT_SECONDS = DOOR_SECONDS + STEP_OUT_SECONDS;
const REACH_SECONDS = 0.9;
const RUSH_REACH_SECONDS = 0.45;
const GRAB_SECONDS = 2.2;
const REACH_RISE = 0.3;
/** The line shows until this long after the figure began to appear. */
const LINE_AFTER_APPEAR = 3.4;
const BUBBLE_ABOVE = 150;
const BASKET_SCALE = 0.3;

const lineKeys: Record<ChoreKind, string> = { panic: 'balcony.panic', hang: 'balcony.hang', collect: 'balcony.collect' };

/**
 * A resident stepping out of the balcony door for a chore: out of the dark
 * doorway, along the line from one spot to the next (nearest to the door
 * first), reaching up at each, and back in. `onReach` is told each spot's x
 * once the hands have been there.
 */
export class ResidentJob {
  readonly balcony: Balcony;
  readonly kind: ChoreKind;
  readonly rush: boolean;
  readonly rig: Rig;
  phase: Phase = 'out';
  /** Seconds in the phase. */
  t = 0;
  /** Seconds since the job began. */
  age = 0;
  x: number;
  dir: 1 | -1 = 1;
  finished = false;
  private readonly targets: number[];
  private readonly stage: BalconyStage;
  private readonly voice: Speaker;
  private readonly onReach: (x: number) => void;
  private readonly seed: number;

  constructor(
    art: ArtBaker,
    balcony: Balcony,
    kind: ChoreKind,
    rush: boolean,
    targets: readonly number[],
    layers: { figures: Container; overlay: Container },
    rand: () => number,
    onReach: (x: number) => void = () => {},
  ) {
    this.balcony = balcony;
    this.kind = kind;
    this.rush = rush;
    this.x = balcony.door;
    this.targets = [...targets].sort((a, b) => Math.abs(a - balcony.door) - Math.abs(b - balcony.door));
    this.onReach = onReach;
    this.seed = rand() * 10;
    this.stage = new BalconyStage(layers.figures, balcony);
    this.rig = new Rig(art, residentLook(balcony.house));
    if (kind !== 'panic') this.rig.hold(art.windowProp('basket'), BASKET_SCALE);
    this.stage.root.addChild(this.rig);
    this.voice = new Speaker(layers.overlay, rand);
    // The line starts once the figure has stepped out.
    this.voice.say(rush ? 'balcony.rain' : lineKeys[kind], OUT_SECONDS, DOOR_SECONDS + LINE_AFTER_APPEAR - OUT_SECONDS);
  }

  /** How far the balcony door stands open. */
  get doorOpen(): number {
    if (this.phase === 'out') return clamp01(this.t / DOOR_SECONDS);
    if (this.phase === 'in') return clamp01((OUT_SECONDS - this.t) / DOOR_SECONDS);
    return 1;
  }

  private get fade(): number {
    if (this.phase === 'out') return clamp01((this.t - DOOR_SECONDS) / STEP_OUT_SECONDS);
    if (this.phase === 'in') return clamp01(1 - this.t / STEP_OUT_SECONDS);
    return 1;
  }

  private get speed(): number {
    return this.rush || this.kind === 'panic' ? RUSH : WALK;
  }

  private go(phase: Phase): void {
    this.phase = phase;
    this.t = 0;
  }

  /** Walks toward x; true on arrival. */
  private walkTo(x: number, dt: number): boolean {
    return stepAlong(this, x, this.speed * dt);
  }

  private next(): void {
    this.go(this.targets.length > 0 ? 'walk' : 'back');
  }

  update(dt: number, time: number): void {
    this.age += dt;
    this.t += dt;
    const rig = this.rig;
    const b = this.balcony;
    const moving = this.speed === RUSH ? 'jog' : 'walk';
    let reaching: { x: number; y: number; weight: number } | null = null;
    switch (this.phase) {
      case 'out':
        rig.step(WALK * dt);
        if (this.t >= OUT_SECONDS) this.next();
        break;
      case 'walk':
        if (this.walkTo(this.targets[0], dt)) this.go('reach');
        break;
      case 'reach': {
        const panic = this.kind === 'panic';
        reaching = panic
          ? { x: this.x + 30 * this.dir, y: b.railTop + 30 + 6 * Math.sin(12 * this.t), weight: 1 }
          : { x: this.x + 8 * this.dir, y: b.lineY + 6 + 3 * Math.sin(14 * this.t), weight: Math.min(1, this.t / REACH_RISE) };
        const hold = panic ? GRAB_SECONDS : this.rush ? RUSH_REACH_SECONDS : REACH_SECONDS;
        if (this.t >= hold) {
          if (panic) this.targets.length = 0;
          else this.onReach(this.targets.shift()!);
          this.next();
        }
        break;
      }
      case 'back':
        if (this.walkTo(b.door, dt)) this.go('in');
        break;
      case 'in':
        rig.step(WALK * dt);
        if (this.t >= OUT_SECONDS) this.finished = true;
        break;
    }
    rig.position.set(this.x, b.floor);
    rig.pose(this.phase === 'walk' || this.phase === 'back' ? moving : this.phase === 'reach' ? 'stand' : 'walk', time);
    if (reaching) rig.reach(reaching.x, reaching.y, 'front', reaching.weight, true);
    doorwayFade(rig, this.fade, this.dir, BALCONY_SCALE);
    const speaking = this.voice.speaking(this.age);
    const startled = this.rush || this.kind === 'panic';
    rig.setMood(startled ? 'surprised' : speaking ? 'laugh' : 'happy', speaking && talkFlap(time, this.seed));
    this.voice.show(this.age, this.x, b.floor - BUBBLE_ABOVE, this.kind === 'panic');
  }

  destroy(): void {
    this.stage.destroy();
    this.voice.destroy();
  }
}
