import { Container, Graphics } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import type { Sim } from '../../../world';
import { AcJob } from './AcJob';
import { balconies, type Balcony } from './balconies';
import { drawDoor } from './balconyFigure';
import { laundryFor, plan, type BalconyPlan, type LaundryItem } from './balconyPlan';
import { BalconyCouple } from './BalconyCouple';
import { FallingItem } from './FallingItem';
import { Fetcher } from './Fetcher';
import { laundryContext } from './laundryShapes';
import { ResidentJob } from './ResidentJob';

const CHORE_EVERY = 0.8;
const WORKERS = 2;
const WORKERS_IN_RAIN = 4;
const RUSHING_RAIN = 0.3;
const DRY = 0.1;
const CHORE_INSIDE_VIEW = 60;
/** Laundry goes out no later than this before it comes in. */
const HANG_BEFORE_COLLECT = 1.5;
const COUPLE_FIRST = 60;
const COUPLE_EVERY = 90;
const COUPLE_NIGHT = 19.5;
const COUPLE_DRY = 0.3;
const COUPLE_CHANCE = 0.6;
const COUPLE_INSIDE_VIEW = 120;
const AC_FIRST = 150;
const AC_FIRST_SPAN = 200;
const AC_EVERY = 260;
const AC_EVERY_SPAN = 320;
const AC_FROM = 8;
const AC_UNTIL = 20;
const AC_CHANCE = 0.7;
const AC_INSIDE_VIEW = 80;
const AC_FROM_RIGHT = 26;
/** A balcony with laundry out turns the air-conditioner job down this often. */
const AC_LAUNDRY_REFUSES = 0.5;
const WIND_FROM = 11.5;
const BLOWN_BELOW_LINE = 20;
const LINE_INSET = 20;
/** The developer panel's laundry: a full line of seven pieces. */
const FULL_LINE = 7;

/**
 * The life of the tube houses' balconies: laundry hung out in the morning
 * and taken in in the afternoon (in a rush when it rains), a piece the wind
 * takes and somebody fetches, couples at night and, now and then, an
 * air-conditioner unit that falls. Plans follow a hash of the balcony and
 * the day; every other choice draws from the page's own random source.
 * It writes to the world only the street doors it holds open and what the
 * air-conditioner job asks of the street events.
 */
export class BuildingLife {
  readonly plans = new Map<string, BalconyPlan>();
  readonly actors: ResidentJob[] = [];
  readonly falling: FallingItem[] = [];
  readonly pickers: Fetcher[] = [];
  readonly couples: BalconyCouple[] = [];
  readonly clothes = new Container();
  readonly hung = new Map<LaundryItem, Graphics>();
  readonly doorsG = new Graphics();
  readonly layer = new Container();
  ac: AcJob | null = null;
  timer = 1;
  coupleTimer = COUPLE_FIRST;
  acTimer: number;
  time = 0;
  private readonly blownBy = new Map<ResidentJob, FallingItem>();
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly overlay: Container;
  private readonly depth: Container;
  private readonly rand: () => number;

  constructor(art: ArtBaker, sim: Sim, houseLayer: Container, overlay: Container, depth: Container, rand: () => number = Math.random) {
    this.art = art;
    this.sim = sim;
    this.overlay = overlay;
    this.depth = depth;
    this.rand = rand;
    this.acTimer = AC_FIRST + rand() * AC_FIRST_SPAN;
    houseLayer.addChild(this.doorsG, this.layer, this.clothes);
  }

  /** Today's plan of a balcony, made when first asked for on a day. */
  planOf(balcony: Balcony): BalconyPlan {
    const day = this.sim.day;
    let p = this.plans.get(balcony.key);
    if (!p || p.day !== day) {
      p = plan(balcony, day, this.sim.hour);
      this.plans.set(balcony.key, p);
    }
    return p;
  }

  private busy(balcony: Balcony): boolean {
    return this.actors.some((a) => a.balcony.key === balcony.key) || this.couples.some((c) => c.balcony.key === balcony.key);
  }

