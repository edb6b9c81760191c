// The shutter puller: the keeper's double out on the sidewalk, who rolls the
// shutter, carries the shop's sidewalk goods out and in, comes to open in
// the morning, sweeps, and goes home at night.

import type { Container } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { Rig } from '../../figures';
import { gearKey, neighbourGear } from './neighbourGear';
import type { House, Sim } from '../../world';
import { clamp01, RIG_SCALE } from '../shopGeometry';

/** The puller stands here, by the door, to roll the shutter. */
const DOOR_SPOT_Y = 1198;
const SWEEP_Y = 1202;
const FAR_AWAY = 900;
const WALK_SPEED = 160;
const HOME_SPEED = 130;
const PLACE_SPEED = 260;
const CLOSING_MARGIN = 0.3;
const OUT_PICK = 0.3;
const OUT_SET = 0.35;
const IN_PICK = 0.35;
const IN_HOME = 0.25;
const CARRY_AHEAD = 34;
const CARRY_UP = 34;
const CARRY_SET_UP = 10;
const HANDS_ABOVE = 36;

interface GearJob {
  i: number;
  out: boolean;
  stage: number;
  t: number;
}

interface GearLifeState {
  shown: boolean[];
  job: GearJob | null;
  busy: boolean;
  init: boolean;
}

/** What the puller reads of its shop front. */
export interface PullerFront {
  readonly h: House;
  readonly sim: Sim;
  /** Shutter openness, 0 down … 1 up. */
  readonly open: number;
  readonly seed: number;
}

export class FrontPuller {
  readonly rig: Rig;
  readonly gear: GearLifeState = { shown: [], job: null, busy: false, init: false };
  show = false;
  live = false;

  constructor(art: ArtBaker, depth: Container, private readonly front: PullerFront) {
    this.rig = new Rig(art, front.h.shop.keeper);
    this.rig.scale.set(RIG_SCALE);
    this.rig.visible = false;
    depth.addChild(this.rig);
  }

  /** Goods outside, being carried, or the puller still out on a job keep the shutter up. */
  get holdsShutter(): boolean {
    return this.gear.job !== null || this.gear.busy || this.gear.shown.some(Boolean);
  }

  get doorSpot(): number {
    return this.front.h.shopX + 0.35 * this.front.h.shopW;
  }

  /** Rolling the shutter at the door. */
  pull(t: number, dt: number): void {
    this.show = true;
    this.rig.hold(null);
    const speed = this.live ? WALK_SPEED : PLACE_SPEED;
    if (this.place(this.doorSpot, DOOR_SPOT_Y, dt, speed)) {
      this.face(1);
      if (this.front.open < 0.35) this.rig.pose('work', 1.4 * t, 'take');
      else this.rig.pose('wave', 1.4 * t);
    } else {
      this.rig.pose('walk', t);
    }
  }

  /** Ends the frame: shows the rig when it was asked to. */
  finish(): void {
    this.rig.visible = this.show;
    this.live = this.show;
    this.show = false;
  }

  /**
   * Moves straight toward a point by at most speed × dt, or at once when the
   * puller was not shown last frame; true on arrival.
   */
  place(x: number, y: number, dt: number, speed = PLACE_SPEED): boolean {
    const rig = this.rig;
    if (!this.live) {
      rig.position.set(x, y);
      rig.zIndex = y;
      return true;
    }
    const dx = x - rig.x;
    const dy = y - rig.y;
    const dist = Math.hypot(dx, dy);
    const step = speed * dt;
    if (dist <= step) rig.position.set(x, y);
    else rig.position.set(rig.x + (dx / dist) * step, rig.y + (dy / dist) * step);
    if (Math.abs(dx) > 1 && dist > 0) this.face(dx > 0 ? 1 : -1);
    rig.zIndex = rig.y;
    return dist <= step;
  }

  face(dir: number): void {
    this.rig.scale.x = RIG_SCALE * dir;
  }

  get facing(): number {
    return this.rig.scale.x < 0 ? -1 : 1;
  }

