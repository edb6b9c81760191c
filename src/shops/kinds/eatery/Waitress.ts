import type { Container, Texture } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { handoffEase } from '../../../figures';
import { VisitorWalker, type PathPoint } from '../../scene/VisitorWalker';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import type { Diners } from './Diners';
import type { EateryProps } from './eateryProps';
import type { Seat } from './Seat';

export type OrderKind = 'dish' | 'extra';
export interface Order {
  kind: OrderKind;
  seat: Seat;
}

type JobKind = 'collect' | 'serve' | 'extra' | 'tea' | 'clear';
type Phase = 'toPass' | 'atPass' | 'go' | 'work' | 'back';

interface Job {
  kind: JobKind;
  seat: Seat;
  phase: Phase;
  t: number;
}

const LOOK = { shirt: 0xf2b8a2, pants: 0x3c3a38, head: 'hairLong', accent: 0xd9544d, top: 'apron' };
const SPEED = 95;
const FLOOR = SHOP_FLOOR_Y - 40;
const PLACE = 0.6;
const PAY = 1.3;
const POUR = 1.2;
const TAKE_AWAY = 0.5;
const WIPE = 1.2;
const TEA_LEFT = 6;

/** What the eatery's kitchen tells the waitress: the orders and the dish on the pass. */
export interface Kitchen {
  orders: Order[];
  ready: OrderKind | null;
  readonly passAt: { x: number; y: number };
}

/** The waitress: takes orders to the pass, brings dishes, tea and extras, collects and clears. */
export class Waitress {
  readonly a: VisitorWalker;
  job: Job | null = null;

  constructor(
    private readonly art: ArtBaker,
    private readonly props: EateryProps,
    front: Container,
    depth: Container,
    private readonly base: number,
    private readonly door: number,
    private readonly diners: Diners,
    private readonly kitchen: Kitchen,
    private readonly dish: Texture,
    private readonly extra: Texture,
  ) {
    this.a = new VisitorWalker(art, LOOK, front, depth);
    this.a.x = base;
    this.a.y = FLOOR;
    this.a.face = -1;
    this.a.sync();
  }

  private route(to: PathPoint, outward: boolean): PathPoint[] {
    const inside = { x: this.door, y: FLOOR };
    const sill = { x: this.door, y: SHOP_FLOOR_Y + 14 };
    return outward ? [inside, sill, to] : [sill, inside, to];
  }

  private nextJob(): Job | null {
    const seats = this.diners.seats;
    const find = (kind: JobKind, ok: (s: Seat) => boolean): Job | null => {
      const seat = seats.find(ok);
      return seat ? { kind, seat, phase: kind === 'serve' || kind === 'extra' ? 'toPass' : 'go', t: 0 } : null;
    };
    return (
      find('collect', (s) => s.state === 'done') ??
      find('serve', (s) => s.state === 'wait' && !s.dish.visible) ??
      find('extra', (s) => s.state === 'eat' && s.asked && s.wantExtra && !s.side.visible) ??
      find('tea', (s) => s.state === 'eat' && !s.hasTea && !s.drinking && s.t > TEA_LEFT) ??
      find('clear', (s) => s.dirty && s.state === 'off')
    );
  }

