import { Graphics, type Container } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import type { AcVictim, Sim } from '../../../world';
import { Rig, talkFlap } from '../../../figures';
import { clamp01 } from '../ambientLook';
import { Speaker } from '../Speaker';
import { AcParts, PARTS_FLOOR } from './AcParts';
import { AcUnit } from './AcUnit';
import type { Balcony } from './balconies';
import { BALCONY_SCALE, DOOR_SECONDS, doorwayFade, residentLook, STEP_OUT_SECONDS, stepAlong } from './balconyFigure';
import { BalconyStage } from './BalconyStage';
import { APPEAR_AFTER, BRIGHTEN_SECONDS, DOORSTEP_Y, DOORWAY_Y, STREET_JOG, STREET_SCALE, stepToward } from './Fetcher';
import { holdDoor, streetDoorOf } from './streetDoor';

/** The job's steps, from the first rattle to the repaired unit humming again. */
export type AcPhase = 'rattle' | 'fall' | 'wreck' | 'out' | 'bow' | 'lift' | 'carry' | 'inside' | 'fix' | 'back' | 'done';

/** The chance that a falling unit is aimed at somebody. */
export const AC_HIT_CHANCE = 0.4;
const MOUNT_FROM_RIGHT = 26;
const MOUNT_ABOVE_FLOOR = 214;
const RATTLE_SECONDS = 2.1;
const SHAKE_PX = 2.5;
const SHAKE_RATE = 45;
const RATTLE_FAN = 14;
const RATTLE_SCREW_AT = 0.9;
const SAG_FROM = 1.4;
const SAG_SPEED = 8;
const TILT_SPEED = 0.3;
const GRAVITY = 1500;
const MAX_FALL = 1400;
const FALL_SPIN = 2.2;
const MIN_DROP = 60;
const MAX_THROW = 420;
const HEAD_ABOVE_FEET = 150;
const BOUNCE_UP = 320;
const BOUNCE_AWAY = 110;
const LANDED_Y = 1420;
const LANDED_TILT = 0.22;
const LANDED_SCALE = 1.3;
const WRECK_SECONDS = 2.8;
const SMOKE_GONE = 7;
const SMOKE_RISE = 110;
const SMOKE_PUFFS = 5;
const OWNER_DOOR_SECONDS = 0.9;
const OWNER_RUN = 190;
const SHORT_OF_VICTIM = 60;
const BESIDE_UNIT = 56;
const BESIDE_UNIT_Y = 1434;
const BOW_TILT = 0.32;
const BOW_RATE = 5;
const REPLY_AT = 1.6;
const SECOND_SORRY_AT = 3.4;
const LIFT_AT_VICTIM = 6.5;
const LIFT_AT = 5.2;
const LIFT_SECONDS = 1.1;
const LIFT_LINE = 1.8;
const LIFT_PX = 80;
const CARRY_SPEED = 70;
const CARRY_BOB = 3;
const ARMS_AHEAD = 30;
const INSIDE_SECONDS = 3.5;
const FIX_REACH = 300;
const FIX_WALK = 80;
const FIX_BESIDE = 34;
const FIX_SECONDS = 8;
const FIX_LINE2_AT = 2.8;
const FIX_LINE3_AT = 5.4;
const FIX_BACK_AT = 11;
const FIXED_FAN = 16;
const SPARK = 0xf2c43d;
const DONE_SECONDS = 240;
const STREET_BUBBLE = 175;
const BALCONY_BUBBLE = 150;

/**
 * An air-conditioner unit rattling loose from a balcony: it falls, perhaps
 * on a passer-by the street picks, breaks on the pavement and smokes; its
 * owner comes down to apologise, bows, carries it in, re-mounts it with
 * pliers, and goes back in while the fan hums. The street events cast the
 * victim and stage the crowd's reaction; everything else is drawn here.
 */