  update(dt: number, left: number, right: number): void {
    const sim = this.sim;
    this.time += dt;
    const list = balconies(sim, left, right);
    const rain = sim.weather.rain;
    this.timer -= dt;
    if (this.timer <= 0) {
      this.timer = CHORE_EVERY + this.rand();
      if (!sim.demo) this.chores(list, left, right, rain);
    }
    this.coupleTimer -= dt;
    if (this.coupleTimer <= 0) {
      this.coupleTimer = COUPLE_EVERY + this.rand() * COUPLE_EVERY;
      const night = sim.hour >= COUPLE_NIGHT || sim.phase === 'summary';
      if (night && rain < COUPLE_DRY && !sim.demo && this.couples.length === 0 && this.rand() < COUPLE_CHANCE) this.coupleOut(list, left, right);
    }
    if (!this.ac) {
      this.acTimer -= dt;
      if (this.acTimer <= 0) {
        this.acTimer = AC_EVERY + this.rand() * AC_EVERY_SPAN;
        const hour = sim.hour;
        const fair = sim.phase === 'open' && hour >= AC_FROM && hour < AC_UNTIL && rain < DRY && !sim.demo;
        if (fair && this.rand() < AC_CHANCE) this.startAc(left, right);
      }
    }
    this.step(dt, list);
    this.drawLaundry(list, rain);
    this.drawDoors();
  }

  private chores(list: readonly Balcony[], left: number, right: number, rain: number): void {
    if (this.actors.length >= (rain > RUSHING_RAIN ? WORKERS_IN_RAIN : WORKERS)) return;
    const hour = this.sim.hour;
    for (const b of list) {
      if (b.door < left + CHORE_INSIDE_VIEW || b.door > right - CHORE_INSIDE_VIEW || this.busy(b)) continue;
      const p = this.planOf(b);
      if (p.items.length > 0 && (hour >= p.collectAt || rain > RUSHING_RAIN)) {
        const rush = rain > RUSHING_RAIN && hour < p.collectAt;
        this.startJob(b, 'collect', rush, p.items.map((item) => item.x), (x) => {
          p.items = p.items.filter((item) => item.x !== x);
        });
        return;
      }
      if (p.wash && !p.hung && hour >= p.hangAt && hour < p.collectAt - HANG_BEFORE_COLLECT && rain < DRY) {
        p.hung = true;
        const today = laundryFor(b, p.hash);
        this.startJob(b, 'hang', false, today.map((item) => item.x), (x) => {
          const item = today.find((i) => i.x === x);
          if (item && !p.items.includes(item)) p.items.push(item);
        });
        return;
      }
    }
  }

  private startJob(b: Balcony, kind: 'collect' | 'hang' | 'panic', rush: boolean, targets: number[], onReach?: (x: number) => void): ResidentJob {
    const job = new ResidentJob(this.art, b, kind, rush, targets, { figures: this.layer, overlay: this.overlay }, this.rand, onReach);
    this.actors.push(job);
    return job;
  }

  private coupleOut(list: readonly Balcony[], left: number, right: number): void {
    const free = list.filter((b) => b.door >= left + COUPLE_INSIDE_VIEW && b.door <= right - COUPLE_INSIDE_VIEW && !this.busy(b));
    if (free.length === 0) return;
    const b = free[Math.floor(this.rand() * free.length)];
    this.couples.push(new BalconyCouple(this.art, b, { figures: this.layer, overlay: this.overlay }, this.rand));
  }

  /** The first balcony in view hangs a full line when it has none out, and the wind takes its first piece. */
  blowLaundryNow(left: number, right: number): void {
    const b = balconies(this.sim, left, right)[0];
    if (!b) return;
    const p = this.planOf(b);
    if (p.items.length === 0) {
      p.items = laundryFor(b, p.hash, FULL_LINE);
      p.hung = true;
    }
    this.blowItem(b, p, p.items[0]);
  }

  /** A couple comes out on a free balcony in view, whatever the hour. */
  coupleNow(left: number, right: number): void {
    this.coupleOut(balconies(this.sim, left, right), left, right);
  }

  /** Starts an air-conditioner job on a balcony in view; false when one runs, none is free, or the balcony refused. */
  startAc(left: number, right: number, force = false): boolean {
    if (this.ac) return false;
    const free = balconies(this.sim, left, right).filter((b) => {
      const x = b.right - AC_FROM_RIGHT;
      return x >= left + AC_INSIDE_VIEW && x <= right - AC_INSIDE_VIEW && !this.busy(b);
    });
    if (free.length === 0) return false;
    const b = free[Math.floor(this.rand() * free.length)];
    if (!force && this.planOf(b).items.length > 0 && this.rand() < AC_LAUNDRY_REFUSES) return false;
    this.ac = new AcJob(this.art, this.sim, b, { figures: this.layer, overlay: this.overlay, depth: this.depth }, this.rand);
    return true;
  }

