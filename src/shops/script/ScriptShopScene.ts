import { Graphics, Sprite, type Texture } from 'pixi.js';
import { talkFlap, type Rig } from '../../figures';
import { RAINING_OVER, rememberFirst, weightedPick } from '../scene/chooseAct';
import { ShopScene } from '../scene/ShopScene';
import type { ShopFrame, ShopSceneInit } from '../shopFrame';
import { GUEST_Y, SHOP_FLOOR_Y } from '../shopGeometry';
import { carry, ShopGuest, type CarryMode } from './ShopGuest';
import type { CastMember, Routine, ScriptAct } from './scriptTypes';

const FX_Z = 100000;
const KEEPER_FLOOR = SHOP_FLOOR_Y - 40;
const RETRY_SUMMONS = 3;
const MAX_RESUMPTIONS = 2;
const CAST_FAR = 1000;
const CAST_SPACING = 46;
const KID_LOWER = 8;
const SWAP_SHIRT = 0xd8e3a5;
const SWAP_SHIRT_ALT = 0xc9b8e0;
const STOOL = 0x3f7fb5;

export interface TmpOptions {
  ax?: number;
  ay?: number;
  scale?: number;
  z?: number;
  back?: boolean;
}

export interface SellOptions {
  scale?: number;
  mode?: CarryMode;
  pay?: 'bill' | 'coin' | 'none';
  thanks?: string;
}

/**
 * The script engine: a shop's life as resumable routines, each resumption
 * one frame. Chores and guest acts are chosen by weight under their filters;
 * a guest act's cast is summoned from the street and its routine starts once
 * all have arrived; a kind may put an urgent act first.
 */
export class ScriptShopScene extends ShopScene {
  f: ShopFrame = { t: 0, dt: 0, live: false, keeperHere: true, shopper: null };
  readonly fx = new Graphics();
  acts: ScriptAct[] = [];
  guests: ShopGuest[] = [];
  spot = { x: 0, y: GUEST_Y };
  baseY = KEEPER_FLOOR;
  guestGap: [number, number] = [3, 9];
  cur: ScriptAct | null = null;
  gen: Routine | null = null;
  pend: { act: ScriptAct; gs: ShopGuest[] } | null = null;
  recentChore: string[] = [];
  recentGuest: string[] = [];
  guestIn: number;
  tmps: Sprite[] = [];
  /** The running act's guests. */
  private curGuests: ShopGuest[] = [];

  constructor(init: ShopSceneInit) {
    super(init);
    this.fx.zIndex = FX_Z;
    init.front.addChild(this.fx);
    this.owned.push(this.fx);
    this.guestIn = 2 + 4 * this.rand();
  }

  // ------------------------------------------------------------ frame and geometry

  get t(): number {
    return this.f.t;
  }

  get dt(): number {
    return this.f.dt;
  }

  get hour(): number {
    return this.init.sim.hour;
  }

  get raining(): boolean {
    return this.init.sim.weather.rain > RAINING_OVER;
  }

  /** An interior y as a world y. */
  iy(y: number): number {
    return SHOP_FLOOR_Y - 270 + y;
  }

  /** Keeps an x inside the shop. */
  cx(x: number, margin = 26): number {
    return Math.max(this.sx + margin, Math.min(this.sx + this.shopW - margin, x));
  }

  /** Where the keeper stands to serve a guest. */
  serveX(guest: ShopGuest): number {
    const right = guest.a.x > this.sx + this.shopW / 2;
    return this.cx(guest.a.x + (right ? -58 : 58), 30);
  }

  // ------------------------------------------------------------ keeper shorthands

  kp(pose: string, action?: string): void {
    this.keeper.pose(pose, this.t + 0.01 * this.door, action);
  }

  kr(x: number, y: number, weight = 1, both = false, arm: 'front' | 'back' = 'front') {
    return this.keeper.reach(x, y, arm, weight, both);
  }

  kh(texture: Texture | null, scale = 0.8): void {
    this.keeper.hold(texture, scale);
  }

  kf(x: number): void {
    this.face(this.keeper, x);
  }

  km(mood: string, talking = false): void {
    this.keeper.setMood(mood, talking);
  }

  kSay(text: string, pose: string | null = 'talk'): void {
    if (pose) this.kp(pose);
    this.km('happy', text !== '' && talkFlap(this.t, 3));
    if (text) this.say(text, this.keeper);
  }