  /** The sidewalk goods' life; true while it occupies the puller. */
  gearLife(t: number, dt: number): boolean {
    const { h, sim } = this.front;
    const gear = this.gear;
    const items = sim.gearOf(h);
    if (items.length === 0) {
      this.forgetGear();
      return false;
    }
    gear.shown.length = items.length;
    for (let i = 0; i < items.length; i++) gear.shown[i] ??= false;
    const hour = sim.hour;
    const window = sim.shopWindows(h).find(([from, to]) => from <= hour && hour < to);
    const closing = !window || window[1] - hour < CLOSING_MARGIN;
    const wanted = (i: number) => sim.gearOut(h, i) && !closing;
    const record = sim.neighborGear.get(h.key);
    const seized = (i: number) => record !== undefined && (sim.day < record.seizedUntil || i < record.taken);

    if (!gear.init) {
      gear.init = true;
      for (let i = 0; i < items.length; i++) gear.shown[i] = wanted(i);
    }
    for (let i = 0; i < items.length; i++) if (seized(i)) gear.shown[i] = false;
    if (gear.job && (seized(gear.job.i) || gear.job.i >= items.length)) gear.job = null;

    if (!gear.job && this.front.open >= 0.999) {
      const goIn = gear.shown.findIndex((shown, i) => shown && !wanted(i));
      const goOut = goIn < 0 ? gear.shown.findIndex((shown, i) => !shown && wanted(i)) : -1;
      if (goIn >= 0) gear.job = { i: goIn, out: false, stage: 0, t: 0 };
      else if (goOut >= 0) gear.job = { i: goOut, out: true, stage: 0, t: 0 };
    }

    const job = gear.job;
    for (let i = 0; i < items.length; i++) {
      const carried = job !== null && job.i === i && job.stage >= 1;
      neighbourGear.set(gearKey(h.key, i), { shown: gear.shown[i], carry: carried ? this.carryPoint(job) : null });
    }

    if (!job) {
      if (!gear.busy) return false;
      this.show = true;
      if (this.place(this.doorSpot, DOOR_SPOT_Y, dt, HOME_SPEED)) {
        gear.busy = false;
        return false;
      }
      this.rig.hold(null);
      this.rig.pose('walk', t);
      return true;
    }

    gear.busy = true;
    this.show = true;
    if (!this.live) this.place(this.doorSpot, DOOR_SPOT_Y, dt);
    const item = items[job.i];
    const toSpot = job.out ? job.stage >= 1 : job.stage === 0;
    const [tx, ty] = toSpot ? [item.x + 40, item.y + 8] : [this.doorSpot, DOOR_SPOT_Y];
    if (this.place(tx, ty, dt)) {
      this.rig.pose('work', 3 * job.t, 'take');
      job.t += dt;
      this.advance(job);
    } else {
      job.t = 0;
      this.rig.pose('walk', t);
    }
    if (gear.job && job.stage >= 1) {
      const at = this.carryPoint(job);
      this.rig.reach(at.x, at.y - HANDS_ABOVE, 'front', 1, true);
      neighbourGear.set(gearKey(h.key, job.i), { shown: gear.shown[job.i], carry: at });
    }
    return true;
  }

  private advance(job: GearJob): void {
    const gear = this.gear;
    if (job.out) {
      if (job.stage === 0 && job.t >= OUT_PICK) next(job, 1);
      else if (job.stage === 1) next(job, 2);
      else if (job.stage === 2 && job.t >= OUT_SET) {
        gear.shown[job.i] = true;
        gear.job = null;
      }
    } else if (job.stage === 0 && job.t >= IN_PICK) {
      gear.shown[job.i] = false;
      next(job, 1);
    } else if (job.stage === 1 && job.t >= IN_HOME) {
      gear.job = null;
    }
  }

  private carryPoint(job: GearJob) {
    const rig = this.rig;
    return { x: rig.x + CARRY_AHEAD * this.facing, y: rig.y - (job.stage === 2 ? CARRY_SET_UP : CARRY_UP), z: rig.y + 1 };
  }

