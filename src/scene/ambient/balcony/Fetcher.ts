import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import type { Sim } from '../../../world';
import { Rig, talkFlap } from '../../../figures';
import { clamp01 } from '../ambientLook';
import { Speaker } from '../Speaker';
import type { Balcony } from './balconies';
import { doorwayFade, residentLook } from './balconyFigure';
import type { FallingItem } from './FallingItem';
import { holdDoor, streetDoorOf } from './streetDoor';

type Phase = 'wait' | 'exit' | 'go' | 'pick' | 'back' | 'enter';

/** Street figures are drawn at this scale. */
export const STREET_SCALE = 0.72;
/** Feet in the doorway, and on the sidewalk in front of it. */
export const DOORWAY_Y = 1174;
export const DOORSTEP_Y = 1210;
export const STREET_JOG = 150;
/** The figure shows after this long in the door and brightens over the next half second. */
export const APPEAR_AFTER = 0.3;
export const BRIGHTEN_SECONDS = 0.5;

const WAIT_SECONDS = 2.5;
const EXIT_SECONDS = 0.8;
const BESIDE_ITEM = 26;
const MIN_PICK_Y = 1240;
const BEND_SECONDS = 0.4;
const TAKEN_AT = 0.7;
const PICK_SECONDS = 2.2;
const BUBBLE_ABOVE = 170;
const ARRIVED = 2;
const CARRIED_SCALE = 0.4;

/** Walks a street figure one step toward (x, y); true on arrival. */
export function stepToward(rig: Rig, x: number, y: number, speed: number, dt: number): boolean {
  const dx = x - rig.x;
  const dy = y - rig.y;
  const d = Math.hypot(dx, dy);
  if (d <= ARRIVED) {
    rig.position.set(x, y);
    return true;
  }
  const k = Math.min(1, (speed * dt) / d);
  rig.position.set(rig.x + dx * k, rig.y + dy * k);
  return false;
}

/**
 * The house's resident going down to fetch a fallen piece of laundry: out of
 * the street door, to the piece, picking it up with a word to whoever it hit,
 * and back in with it.
 */
export class Fetcher {
  readonly rig: Rig;
  readonly door: number;
  phase: Phase = 'wait';
  t = 0;
  age = 0;
  finished = false;
  dir: 1 | -1 = 1;
  private readonly item: FallingItem;
  private readonly voice: Speaker;
  private readonly sim: Sim;
  private readonly seed: number;

  constructor(art: ArtBaker, sim: Sim, balcony: Balcony, item: FallingItem, layers: { depth: Container; overlay: Container }, rand: () => number) {
    this.sim = sim;
    this.item = item;
    this.door = streetDoorOf(sim, balcony);
    this.seed = rand() * 10;
    this.rig = new Rig(art, residentLook(balcony.house));
    this.rig.position.set(this.door, DOORWAY_Y);
    this.rig.visible = false;
    layers.depth.addChild(this.rig);
    this.voice = new Speaker(layers.overlay, rand);
  }

  private go(phase: Phase): void {
    this.phase = phase;
    this.t = 0;
  }

  update(dt: number, time: number): void {
    this.t += dt;
    this.age += dt;
    const rig = this.rig;
    const item = this.item;
    let fade = 1;
    let pose = 'jog';
    let bend = 0;
    switch (this.phase) {
      case 'wait':
        fade = 0;
        if (this.t >= WAIT_SECONDS && item.state !== 'falling' && item.state !== 'head') this.go('exit');
        break;
      case 'exit':
        holdDoor(this.sim, this.door);
        fade = clamp01((this.t - APPEAR_AFTER) / BRIGHTEN_SECONDS);
        stepToward(rig, this.door, DOORSTEP_Y, STREET_JOG, dt);
        if (this.t >= EXIT_SECONDS) this.go(item.state === 'gone' ? 'back' : 'go');
        break;
      case 'go': {
        if (item.state === 'gone') {
          this.go('back');
          break;
        }
        const side = rig.x <= item.x ? -1 : 1;
        this.dir = side < 0 ? 1 : -1;
        if (stepToward(rig, item.x + side * BESIDE_ITEM, Math.max(MIN_PICK_Y, item.y), STREET_JOG, dt)) {
          this.go('pick');
          this.voice.say(item.hitSomebody ? 'balcony.sorry' : 'balcony.pickup', this.age, PICK_SECONDS + 2);
        }
        break;
      }
      case 'pick':
        pose = 'stand';
        this.dir = item.x >= rig.x ? 1 : -1;
        bend = Math.min(1, this.t / BEND_SECONDS);
        if (this.t >= TAKEN_AT && item.state !== 'gone') {
          item.take();
          rig.hold(rig.art.windowProp('shirt'), CARRIED_SCALE);
        }
        if (this.t >= PICK_SECONDS) this.go('back');
        break;
      case 'back':
        if (stepToward(rig, this.door, DOORSTEP_Y, STREET_JOG, dt)) this.go('enter');
        else this.dir = this.door >= rig.x ? 1 : -1;
        break;
      case 'enter':
        holdDoor(this.sim, this.door);
        fade = clamp01(1 - this.t / BRIGHTEN_SECONDS);
        stepToward(rig, this.door, DOORWAY_Y, STREET_JOG, dt);
        if (this.t >= BRIGHTEN_SECONDS) this.finished = true;
        break;
    }
    rig.pose(pose, time);
    if (bend > 0) rig.reach(item.x, item.y, 'front', bend);
    doorwayFade(rig, fade, this.dir, STREET_SCALE);
    rig.zIndex = rig.y;
    const picking = this.phase === 'pick';
    const speaking = this.voice.speaking(this.age);
    rig.setMood(picking ? 'laugh' : 'surprised', speaking && talkFlap(time, this.seed));
    this.voice.show(this.age, rig.x, rig.y - BUBBLE_ABOVE, false, picking || this.phase === 'back');
  }

  destroy(): void {
    this.rig.destroy({ children: true });
    this.voice.destroy();
  }
}