  /** Sends the house's resident down for a fallen piece. */
  spawnPicker(balcony: Balcony, item: FallingItem): void {
    this.pickers.push(new Fetcher(this.art, this.sim, balcony, item, { depth: this.depth, overlay: this.overlay }, this.rand));
  }

  private step(dt: number, list: readonly Balcony[]): void {
    const time = this.time;
    for (const couple of this.couples) couple.update(dt, time);
    for (const actor of this.actors) actor.update(dt, time);
    for (const item of this.falling) item.update(dt, this.sim);
    for (const picker of this.pickers) picker.update(dt, time);
    if (this.ac) {
      const key = this.ac.balcony.key;
      this.ac.update(dt, time, list.some((b) => b.key === key));
      if (this.ac.finished) {
        this.ac.destroy();
        this.ac = null;
      }
    }
    sweep(this.couples, (c) => c.finished);
    sweep(this.actors, (a) => a.finished, (a) => {
      const item = this.blownBy.get(a);
      if (!item) return;
      this.blownBy.delete(a);
      this.spawnPicker(a.balcony, item);
    });
    sweep(this.falling, (item) => item.state === 'gone');
    sweep(this.pickers, (p) => p.finished);
  }

  /** Hangs today's laundry of the balconies in view, swaying, and lets the wind take a piece. */
  private drawLaundry(list: readonly Balcony[], rain: number): void {
    const seen = new Set<LaundryItem>();
    const hour = this.sim.hour;
    for (const b of list) {
      const p = this.planOf(b);
      if (hour > WIND_FROM && hour < p.collectAt && p.blowAt >= 0 && !this.actors.some((a) => a.balcony.key === b.key)) this.blow(b, p);
      const sway = (x: number) => Math.sin(this.time * (1.6 + rain) + 0.05 * x) * (0.05 + 0.25 * rain);
      for (const item of p.items) {
        seen.add(item);
        let g = this.hung.get(item);
        if (!g) {
          g = new Graphics(laundryContext(item.kind, item.color));
          this.clothes.addChild(g);
          this.hung.set(item, g);
        }
        const skew = Math.atan(0.45 * sway(item.x));
        g.position.set(item.x, b.lineY);
        g.skew.x = skew;
        g.scale.y = 1 / Math.cos(skew);
      }
    }
    for (const [item, g] of this.hung) {
      if (seen.has(item)) continue;
      g.destroy();
      this.hung.delete(item);
    }
  }

  private blow(b: Balcony, p: BalconyPlan): void {
    const x = laundryFor(b, p.hash)[p.blowAt]?.x;
    const item = p.items.find((i) => i.x === x);
    if (!item) return;
    p.blowAt = -1;
    this.blowItem(b, p, item);
  }

  private blowItem(b: Balcony, p: BalconyPlan, item: LaundryItem): void {
    p.items = p.items.filter((i) => i !== item);
    const falling = new FallingItem(item.kind, item.color, item.x, b.lineY + BLOWN_BELOW_LINE, { overlay: this.overlay, depth: this.depth }, this.rand);
    this.falling.push(falling);
    if (this.busy(b)) {
      this.spawnPicker(b, falling);
      return;
    }
    const grab = Math.min(b.right - LINE_INSET, Math.max(b.left + LINE_INSET, item.x));
    this.blownBy.set(this.startJob(b, 'panic', false, [grab]), falling);
  }

  private drawDoors(): void {
    const g = this.doorsG.clear();
    for (const actor of this.actors) drawDoor(g, actor.balcony, actor.doorOpen);
    for (const couple of this.couples) drawDoor(g, couple.balcony, couple.doorOpen);
    if (this.ac) drawDoor(g, this.ac.balcony, this.ac.balconyDoor);
  }
}

/** Removes the finished entries of a list, destroying each after `then`. */
function sweep<T extends { destroy(): void }>(list: T[], done: (entry: T) => boolean, then?: (entry: T) => void): void {
  for (let i = list.length - 1; i >= 0; i--) {
    const entry = list[i];
    if (!done(entry)) continue;
    list.splice(i, 1);
    then?.(entry);
    entry.destroy();
  }
}
