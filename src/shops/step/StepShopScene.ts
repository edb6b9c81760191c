import { Container, Graphics, Sprite, type Texture } from 'pixi.js';
import type { Rig } from '../../figures';
import { talkFlap } from '../../figures';
import { RAINING_OVER, rememberFirst, weightedPick } from '../scene/chooseAct';
import { ShopScene } from '../scene/ShopScene';
import type { ShopFrame, ShopSceneInit } from '../shopFrame';
import { GUEST_Y, RIG_SCALE, SHOP_FLOOR_Y } from '../shopGeometry';
import { StepGuest } from './StepGuest';
import type { Step, StepAct, StepContext, StepGuestSpec } from './stepTypes';

/** An untimed step ends after this long whatever it reports. */
export const UNTIMED_CAP = 16;
const FIRST_GAP = 2;
const RETRY_GAP = 2;
const FIRST_REST = 0.6;
const FX_Z = 1151;
const TOP_Z = 6000;
const SPAWN_FAR = 900;
const COMPANION_DELAY = 0.5;
const WALK_SPEED = 80;
const EDGE = 36;
const GUEST_HEAD = 125;
const KEEPER_HEAD = 120;

interface Run {
  act: StepAct;
  g: StepGuest | null;
  g2: StepGuest | null;
}

export interface PutOptions {
  parent?: Container;
  ax?: number;
  ay?: number;
  flip?: boolean;
  rot?: number;
  alpha?: number;
  z?: number;
}

/**
 * The step engine: a shop's life as declarative acts, each a list of timed
 * steps. It picks acts by weight under their filters, avoids recent ones,
 * walks the keeper to the act, brings guests in from the street and sends
 * them off, and contains an act that throws.
 */
export class StepShopScene extends ShopScene {
  acts: StepAct[] = [];
  kx: number;
  spotX: number;
  cur: Run | null = null;
  steps: readonly Step[] = [];
  si = 0;
  st = 0;
  T = 0;
  r = 0;
  walked = false;
  pending: Run | null = null;
  gap = FIRST_GAP;
  rest = FIRST_REST;
  recent: string[] = [];
  readonly pool = new Map<Container, { sprites: Sprite[]; used: number }>();
  readonly pool2: StepGuest[] = [];
  line: { text: string; who: Rig } | null = null;
  queueSpot: { x: number; y: number } | null = null;
  ctx: StepContext | null = null;
  baseY: number | null = null;
  readonly fx = new Graphics();
  readonly top = new Graphics();

  constructor(init: ShopSceneInit) {
    super(init);
    this.kx = this.sx + this.shopW / 2;
    this.spotX = this.kx - 60;
    this.fx.zIndex = FX_Z;
    this.top.zIndex = TOP_Z;
    init.front.addChild(this.fx);
    init.depth.addChild(this.top);
    this.owned.push(this.fx, this.top);
  }

  // ------------------------------------------------------------ what acts use

  get doorX(): number {
    return this.door;
  }

  get streetY(): number {
    return this.walkY;
  }

  get hour(): number {
    return this.init.sim.hour;
  }

  get rainAmt(): number {
    return this.init.sim.weather.rain;
  }

  get actGuest(): StepGuest | null {
    return this.cur?.g ?? null;
  }

  get waiting(): StepGuest | null {
    return this.pending?.g?.queued ? this.pending.g : null;
  }

  spot(): { x: number; y: number } {
    return { x: this.spotX, y: GUEST_Y };
  }

  /** The keeper walks to x (kept inside the shop), carrying the texture; true on arrival. */
  walk(x: number, c: StepContext, texture?: Texture | null, scale = 0.8): boolean {
    const to = Math.max(this.sx + EDGE, Math.min(this.sx + this.shopW - EDGE, x));
    const arrived = this.kWalk(to, c.dt, c.t, WALK_SPEED);
    if (!arrived && texture) this.keeper.hold(texture, scale);
    return arrived;
  }

  turn(rig: Rig, x: number): void {
    this.face(rig, x, Math.abs(rig.scale.y));
  }