export class AcJob {
  readonly balcony: Balcony;
  phase: AcPhase = 'rattle';
  t = 0;
  age = 0;
  victim: AcVictim | null = null;
  hit = false;
  finished = false;
  readonly unit = new AcUnit();
  readonly parts: AcParts;
  readonly mountX: number;
  readonly mountY: number;
  readonly door: number;
  x: number;
  y: number;
  private vx = 0;
  private vy = 0;
  private tilt = 0;
  private fanSpeed = RATTLE_FAN;
  private smokeClock = -1;
  private readonly smoke = new Graphics();
  private readonly sparks = new Graphics();
  private readonly owner: Rig;
  private readonly voice: Speaker;
  private fixer: { stage: BalconyStage; rig: Rig; x: number; step: 'out' | 'walk' | 'mount' | 'walkBack' | 'in'; t: number } | null = null;
  private dir: 1 | -1 = -1;
  private readonly said = new Set<string>();
  private readonly sim: Sim;
  private readonly art: ArtBaker;
  private readonly layers: { figures: Container; overlay: Container; depth: Container };

  constructor(art: ArtBaker, sim: Sim, balcony: Balcony, layers: { figures: Container; overlay: Container; depth: Container }, rand: () => number) {
    this.art = art;
    this.sim = sim;
    this.balcony = balcony;
    this.layers = layers;
    this.mountX = this.x = balcony.right - MOUNT_FROM_RIGHT;
    this.mountY = this.y = balcony.floor - MOUNT_ABOVE_FLOOR;
    this.door = streetDoorOf(sim, balcony);
    layers.figures.addChild(this.unit.root, this.sparks);
    layers.overlay.addChild(this.smoke);
    this.parts = new AcParts(layers.depth, rand);
    this.owner = new Rig(art, residentLook(balcony.house));
    this.owner.visible = false;
    layers.depth.addChild(this.owner);
    this.voice = new Speaker(layers.overlay, rand);
  }

  /** How far the balcony door stands open for the repair. */
  get balconyDoor(): number {
    const f = this.fixer;
    if (!f) return 0;
    if (f.step === 'out') return clamp01(f.t / DOOR_SECONDS);
    if (f.step === 'in') return clamp01((DOOR_SECONDS + STEP_OUT_SECONDS - f.t) / DOOR_SECONDS);
    return 1;
  }

  private go(phase: AcPhase): void {
    this.phase = phase;
    this.t = 0;
  }

  private say(key: string, seconds?: number): void {
    this.voice.say(key, this.age, seconds);
  }

  /** True the first time it is asked with this id. */
  private once(id: string): boolean {
    if (this.said.has(id)) return false;
    this.said.add(id);
    return true;
  }

  /** Where the victim is now, if it still walks the street. */
  private victimNow(): { x: number; y: number } | null {
    if (!this.victim) return null;
    const id = this.victim.id;
    return this.sim.people.find((p) => p.id === id) ?? this.victim;
  }

  update(dt: number, time: number, inView: boolean): void {
    this.t += dt;
    this.age += dt;
    switch (this.phase) {
      case 'rattle':
        this.rattle(dt);
        break;
      case 'fall':
        this.fall(dt);
        break;
      case 'wreck':
        this.smokeClock = this.t;
        if (this.t >= WRECK_SECONDS) {
          this.smokeClock = 3;
          this.go('out');
        }
        break;
      case 'out':
        this.smokeClock += dt;
        this.ownerOut(dt);
        break;
      case 'bow':
        this.smokeClock += dt;
        this.bow();
        break;
      case 'lift':
        this.lift();
        break;
      case 'carry':
        this.carry(dt);
        break;
      case 'inside':
        this.inside();
        break;
      case 'fix':
      case 'back':
        this.fix(dt, time);
        break;
      case 'done':
        if (!inView || this.t >= DONE_SECONDS) this.finished = true;
        break;
    }
    this.parts.update(dt);
    this.unit.fan.rotation += this.fanSpeed * dt;
    this.unit.root.position.set(this.x, this.y);
    this.drawSmoke();
    this.poseOwner(time);
  }

  private rattle(dt: number): void {
    const t = this.t;
    this.x = this.mountX + SHAKE_PX * Math.sin(SHAKE_RATE * t);
    if (t >= SAG_FROM) {
      this.y += SAG_SPEED * dt;
      this.tilt += TILT_SPEED * dt;
    }
    this.unit.root.rotation = this.tilt;
    if (t >= RATTLE_SCREW_AT && this.once('screw')) {
      this.parts.dropScrew(this.x + 20, this.y + 24);
    }
    if (t < RATTLE_SECONDS) return;
    // The street decides whom the unit falls on; the world's chance is drawn there.
    this.victim = this.sim.acPickVictim(this.x, AC_HIT_CHANCE);
    if (this.victim) {
      const time = Math.sqrt((2 * Math.max(MIN_DROP, this.victim.y - HEAD_ABOVE_FEET - this.y)) / GRAVITY);
      this.vx = Math.max(-MAX_THROW, Math.min(MAX_THROW, (this.victim.x - this.x) / time));
    }
    this.go('fall');
  }