  update(live: boolean, t: number, dt: number): void {
    const a = this.a;
    const rig = a.rig;
    if (!this.job && live) {
      this.job = this.nextJob();
      if (this.job?.phase === 'toPass') {
        this.kitchen.orders.push({ kind: this.job.kind === 'serve' ? 'dish' : 'extra', seat: this.job.seat });
        a.path = [{ x: this.kitchen.passAt.x + 14, y: FLOOR }];
      } else if (this.job) a.path = this.route(this.diners.servePoint(this.job.seat), true);
    }
    rig.visible = live || a.y > SHOP_FLOOR_Y || this.job !== null;
    const job = this.job;
    if (!job) {
      rig.hold(null);
      if (a.moveTo(this.base, FLOOR, dt, SPEED, t)) {
        a.face = -1;
        rig.pose('stand', t);
      }
      a.sync();
      return;
    }
    job.t += dt;
    switch (job.phase) {
      case 'toPass':
        if (!live) return this.dropOrders();
        if (a.walk(dt, t, SPEED)) job.phase = 'atPass';
        break;
      case 'atPass': {
        if (!live) return this.dropOrders();
        const want: OrderKind = job.kind === 'serve' ? 'dish' : 'extra';
        rig.pose('wait', t);
        a.face = this.kitchen.passAt.x > a.x ? 1 : -1;
        if (this.kitchen.ready === want) {
          this.kitchen.ready = null;
          job.phase = 'go';
          a.path = this.route(this.diners.servePoint(job.seat), true);
        }
        break;
      }
      case 'go':
        rig.hold(this.carried(job), 0.6);
        if (a.walk(dt, t, SPEED)) {
          job.phase = 'work';
          job.t = 0;
          if (job.kind === 'collect') this.diners.standUp(job.seat);
        }
        break;
      case 'work':
        a.face = job.seat.x > a.x ? 1 : -1;
        if (this.work(job, t)) {
          job.phase = 'back';
          a.path = this.route({ x: this.base, y: FLOOR }, false);
        }
        break;
      case 'back':
        rig.hold(job.kind === 'clear' ? this.props.rag : null, 0.6);
        if (a.walk(dt, t, SPEED)) this.job = null;
    }
    a.sync();
  }

  private carried(job: Job): Texture | null {
    if (job.kind === 'serve') return this.dish;
    if (job.kind === 'extra') return this.extra;
    if (job.kind === 'tea') return this.props.jug;
    if (job.kind === 'clear') return this.props.rag;
    return null;
  }

  /** One frame of the work at the seat; true when done. */
  private work(job: Job, t: number): boolean {
    const rig = this.a.rig;
    const seat = job.seat;
    rig.pose('stand', t);
    switch (job.kind) {
      case 'serve':
      case 'extra': {
        const on = job.kind === 'serve' ? seat.dish : seat.side;
        rig.reach(on.x, on.y - 6, 'front', Math.min(1, job.t / 0.3));
        rig.hold(job.t < PLACE * 0.6 ? this.carried(job) : null, 0.6);
        if (job.t < PLACE) return false;
        if (job.kind === 'serve' && seat.state === 'wait') this.diners.serve(seat);
        else if (job.kind === 'extra') seat.side.visible = true;
        return true;
      }
      case 'tea':
        rig.hold(this.props.jug, 0.6);
        rig.reach(seat.tea.x, seat.tea.y - 20);
        if (job.t < POUR) return false;
        seat.hasTea = true;
        return true;
      case 'collect': {
        const d = seat.diner;
        const p = Math.min(1, job.t / PAY);
        const x = (d.x + this.a.x) / 2;
        const y = SHOP_FLOOR_Y + 10;
        const w = handoffEase(p);
        d.rig.reach(x, y, 'front', w);
        rig.reach(x, y, 'front', w);
        d.rig.hold(p < 0.5 ? this.art.bill() : null, 0.9);
        rig.hold(p >= 0.5 ? this.art.bill() : null, 0.9);
        if (p < 1) return false;
        d.rig.hold(null);
        this.diners.paid(seat);
        return true;
      }
      case 'clear': {
        if (job.t < TAKE_AWAY) {
          rig.reach(seat.dish.x, seat.dish.y - 6);
          rig.hold(null);
          return false;
        }
        seat.dish.visible = seat.side.visible = seat.tea.visible = false;
        seat.hasTea = false;
        rig.hold(this.props.rag, 0.6);
        rig.reach(seat.dish.x + 14 * Math.sin(9 * t), seat.dish.y - 4);
        if (job.t < TAKE_AWAY + WIPE) return false;
        seat.dirty = false;
        return true;
      }
    }
    return true;
  }

  /** The shop stopped while she waited at the pass: the orders go and she goes back. */
  private dropOrders(): void {
    this.kitchen.orders.length = 0;
    this.kitchen.ready = null;
    this.job = null;
    this.a.path = [];
    this.a.sync();
  }

  destroy(): void {
    this.a.destroy();
  }
}