  pass(a: Rig, b: Rig, p: number, texture: Texture, scale = 0.8): void {
    this.handoff(a, b, p, texture, scale);
  }

  chat(rig: Rig, t: number, seed = 3, pose = 'talk', mood = 'happy'): void {
    rig.pose(pose, t);
    rig.setMood(mood, talkFlap(t, seed));
  }

  /** This frame's speech line; the last call wins. */
  sayLine(text: string, rig: Rig): void {
    this.line = { text, who: rig };
  }

  /** The keeper and the guest face each other and look at each other's heads. */
  faceEachOther(g: StepGuest): void {
    const k = this.keeper;
    this.turn(k, g.a.x);
    k.lookAt(g.a.x, g.a.y - KEEPER_HEAD * (g.a.k / RIG_SCALE));
    g.lookAt = k.x;
    g.rig.lookAt(k.x, k.y - GUEST_HEAD);
  }

  /** A sprite shown this frame only, reused per parent in call order. */
  put(texture: Texture, x: number, y: number, scale = 1, options: PutOptions = {}): Sprite {
    const parent = options.parent ?? this.init.front;
    let entry = this.pool.get(parent);
    if (!entry) {
      entry = { sprites: [], used: 0 };
      this.pool.set(parent, entry);
    }
    let sprite = entry.sprites[entry.used];
    if (!sprite) {
      sprite = new Sprite(texture);
      parent.addChild(sprite);
      entry.sprites.push(sprite);
      this.owned.push(sprite);
    }
    entry.used += 1;
    sprite.texture = texture;
    sprite.visible = true;
    sprite.anchor.set(options.ax ?? 0.5, options.ay ?? 0.5);
    sprite.position.set(x, y);
    sprite.scale.set(options.flip ? -scale : scale, scale);
    sprite.rotation = options.rot ?? 0;
    sprite.alpha = options.alpha ?? 1;
    sprite.zIndex = options.z ?? 1150;
    return sprite;
  }

  /** A decal on a rig, in its own space, shown this frame. */
  on(rig: Rig, texture: Texture, x: number, y: number, scale = 1, rotation = 0): Sprite {
    return this.put(texture, x, y, scale, { parent: rig, rot: rotation, z: 10 });
  }

  /** Kind hook: drawn after the act's frame every played frame. */
  decorate(_frame: ShopFrame): void {}

  // ------------------------------------------------------------ the engine

  override update(frame: ShopFrame): boolean {
    for (const guest of this.pool2) guest.update(frame.live, this.door, this.walkY, this.keeper.x, frame.t, frame.dt);
    const played = super.update(frame);
    for (const guest of this.pool2) if (guest.phase !== 'off') guest.a.sync();
    return played;
  }

  protected play(frame: ShopFrame): void {
    this.releasePool();
    this.fx.clear();
    this.top.clear();
    this.line = null;
    const guestRunning = this.cur?.act.guest !== undefined;

    if (!this.pending && (!guestRunning || this.queueSpot)) {
      this.gap -= frame.dt;
      if (this.gap <= 0) {
        const act = this.pick(true);
        if (act) this.pending = this.spawn(act, guestRunning);
        else this.gap = RETRY_GAP;
      }
    }
    const pending = this.pending;
    if (pending?.g && (pending.g.phase === 'out' || pending.g.phase === 'off')) this.pending = null;
    else if (pending?.g && !this.guestActRunning()) {
      const g = pending.g;
      if (g.queued && g.phase === 'here') this.sendIn(pending);
      else if (!g.queued && g.phase === 'here' && (!pending.g2 || pending.g2.phase === 'here')) {
        if (this.cur) this.stop(false);
        this.pending = null;
        this.begin(pending);
      }
    }

    if (!this.cur) {
      this.rest -= frame.dt;
      this.keeper.hold(null);
      this.keeper.pose('stand', frame.t);
      if (this.rest <= 0) {
        const chore = this.pick(false);
        if (chore) this.begin({ act: chore, g: null, g2: null });
      }
    }
    if (this.cur) this.advance(frame);
    this.decorate(frame);

    const line = this.line as StepShopScene['line'];
    if (line) this.say(line.text, line.who);
    else this.bubble.show(null, 0, 0);
    this.hideUnused();
  }