  /** Deletes the house's published gear and forgets the carrying. */
  forgetGear(): void {
    const key = this.front.h.key;
    for (const entryKey of [...neighbourGear.keys()]) if (entryKey.startsWith(`${key}#`)) neighbourGear.delete(entryKey);
    this.gear.shown.length = 0;
    this.gear.job = null;
    this.gear.busy = false;
    this.gear.init = false;
  }

  /** Coming to open, sweeping the morning sidewalk and going home; true while it runs. */
  outsideLife(t: number, dt: number, art: ArtBaker): boolean {
    const { h, sim, open, seed } = this.front;
    const windows = sim.shopWindows(h);
    if (windows.length === 0) return false;
    const hour = sim.hour;
    const soon = windows.find(([from]) => from > hour && from - hour <= 0.5);
    const current = windows.find(([from, to]) => from <= hour && hour < to);
    const c = (soon ?? current ?? windows[0])[0];
    const ended = windows.find(([, to]) => hour >= to + 0.36 && hour < to + 0.7);
    const l = (ended ?? windows[windows.length - 1])[1];
    const first = c === windows[0][0];
    const d = this.doorSpot;
    const far = d + (seed % 2 === 1 ? FAR_AWAY : -FAR_AWAY);
    const walkY = sim.config.walkY;

    if (open <= 0.001 && hour >= c - 0.5 && hour < c) {
      this.onPath([far, walkY], [d - 60, walkY], [d - 60, DOOR_SPOT_Y], clamp01((hour - (c - 0.5)) / 0.3), t, dt, art);
      return true;
    }
    if (open <= 0.001 && hour >= l + 0.36 && hour < l + 0.7) {
      this.onPath([d - 60, DOOR_SPOT_Y], [d - 60, walkY], [far, walkY], clamp01((hour - (l + 0.36)) / 0.3), t, dt, art);
      return true;
    }
    if (first && open >= 0.999 && hour >= c + 0.36 && hour < c + 0.85) {
      this.sweep(t, dt, art);
      return true;
    }
    return false;
  }

  private onPath(a: Point2, b: Point2, c: Point2, g: number, t: number, dt: number, art: ArtBaker): void {
    const ab = Math.hypot(b[0] - a[0], b[1] - a[1]);
    const bc = Math.hypot(c[0] - b[0], c[1] - b[1]);
    const along = g * (ab + bc);
    const [from, to, k] = along <= ab ? [a, b, ab > 0 ? along / ab : 1] : [b, c, bc > 0 ? (along - ab) / bc : 1];
    const x = from[0] + (to[0] - from[0]) * k;
    const y = from[1] + (to[1] - from[1]) * k;
    this.show = true;
    this.place(x, y, dt);
    if (g > 0 && g < 1) {
      if (Math.abs(to[0] - from[0]) > 1) this.face(to[0] > from[0] ? 1 : -1);
      this.rig.hold(null);
      this.rig.pose('walk', t);
    } else {
      this.face(this.doorSpot >= x ? 1 : -1);
      this.rig.pose('phone', t);
      this.rig.hold(art.phone(), 0.8);
    }
  }

  private sweep(t: number, dt: number, art: ArtBaker): void {
    const { h, seed } = this.front;
    const x = h.shopX + 40 + (h.shopW - 80) * (0.5 + 0.5 * Math.sin(0.6 * t + seed));
    this.show = true;
    const broom = art.carryItem('broom');
    if (this.place(x, SWEEP_Y, dt, WALK_SPEED)) {
      this.face(Math.cos(0.6 * t + seed) >= 0 ? 1 : -1);
      this.rig.pose('work', 1.2 * t, 'wrap');
      this.rig.reach(x + 60 * this.facing, 1176, 'front', 1, true);
    } else {
      this.rig.pose('walk', t);
    }
    this.rig.hold(broom, 1.2);
  }

  destroy(): void {
    this.forgetGear();
    this.rig.destroy({ children: true });
  }
}

type Point2 = readonly [number, number];

function next(job: GearJob, stage: number): void {
  job.stage = stage;
  job.t = 0;
}
