// A motorbike-repair shop works on its sidewalk: one customer at a time
// rides up, pushes the bike onto the bay, talks with the mechanic, waits on
// the stool or walks off and comes back, pays and rides away.

import { Container, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { Rig, talkFlap } from '../../figures';
import type { Look } from '../../shared';
import { RIG_SCALE } from '../shopGeometry';

export type BayPhase =
  | 'idle' | 'rideIn' | 'dismount' | 'pushIn' | 'talk' | 'away' | 'repair' | 'back' | 'pay' | 'pushOut' | 'mount' | 'rideOut';

const BIKE_COLOURS = [0xe0574a, 0x3f7fb5, 0x2e2a28, 0xf4f4f0];
const CUSTOMER_LOOKS: readonly Look[] = [
  { shirt: 0x7fb6d9, pants: 0x3f5f86, head: 'helmet', accent: 0xe0473c, top: 'shirt' },
  { shirt: 0xf2b8a2, pants: 0x4a4440, head: 'helmet', accent: 0x3f7fb5, top: 'tee' },
  { shirt: 0xa8d5c2, pants: 0x2f3b4c, head: 'helmet', accent: 0xf2b635, top: 'tee' },
];
/** Until the movement ends. */
const UNTIL_THERE = 99;
const BAY_Y = 1250;
const BACK_ROAD_Y = 1470;
const COME_FROM = 1100;
const GONE_PAST = 1200;
const PUSH_SPEED = 110;
const WALK_SPEED = 110;
const BIKE_SCALE = 0.75;
const WHEEL_SPIN = 8;
const FIRST_VISIT = 3;

export class RepairBay {
  readonly bike = new Container();
  readonly wheels: Sprite[] = [];
  readonly customer: Rig;
  readonly mechanic: Rig;
  phase: BayPhase = 'idle';
  t = FIRST_VISIT;
  waits = false;
  n = 0;
  cx = 0;
  cy = 0;
  bx = 0;
  by = 0;
  private readonly lane: number;

  constructor(
    private readonly art: ArtBaker,
    depth: Container,
    keeper: Look,
    readonly bay: number,
    curbY: number,
    readonly seed: number,
  ) {
    this.lane = curbY + 70;
    const body = new Sprite(art.motorbike(BIKE_COLOURS[seed % 4]));
    body.anchor.set(0.5, 146 / 150);
    this.bike.addChild(body);
    for (const x of [-74, 76]) {
      const wheel = new Sprite(art.wheel(30));
      wheel.anchor.set(0.5);
      wheel.position.set(x, -32);
      this.bike.addChild(wheel);
      this.wheels.push(wheel);
    }
    this.bike.scale.set(BIKE_SCALE);
    this.customer = new Rig(art, CUSTOMER_LOOKS[seed % 3]);
    this.mechanic = new Rig(art, keeper);
    for (const node of [this.bike, this.customer, this.mechanic]) {
      node.visible = false;
      depth.addChild(node);
    }
    this.customer.scale.set(RIG_SCALE);
    this.mechanic.scale.set(RIG_SCALE);
  }

  /** One frame; `open` is whether the shop is open (only an idle bay waits for it). */
  update(t: number, dt: number, open: boolean): void {
    this.step(dt, open);
    this.draw(t, dt, open);
  }

  /** The phase machine. */
  step(dt: number, open: boolean): void {
    this.t -= dt;
    const bay = this.bay;
    switch (this.phase) {
      case 'idle':
        if (this.t <= 0 && open) {
          this.n += 1;
          this.waits = (this.seed + this.n) % 2 === 0;
          this.cx = bay + COME_FROM;
          this.cy = this.lane;
          this.go('rideIn', UNTIL_THERE);
        }
        break;
      case 'rideIn': {
        const left = Math.hypot(bay - this.cx, this.lane - this.cy);
        if (this.moveToward(bay, this.lane, Math.max(60, Math.min(320, 1.5 * left)) * dt)) this.go('dismount', 0.9);
        break;
      }
      case 'dismount':
        if (this.t <= 0) this.go('pushIn', UNTIL_THERE);
        break;
      case 'pushIn':
        if (this.moveToward(bay, BAY_Y, PUSH_SPEED * dt)) this.go('talk', 3.2);
        break;
      case 'talk':
        if (this.t <= 0) {
          if (this.waits) this.go('repair', 13);
          else this.go('away', 5);
        }
        break;
      case 'away':
        this.walkBackRoad(bay - GONE_PAST, BACK_ROAD_Y, dt);
        if (this.t <= 0) this.go('repair', 12);
        break;
      case 'repair':
        if (this.t <= 0) {
          if (this.waits) this.go('pay', 1.6);
          else {
            this.cx = bay - COME_FROM;
            this.cy = BACK_ROAD_Y;
            this.go('back', UNTIL_THERE);
          }
        }
        break;
      case 'back':
        if (this.walkBackRoad(bay - 90, BAY_Y, dt)) this.go('pay', 1.6);
        break;
      case 'pay':
        if (this.t <= 0) {
          this.cx = bay;
          this.cy = BAY_Y;
          this.go('pushOut', UNTIL_THERE);
        }
        break;
      case 'pushOut':
        if (this.moveToward(bay, this.lane, PUSH_SPEED * dt)) this.go('mount', 0.8);
        break;
      case 'mount':
        if (this.t <= 0) this.go('rideOut', UNTIL_THERE);
        break;
      case 'rideOut':
        this.cx -= Math.min(320, 80 + 1.2 * Math.abs(bay - this.cx)) * dt;
        if (this.cx < bay - GONE_PAST) this.go('idle', 10 + ((7 * this.seed + 13 * this.n) % 14));
        break;
    }
  }

  private go(phase: BayPhase, t: number): void {
    this.phase = phase;
    this.t = t;
  }

  /** Moves the travelling point straight toward (x, y) by at most step; true on arrival. */
  private moveToward(x: number, y: number, step: number): boolean {
    const dx = x - this.cx;
    const dy = y - this.cy;
    const dist = Math.hypot(dx, dy);
    if (dist <= step) {
      this.cx = x;
      this.cy = y;
      return true;
    }
    this.cx += (dx / dist) * step;
    this.cy += (dy / dist) * step;
    return false;
  }

  /** Walks by way of the back road: onto it first, along it, then straight to the target; true on arrival. */
  private walkBackRoad(x: number, y: number, dt: number): boolean {
    const step = WALK_SPEED * dt;
    const offRoad = Math.abs(this.cy - BACK_ROAD_Y) > 4;
    if (Math.abs(x - this.cx) > 40) {
      if (offRoad) this.moveToward(this.cx, BACK_ROAD_Y, step);
      else this.moveToward(x, BACK_ROAD_Y, step);
      return false;
    }
    return this.moveToward(x, y, step);
  }

  private draw(t: number, dt: number, open: boolean): void {
    const { phase, bay } = this;
    const idle = phase === 'idle';
    this.bike.visible = !idle;
    this.customer.visible = !idle;
    this.mechanic.visible = !idle || open;
    if (idle) {
      if (open) this.drawMechanic(t);
      return;
    }
    const f = phase === 'rideIn' || phase === 'back' || phase === 'rideOut' || phase === 'away' ? -1 : 1;
    const riding = phase === 'rideIn' || phase === 'rideOut';
    const pushed = phase === 'pushIn' || phase === 'pushOut';
    const parked = phase === 'talk' || phase === 'repair' || phase === 'away' || phase === 'back' || phase === 'pay';
    if (parked) [this.bx, this.by] = [bay + 60, BAY_Y];
    else if (pushed) [this.bx, this.by] = [this.cx + 70, this.cy];
    else [this.bx, this.by] = [this.cx, this.cy];
    this.bike.position.set(this.bx, this.by);
    this.bike.zIndex = this.by;
    this.bike.scale.x = BIKE_SCALE * (riding ? f : 1);
    if (riding || pushed) for (const wheel of this.wheels) wheel.rotation += WHEEL_SPIN * dt;

    this.drawCustomer(t, f);
    this.drawMechanic(t);
  }

  private drawCustomer(t: number, f: number): void {
    const { phase, bay, customer: c } = this;
    const pay = this.payProgress();
    c.hold(null);
    const place = (x: number, y: number, dir: number) => {
      c.position.set(x, y);
      c.zIndex = y + 1;
      c.scale.x = RIG_SCALE * dir;
    };
    c.visible = !(phase === 'away' && this.cx < bay - 900) && !(phase === 'repair' && !this.waits);
    switch (phase) {
      case 'rideIn':
      case 'rideOut':
        place(this.bx - 4 * f, this.by - 22, f);
        c.pose('ride', t);
        c.rideIK({ x: 84, y: -60 }, { x: 30, y: 34 }, 0.15);
        return;
      case 'dismount':
      case 'mount': {
        const k = phase === 'dismount' ? 1 - this.t / 0.9 : this.t / 0.8;
        const kk = Math.max(0, Math.min(1, k));
        place(this.bx - 40 * kk, this.by - 22 + 22 * kk, -1);
        c.pose('ride', t);
        c.swingOver(kk);
        return;
      }
      case 'pushIn':
      case 'pushOut':
        place(this.cx, this.cy, 1);
        c.pose('walk', t);
        c.reach(this.bx + 40, this.by - 70);
        return;
      case 'talk':
        place(bay - 90, BAY_Y, 1);
        c.pose('talk', t);
        c.setMood('laugh', talkFlap(t, 5));
        return;
      case 'repair':
        place(bay - 110, 1256, 1);
        c.pose('sit', t);
        c.hold(this.art.phone(), 0.8);
        return;
      case 'pay':
        place(bay - 90, BAY_Y, 1);
        c.pose('stand', t);
        c.reach(bay - 40, 1160, 'front', Math.min(1, pay / 0.35, (1 - pay) / 0.3));
        c.hold(pay < 0.5 ? this.art.bill() : null, 0.9);
        return;
      default:
        place(this.cx, this.cy, phase === 'back' ? 1 : -1);
        c.pose('walk', t);
    }
  }

  private drawMechanic(t: number): void {
    const { phase, bay, mechanic: m } = this;
    const place = (x: number, y: number, dir: number) => {
      m.position.set(x, y);
      m.zIndex = y;
      m.scale.x = RIG_SCALE * dir;
    };
    m.hold(null);
    if (phase === 'talk') {
      place(bay + 10, BAY_Y, -1);
      m.pose('talk', t);
      m.setMood('happy', talkFlap(t, 3));
    } else if (phase === 'repair' || phase === 'away' || phase === 'back') {
      place(bay + 10, 1258, this.bx >= bay + 10 ? 1 : -1);
      m.pose('sit', t);
      m.reach(this.bx - 44, 1226 + 4 * Math.sin(6 * t));
      m.setMood('calm');
    } else if (phase === 'pay') {
      const pay = this.payProgress();
      place(bay + 10, BAY_Y, -1);
      m.pose('stand', t);
      m.reach(bay - 40, 1160, 'front', Math.min(1, pay / 0.35, (1 - pay) / 0.3));
      m.hold(pay >= 0.5 ? this.art.bill() : null, 0.9);
      m.setMood('laugh');
    } else {
      place(bay - 140, 1240, 1);
      m.pose(Math.sin(0.7 * t + this.seed) > 0.2 ? 'work' : 'sit', t, 'stir');
      m.setMood('happy');
    }
  }

  private payProgress(): number {
    return Math.max(0, Math.min(1, 1 - this.t / 1.6));
  }

  destroy(): void {
    for (const node of [this.bike, this.customer, this.mechanic]) node.destroy({ children: true });
  }
}