  private guestActRunning(): boolean {
    return this.cur?.act.guest !== undefined;
  }

  /** Acts of the class that pass their filters and were not played lately, drawn by weight. */
  pick(guest: boolean): StepAct | null {
    const hour = this.hour;
    const raining = this.rainAmt > RAINING_OVER;
    const candidates = this.acts.filter(
      (act) =>
        (act.guest !== undefined) === guest &&
        (!act.hours || (act.hours[0] <= hour && hour < act.hours[1])) &&
        (act.rain === undefined || act.rain === raining) &&
        (!act.when || act.when(this)) &&
        !this.recent.includes(act.id),
    );
    return weightedPick(candidates, (act) => act.w ?? 1, () => this.rand());
  }

  /** Keeps max(1, min(8, n / 2)) recent ids of the act's class, the other class's unchanged. */
  remember(act: StepAct): void {
    const guest = act.guest !== undefined;
    const n = this.acts.filter((a) => (a.guest !== undefined) === guest).length;
    const keep = Math.max(1, Math.min(8, Math.floor(n / 2)));
    const isSame = (id: string) => (this.acts.find((a) => a.id === id)?.guest !== undefined) === guest;
    const same = rememberFirst(this.recent.filter(isSame), act.id, keep);
    this.recent = [...same, ...this.recent.filter((id) => !isSame(id))];
  }

  private spawn(act: StepAct, queue: boolean): Run {
    const spec = act.guest as StepGuestSpec;
    const look = spec.looks[Math.floor(this.rand() * spec.looks.length)];
    const side = this.rand() < 0.5 ? -1 : 1;
    const g = this.guestFor(look, spec.kid ?? false);
    g.side = side;
    g.delay = 0;
    g.lookAt = null;
    g.carry = null;
    g.inHold = spec.hold?.(this) ?? null;
    g.inScale = spec.holdScale ?? 0.8;
    g.lead = null;
    const toQueue = queue && this.queueSpot !== null;
    g.queued = toQueue;
    g.sit = toQueue || (spec.sit ?? false);
    const spot = toQueue ? { ...(this.queueSpot as { x: number; y: number }) } : (spec.spot?.(this) ?? this.spot());
    this.enter(g, spot, 0);
    let g2: StepGuest | null = null;
    if (spec.with) {
      g2 = this.guestFor(spec.with.look, spec.with.kid ?? false);
      g2.side = side;
      g2.delay = COMPANION_DELAY;
      g2.lead = g;
      g2.lookAt = null;
      g2.carry = null;
      g2.inHold = null;
      g2.sit = false;
      g2.queued = false;
      this.enter(g2, { x: spot.x + spec.with.dx, y: spot.y + 4 }, COMPANION_DELAY);
    }
    return { act, g, g2 };
  }

  private guestFor(look: StepGuestSpec['looks'][number], kid: boolean): StepGuest {
    const key = `${look.shirt}|${look.pants}|${look.head}|${look.accent}|${look.top}|${kid}`;
    const idle = this.pool2.find((g) => g.key === key && g.phase === 'off');
    if (idle) return idle;
    const guest = new StepGuest(this.art, look, kid, key, this.init.front, this.init.depth);
    this.pool2.push(guest);
    return guest;
  }

  private enter(g: StepGuest, spot: { x: number; y: number }, delay: number): void {
    const side = g.side;
    g.spot = spot;
    g.phase = 'in';
    g.a.x = this.door + (SPAWN_FAR + 100 * delay) * side;
    g.a.y = this.walkY;
    g.a.path =
      spot.y > SHOP_FLOOR_Y
        ? [{ x: spot.x + 30 * side, y: this.walkY - 10 }, spot]
        : [
            { x: this.door + 40 * side, y: this.walkY - 20 },
            { x: this.door + 20 * side, y: SHOP_FLOOR_Y + 14 },
            spot,
          ];
    g.a.sync();
  }