  private fall(dt: number): void {
    this.vy = Math.min(MAX_FALL, this.vy + GRAVITY * dt);
    this.x += this.vx * dt;
    this.y += this.vy * dt;
    this.unit.root.rotation += FALL_SPIN * dt;
    const victim = this.victimNow();
    if (victim && this.victim && !this.hit && this.vy > 0 && this.y >= victim.y - HEAD_ABOVE_FEET) {
      this.hit = true;
      this.sim.acCrash(this.x, PARTS_FLOOR, this.victim.id);
      this.vy = -BOUNCE_UP;
      this.vx = BOUNCE_AWAY * (this.x >= this.door ? 1 : -1);
      this.parts.burst(this.x, this.y, 3);
    }
    if (this.y < LANDED_Y) return;
    this.y = LANDED_Y;
    this.unit.setBroken(true);
    this.unit.root.rotation = LANDED_TILT;
    this.unit.root.scale.set(LANDED_SCALE);
    this.parts.burst(this.x, this.y, 8);
    this.layers.depth.addChild(this.unit.root);
    this.unit.root.zIndex = PARTS_FLOOR;
    if (!this.hit) this.sim.acCrash(this.x, PARTS_FLOOR);
    this.go('wreck');
  }

  /** The owner's goal on the street: short of the victim on the door's side, or beside the unit. */
  private ownerGoal(): { x: number; y: number } {
    const side = this.door >= this.x ? 1 : -1;
    const victim = this.hit ? this.victimNow() : null;
    if (victim) return { x: victim.x + side * SHORT_OF_VICTIM, y: victim.y };
    return { x: this.x + side * BESIDE_UNIT, y: BESIDE_UNIT_Y };
  }

  private ownerOut(dt: number): void {
    const owner = this.owner;
    if (this.once('owner out')) {
      owner.position.set(this.door, DOORWAY_Y);
      this.say('ac.run', 2);
    }
    if (this.t < OWNER_DOOR_SECONDS) {
      holdDoor(this.sim, this.door);
      stepToward(owner, this.door, DOORSTEP_Y, STREET_JOG, dt);
      return;
    }
    const goal = this.ownerGoal();
    this.dir = goal.x >= owner.x ? 1 : -1;
    if (!stepToward(owner, goal.x, goal.y, OWNER_RUN, dt)) return;
    const facing = (this.hit ? this.victimNow() : null) ?? this;
    this.dir = facing.x >= owner.x ? 1 : -1;
    this.say(this.hit ? 'ac.sorryHit' : 'ac.sorry', 3.2);
    this.go('bow');
  }

  private bow(): void {
    if (!this.hit && this.t >= REPLY_AT && this.once('reply')) {
      this.sim.nearbySay(this.owner.x, this.owner.y, 'ac.reply');
    }
    if (this.t >= SECOND_SORRY_AT && this.once('sorry2')) this.say(this.hit ? 'ac.sorryHit2' : 'ac.sorry2');
    if (this.t < (this.hit ? LIFT_AT_VICTIM : LIFT_AT)) return;
    this.say('ac.lift', LIFT_LINE);
    this.voice.say('ac.heavy', this.age + LIFT_LINE, 2.4);
    this.liftFrom = { x: this.x, y: this.y };
    this.go('lift');
  }

  /** Where the unit lay, and where it sits in the owner's arms (from the feet, facing right). */
  private liftFrom = { x: 0, y: 0 };
  private held = { dx: 0, dy: 0 };