  gSay(guest: ShopGuest, text: string, pose = 'talk', mood = 'happy'): void {
    guest.rig.pose(pose, this.t);
    guest.rig.setMood(mood, talkFlap(this.t, 5));
    this.say(text, guest.rig);
  }

  /** A sprite for the running act, destroyed when it ends. */
  tmp(texture: Texture, x: number, y: number, options: TmpOptions = {}): Sprite {
    const sprite = new Sprite(texture);
    sprite.anchor.set(options.ax ?? 0.5, options.ay ?? 1);
    sprite.scale.set(options.scale ?? 1);
    sprite.position.set(x, y);
    sprite.zIndex = options.z ?? y;
    (options.back ? this.init.back : this.init.front).addChild(sprite);
    this.tmps.push(sprite);
    return sprite;
  }

  // ------------------------------------------------------------ routines

  *wait(d: number, callback?: (p: number, n: number) => void): Routine {
    let n = 0;
    while (n < d) {
      callback?.(Math.min(1, n / d), n);
      yield;
      n += this.dt;
    }
  }

  *kTo(x: number, options: { speed?: number; tex?: Texture | null; scale?: number; mode?: CarryMode } = {}): Routine {
    const to = this.cx(x);
    while (!this.kWalk(to, this.dt, this.t, options.speed ?? 70)) {
      carry(this.keeper, options.tex ?? null, options.scale ?? 0.8, options.mode ?? 'hand');
      yield;
    }
  }

  *gTo(guest: ShopGuest, x: number, y = guest.spot.y, speed = 80): Routine {
    const to = this.cx(x, 20);
    while (!guest.a.moveTo(to, y, this.dt, speed, this.t)) yield;
  }

  *sit(x: number, d: number, dir: number, callback?: (p: number, n: number) => void, stool = true): Routine {
    yield* this.kTo(x);
    this.face(this.keeper, this.keeper.x + dir);
    if (stool) this.tmp(this.art.stool(STOOL), x - 4 * dir, SHOP_FLOOR_Y + 4, { scale: 0.6, back: true, z: 0 });
    yield* this.wait(d, (p, n) => {
      this.keeper.y = this.baseY + 4;
      this.kh(null);
      this.kp('sit');
      callback?.(p, n);
    });
  }

  *pass(a: Rig, b: Rig, texture: Texture, scale = 0.8, d = 1.1): Routine {
    yield* this.wait(d, (p) => {
      this.face(a, b.x, Math.abs(a.scale.y));
      this.face(b, a.x, Math.abs(b.scale.y));
      a.pose('stand', this.t);
      b.pose('stand', this.t);
      this.handoff(a, b, p, texture, scale);
    });
  }

  *sell(guest: ShopGuest, texture?: Texture | null, options: SellOptions = {}): Routine {
    const scale = options.scale ?? 0.8;
    const mode = options.mode ?? 'hand';
    yield* this.kTo(this.serveX(guest), { tex: texture ?? null, scale });
    if (texture) {
      guest.held = null;
      yield* this.pass(this.keeper, guest.rig, texture, scale);
      guest.held = texture;
      guest.heldScale = scale;
      guest.mode = mode;
    }
    if (options.pay !== 'none') {
      const money = options.pay === 'coin' ? this.kitCoins() : this.art.bill();
      const keep = guest.held;
      if (mode === 'hand') guest.held = null;
      guest.rig.holdBack(mode === 'hand' ? keep : null, scale);
      yield* this.pass(guest.rig, this.keeper, money, options.pay === 'coin' ? 0.8 : 0.9);
      guest.rig.holdBack(null);
      guest.held = keep;
    }
    const thanks = options.thanks ?? 'Cảm ơn nha!';
    yield* this.wait(0.8, () => {
      this.kf(guest.a.x);
      this.kh(null);
      this.kp('wave');
      this.km('laugh', thanks !== '' && talkFlap(this.t, 3));
      if (thanks) this.say(thanks, this.keeper);
      guest.rig.pose('stand', this.t);
    });
  }

  *chat(pairs: ReadonlyArray<readonly [Rig, string]>, d = 1.5, callback?: (p: number, n: number) => void): Routine {
    for (const [rig, text] of pairs) {
      yield* this.wait(d, (p, n) => {
        rig.pose('talk', this.t);
        rig.setMood('happy', talkFlap(this.t, 4));
        this.say(text, rig);
        callback?.(p, n);
      });
    }
  }