  private sendIn(run: Run): void {
    const g = run.g as StepGuest;
    const spec = run.act.guest as StepGuestSpec;
    g.queued = false;
    g.sit = spec.sit ?? false;
    const spot = spec.spot?.(this) ?? this.spot();
    g.spot = spot;
    g.phase = 'in';
    g.a.path = [{ x: this.door + 20 * g.side, y: SHOP_FLOOR_Y + 14 }, spot];
    if (run.g2 && spec.with) {
      run.g2.phase = 'in';
      run.g2.spot = { x: spot.x + spec.with.dx, y: spot.y + 4 };
      run.g2.a.path = [{ x: this.door + 20 * g.side, y: SHOP_FLOOR_Y + 14 }, run.g2.spot];
    }
  }

  begin(run: Run): void {
    this.baseY ??= this.keeper.y;
    this.cur = run;
    this.r = this.rand();
    this.steps = run.act.steps ?? run.act.plan?.(this) ?? [];
    this.si = 0;
    this.st = 0;
    this.T = 0;
    this.walked = false;
    this.ctx = {
      s: this, k: this.keeper, art: this.art, t: 0, dt: 0, st: 0, p: 0, T: 0, r: this.r, hour: this.hour,
      rain: this.rainAmt, g: run.g, g2: run.g2, fx: this.fx, top: this.top,
    };
  }

  private advance(frame: ShopFrame): void {
    const run = this.cur as Run;
    const c = this.ctx as StepContext;
    c.t = frame.t;
    c.dt = frame.dt;
    c.hour = this.hour;
    c.rain = this.rainAmt;
    if (!this.walked) {
      const to = run.act.at?.(this) ?? (run.act.guest ? this.kx : this.keeper.x);
      if (!this.walk(to, c)) return;
      this.walked = true;
      if (run.g) this.turn(this.keeper, run.g.a.x);
    }
    const step = this.steps[this.si];
    if (!step) {
      this.stop(true);
      return;
    }
    const [duration, draw] = step;
    c.st = this.st;
    c.T = this.T;
    c.p = duration > 0 ? Math.min(1, this.st / duration) : 0;
    let result: unknown;
    try {
      result = draw(c);
    } catch (error) {
      console.error('shopact', run.act.id, error);
      this.stop(true);
      return;
    }
    this.st += frame.dt;
    this.T += frame.dt;
    const done = duration > 0 ? this.st >= duration || result === true : Boolean(result) || this.st >= UNTIMED_CAP;
    if (!done) return;
    this.si += 1;
    this.st = 0;
    if (this.si >= this.steps.length) this.stop(true);
  }

  /** Ends the running act, finished or not. */
  stop(finished: boolean): void {
    const run = this.cur;
    if (!run) return;
    if (this.baseY !== null) this.keeper.y = this.baseY;
    this.keeper.hold(null);
    this.keeper.holdBack(null);
    for (const g of [run.g, run.g2]) {
      if (!g) continue;
      if (!g.carry) g.rig.hold(null);
      g.leave(this.door, this.walkY);
    }
    this.remember(run.act);
    if (run.act.guest) this.gap = 1.5 + 5 * this.rand();
    this.rest = finished ? 0.4 + 1.2 * this.rand() : 0.3;
    this.cur = null;
    this.ctx = null;
  }

  protected closed(_frame: ShopFrame): void {
    this.stop(false);
    this.pending = null;
    this.releasePool();
    this.hideUnused();
    this.fx.clear();
    this.top.clear();
    this.line = null;
  }

  private releasePool(): void {
    for (const entry of this.pool.values()) entry.used = 0;
  }

  private hideUnused(): void {
    for (const entry of this.pool.values()) {
      for (let i = entry.used; i < entry.sprites.length; i++) entry.sprites[i].visible = false;
    }
  }

  override destroy(): void {
    for (const guest of this.pool2) guest.destroy();
    this.pool2.length = 0;
    super.destroy();
  }
}