  private lift(): void {
    const k = clamp01(this.t / LIFT_SECONDS);
    const toX = this.owner.x + ARMS_AHEAD * this.dir;
    this.x = this.liftFrom.x + (toX - this.liftFrom.x) * k;
    this.y = this.liftFrom.y - LIFT_PX * k;
    this.unit.root.rotation = LANDED_TILT * (1 - k);
    this.unit.root.scale.set(LANDED_SCALE + (1 - LANDED_SCALE) * k);
    this.parts.alpha = 1 - k;
    if (k < 1) return;
    this.parts.clear();
    this.held = { dx: ARMS_AHEAD, dy: this.y - this.owner.y };
    this.go('carry');
  }

  /** Keeps the unit in the owner's arms, bobbing by `bob`. */
  private holdUnit(bob: number): void {
    this.x = this.owner.x + this.held.dx * this.dir;
    this.y = this.owner.y + this.held.dy + bob;
    this.unit.root.zIndex = this.owner.y + 1;
  }

  private carry(dt: number): void {
    const owner = this.owner;
    this.dir = this.door >= owner.x ? 1 : -1;
    const there = stepToward(owner, this.door, DOORSTEP_Y, CARRY_SPEED, dt);
    this.holdUnit(CARRY_BOB * Math.sin(10 * this.age));
    if (there) this.go('inside');
  }

  private inside(): void {
    const owner = this.owner;
    if (this.t < BRIGHTEN_SECONDS) {
      holdDoor(this.sim, this.door);
      const k = this.t / BRIGHTEN_SECONDS;
      owner.y = DOORSTEP_Y + (DOORWAY_Y - DOORSTEP_Y) * k;
      this.holdUnit(0);
      this.unit.root.alpha = 1 - k;
      return;
    }
    this.unit.root.visible = false;
    if (this.t < BRIGHTEN_SECONDS + INSIDE_SECONDS) return;
    this.remount();
    this.go('fix');
  }

  /** The unit back on its bracket, whole, and the repairer on the balcony. */
  private remount(): void {
    const unit = this.unit;
    unit.setBroken(false);
    unit.root.visible = true;
    unit.root.alpha = 1;
    unit.root.scale.set(1);
    unit.root.rotation = 0;
    this.x = this.mountX;
    this.y = this.mountY;
    this.fanSpeed = 0;
    const stage = new BalconyStage(this.layers.figures, this.balcony, FIX_REACH);
    const rig = new Rig(this.art, residentLook(this.balcony.house));
    rig.hold(this.art.carryItem('pliers'), 0.5);
    stage.root.addChild(rig);
    this.layers.figures.addChild(this.unit.root, this.sparks);
    this.fixer = { stage, rig, x: this.balcony.door, step: 'out', t: 0 };
  }

  private fix(dt: number, time: number): void {
    const f = this.fixer!;
    f.t += dt;
    const b = this.balcony;
    const spot = this.mountX - FIX_BESIDE;
    const out = DOOR_SECONDS + STEP_OUT_SECONDS;
    let fade = 1;
    let pose = 'walk';
    this.sparks.clear();
    const walker = { x: f.x, dir: this.dir };
    const walk = (x: number) => {
      const there = stepAlong(walker, x, FIX_WALK * dt);
      f.x = walker.x;
      this.dir = walker.dir;
      return there;
    };
    switch (f.step) {
      case 'out':
        fade = clamp01((f.t - DOOR_SECONDS) / STEP_OUT_SECONDS);
        f.rig.step(FIX_WALK * dt);
        if (f.t >= out) f.step = 'walk';
        break;
      case 'walk':
        if (walk(spot)) {
          f.step = 'mount';
          f.t = 0;
          this.say('ac.fix');
        }
        break;
      case 'mount':
        pose = 'stand';
        this.mount(f.t);
        if (f.t >= FIX_BACK_AT) {
          this.go('back');
          f.step = 'walkBack';
        }
        break;
      case 'walkBack':
        if (walk(b.door)) {
          f.step = 'in';
          f.t = 0;
        }
        break;
      case 'in':
        fade = clamp01(1 - f.t / STEP_OUT_SECONDS);
        f.rig.step(FIX_WALK * dt);
        if (f.t >= out) {
          f.stage.destroy();
          this.fixer = null;
          this.go('done');
          return;
        }
        break;
    }
    f.rig.position.set(f.x, b.floor);
    f.rig.pose(pose, time);
    if (f.step === 'mount' && f.t < FIX_SECONDS) f.rig.reach(this.mountX - 10, this.mountY + 6 * Math.sin(9 * f.t), 'front', Math.min(1, f.t / 0.4));
    doorwayFade(f.rig, fade, f.step === 'mount' ? 1 : this.dir, BALCONY_SCALE);
    const mood = this.phase === 'back' ? 'laugh' : f.step === 'mount' && f.t < FIX_SECONDS ? 'angry' : 'surprised';
    f.rig.setMood(mood, this.voice.speaking(this.age) && talkFlap(time, 1));
  }