  /** The keeper says the text for d seconds (in the pose, if any). */
  *sayFor(text: string, d: number, pose: string | null = 'talk', callback?: (p: number) => void): Routine {
    yield* this.wait(d, (p) => {
      this.kSay(text, pose);
      callback?.(p);
    });
  }

  /** A guest says the text for d seconds, the keeper facing it. */
  *guestSays(guest: ShopGuest, text: string, d: number, pose = 'talk'): Routine {
    yield* this.wait(d, () => {
      this.kf(guest.a.x);
      this.gSay(guest, text, pose);
    });
  }

  *sweep(x: number, d: number, callback?: (p: number, n: number) => void, texture?: Texture): Routine {
    const broom = texture ?? this.art.carryItem('broom');
    yield* this.kTo(x, { tex: broom, scale: 1.3 });
    yield* this.wait(d, (p, n) => {
      this.face(this.keeper, this.keeper.x + 1);
      this.kp('stand');
      this.kh(broom, 1.3);
      this.kr(x + 26 + 7 * Math.sin(9 * this.t), SHOP_FLOOR_Y - 56, 1, true);
      callback?.(p, n);
    });
  }

  /** The kit's three stacked coins; kinds with the kit's drawings replace it. */
  kitCoins(): Texture {
    return this.art.coin();
  }

  // ------------------------------------------------------------ effects

  puff(x: number, y: number, t: number, o: { n?: number; size?: number; drift?: number; rise?: number; color?: number; alpha?: number } = {}): void {
    const n = o.n ?? 4;
    for (let i = 0; i < n; i++) {
      const phase = (0.7 * t + i / n) % 1;
      const r = (o.size ?? 5) * (0.6 + 1.4 * phase);
      const alpha = (o.alpha ?? 0.55) * Math.min(1, 4 * phase) * (1 - phase);
      this.fx.circle(x + (o.drift ?? 0) * phase, y - (o.rise ?? 40) * phase, r).fill({ color: o.color ?? 0xffffff, alpha });
    }
  }

  stream(x0: number, y0: number, x1: number, y1: number, t: number, color = 0xfdfaf0, n = 7, size = 1.6): void {
    for (let i = 0; i < n; i++) {
      const phase = (2.4 * t + i / n) % 1;
      this.fx.circle(x0 + (x1 - x0) * phase, y0 + (y1 - y0) * phase * phase, size).fill(color);
    }
  }

  burst(x: number, y: number, t: number, color = 0xc9b89a, n = 6, radius = 16): void {
    const k = t % 1;
    for (let i = 0; i < n; i++) {
      const angle = (i / n) * Math.PI * 2;
      this.fx
        .circle(x + Math.cos(angle) * radius * k, y - Math.sin(angle) * radius * k + 20 * k * k, 2)
        .fill({ color, alpha: 1 - k });
    }
  }

  // ------------------------------------------------------------ kind hooks

  /** An act to start at once, before anything else; null when none. */
  urgent(): ScriptAct | null {
    return null;
  }

  /** Runs first in every played frame. */
  before(_frame: ShopFrame): void {}

  // ------------------------------------------------------------ the engine

  override update(frame: ShopFrame): boolean {
    this.f = frame;
    this.fx.clear();
    this.keeper.y = this.baseY;
    for (const guest of this.guests) {
      guest.lookX = this.keeper.x;
      guest.update(frame.t, frame.dt);
    }
    if (frame.live && frame.keeperHere) this.tickSpawn();
    const played = super.update(frame);
    for (const guest of this.guests) guest.a.sync();
    for (const guest of this.guests.filter((g) => g.phase === 'gone')) guest.destroy();
    this.guests = this.guests.filter((g) => g.phase !== 'gone');
    return played;
  }

  private tickSpawn(): void {
    if (this.pend || (this.cur && this.cur.cast)) return;
    this.guestIn -= this.dt;
    if (this.guestIn > 0) return;
    const act = this.choose(this.acts.filter((a) => a.cast), this.recentGuest);
    if (act) this.summon(act);
    else this.guestIn = RETRY_SUMMONS;
  }

  /** Candidates that pass their filters and were not played lately, drawn by weight. */
  choose(list: readonly ScriptAct[], recent: readonly string[]): ScriptAct | null {
    const hour = this.hour;
    const candidates = list.filter(
      (a) =>
        (!a.hours || (a.hours[0] <= hour && hour < a.hours[1])) &&
        (a.weather === undefined || (a.weather === 'rain') === this.raining) &&
        (!a.ok || a.ok()) &&
        !recent.includes(a.id),
    );
    return weightedPick(candidates, (a) => a.weight ?? 1, () => this.rand());
  }