  /** Re-mounting: the unit wobbles and sparks, a screw drops, and after eight seconds it sits straight and hums. */
  private mount(a: number): void {
    if (a < FIX_SECONDS) {
      this.unit.root.rotation = 0.12 * Math.sin(7 * a) * (1 - a / FIX_SECONDS);
      if (Math.sin(9 * a) > 0.8) {
        for (let i = 0; i < 4; i++) {
          const angle = (i / 4) * Math.PI * 2 + a * 5;
          const sx = this.mountX - 30;
          const sy = this.mountY + 10;
          this.sparks.moveTo(sx, sy).lineTo(sx + 14 * Math.cos(angle), sy + 14 * Math.sin(angle)).stroke({ width: 2.5, color: SPARK });
        }
      }
    } else {
      this.unit.root.rotation = 0;
      this.fanSpeed = FIXED_FAN;
    }
    if (a >= FIX_LINE2_AT && this.once('fix2')) this.say('ac.fix2');
    if (a >= FIX_LINE3_AT && this.once('fix3')) {
      this.say('ac.fix3', 2.4);
      this.parts.dropScrew(this.mountX - 4, this.mountY + 24);
    }
    if (a >= FIX_SECONDS && this.once('fixed')) this.say('ac.done');
  }

  private drawSmoke(): void {
    const g = this.smoke.clear();
    const clock = this.smokeClock;
    if (clock < 0 || clock >= SMOKE_GONE) return;
    const fade = 1 - clock / SMOKE_GONE;
    for (let i = 0; i < SMOKE_PUFFS; i++) {
      const k = (clock / 1.6 + i / SMOKE_PUFFS) % 1;
      g.circle(this.x + 10 * Math.sin(2 * clock + i), this.y - 10 - SMOKE_RISE * k, 10 + 16 * k).fill({ color: 0x8f8a84, alpha: 0.5 * fade * (1 - k) });
    }
  }

  private poseOwner(time: number): void {
    const owner = this.owner;
    const shown = this.phase === 'out' || this.phase === 'bow' || this.phase === 'lift' || this.phase === 'carry' || (this.phase === 'inside' && this.t < BRIGHTEN_SECONDS);
    owner.visible = shown;
    if (shown) {
      let fade = 1;
      if (this.phase === 'out') fade = clamp01((this.t - APPEAR_AFTER) / BRIGHTEN_SECONDS);
      if (this.phase === 'inside') fade = 1 - this.t / BRIGHTEN_SECONDS;
      const pose = this.phase === 'bow' ? 'cower' : this.phase === 'lift' ? 'stand' : this.phase === 'out' ? 'jog' : 'walk';
      owner.pose(pose, time);
      owner.rotation = 0;
      if (this.phase === 'bow') {
        owner.rotation = this.dir * BOW_TILT * 0.5 * (1 - Math.cos(BOW_RATE * this.t));
        owner.arms(-1.25, -1.15);
      } else if (this.phase === 'lift' || this.phase === 'carry') {
        owner.reach(this.x, this.y, 'front', 1, true);
      }
      doorwayFade(owner, fade, this.dir, STREET_SCALE);
      owner.zIndex = owner.y;
      owner.setMood('surprised', this.voice.speaking(this.age) && talkFlap(time, 2));
    }
    const onBalcony = this.fixer !== null;
    const x = onBalcony ? this.fixer!.x : owner.x;
    const y = onBalcony ? this.balcony.floor - BALCONY_BUBBLE : owner.y - STREET_BUBBLE;
    this.voice.show(this.age, x, y);
  }

  destroy(): void {
    this.unit.destroy();
    this.parts.destroy();
    this.smoke.destroy();
    this.sparks.destroy();
    this.owner.destroy({ children: true });
    this.fixer?.stage.destroy();
    this.voice.destroy();
  }
}