  /** Puts the id first in its class's list: at most max(1, min(10 or 8, n − 3)) ids. */
  remember(a: ScriptAct): void {
    const guest = a.cast !== undefined;
    const n = this.acts.filter((other) => (other.cast !== undefined) === guest).length;
    const keep = Math.max(1, Math.min(guest ? 10 : 8, n - 3));
    if (guest) this.recentGuest = rememberFirst(this.recentGuest, a.id, keep);
    else this.recentChore = rememberFirst(this.recentChore, a.id, keep);
  }

  summon(a: ScriptAct): ShopGuest[] {
    const cast = (a.cast as () => CastMember[])();
    const keeperShirt = this.keeper.appearance.shirt;
    const side = this.rand() < 0.5 ? -1 : 1;
    const gs = cast.map((member, i) => {
      const look =
        member.look.shirt === keeperShirt
          ? { ...member.look, shirt: keeperShirt === SWAP_SHIRT ? SWAP_SHIRT_ALT : SWAP_SHIRT }
          : member.look;
      const spot = { x: this.cx(this.spot.x + (member.dx ?? 0)), y: this.spot.y + (member.dy ?? 0) };
      const g = new ShopGuest(this.art, look, member.kid, this.door, this.walkY, spot, this.init.front, this.init.depth, () => this.rand());
      g.a.x = this.door + (CAST_FAR + CAST_SPACING * i) * side;
      g.a.y = this.walkY + (member.kid ? KID_LOWER : 0);
      g.a.path = [
        { x: this.door + 40 * side, y: this.walkY - 20 },
        { x: this.door + 20 * side, y: SHOP_FLOOR_Y + 14 },
        spot,
      ];
      g.held = member.hold ?? null;
      g.mode = member.mode ?? 'hand';
      g.a.sync();
      return g;
    });
    this.guests.push(...gs);
    this.pend = { act: a, gs };
    this.remember(a);
    return gs;
  }

  private start(a: ScriptAct, guests: ShopGuest[]): void {
    this.cur = a;
    this.curGuests = guests;
    this.gen = a.run(guests);
  }

  private next(): void {
    const urgent = this.urgent();
    if (urgent) {
      this.start(urgent, []);
      return;
    }
    const pend = this.pend;
    if (pend && pend.gs.every((g) => g.phase === 'here')) {
      this.pend = null;
      this.start(pend.act, pend.gs);
      return;
    }
    const chore = this.choose(this.acts.filter((a) => !a.cast), this.recentChore);
    if (chore) {
      this.remember(chore);
      this.start(chore, []);
    }
  }

  protected play(frame: ShopFrame): void {
    this.bubble.show(null, 0, 0);
    this.before(frame);
    for (let i = 0; i < MAX_RESUMPTIONS; i++) {
      if (!this.gen) this.next();
      const gen = this.gen;
      if (!gen) return;
      let ended: boolean;
      try {
        ended = gen.next().done === true;
      } catch (error) {
        console.error('shopact', this.cur?.id, error);
        ended = true;
      }
      if (!ended) return;
      this.finish();
    }
  }

  finish(): void {
    const a = this.cur;
    this.cur = null;
    this.gen = null;
    for (const sprite of this.tmps) sprite.destroy();
    this.tmps = [];
    this.keeper.y = this.baseY;
    this.keeper.hold(null);
    this.keeper.holdBack(null);
    if (a?.cast) {
      for (const g of this.curGuests) if (g.phase === 'here') g.leave(() => this.rand());
      this.guestIn = this.guestGap[0] + this.rand() * (this.guestGap[1] - this.guestGap[0]);
    }
    this.curGuests = [];
  }

  /** The shop stopped being live: the routine is closed early and everyone leaves. */
  abort(): void {
    if (this.gen) {
      try {
        this.gen.return();
      } catch (error) {
        console.error('shopact abort', this.cur?.id, error);
      }
    }
    if (this.cur) this.finish();
    this.pend = null;
    for (const g of this.guests) g.leave(() => this.rand());
  }

  protected closed(_frame: ShopFrame): void {
    this.abort();
  }

  override destroy(): void {
    this.abort();
    for (const g of this.guests) g.destroy();
    this.guests = [];
    for (const sprite of this.tmps) sprite.destroy();
    this.tmps = [];
    super.destroy();
  }
}
