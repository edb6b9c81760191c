import { Container, Sprite, Texture } from 'pixi.js';
import { ArtBaker, shadeColor, streetPalette, type Eyes } from '../../art';
import type { Look } from '../../shared';
import { knownPose, poseJoints, walkArms, walkDrop, walkLegs, type Joints } from './poseTable';
import { LEG_SEGMENT, RigLeg } from './RigLeg';

/** A point in some coordinate space. */
export interface Point {
  x: number;
  y: number;
}

/** The movement tracker of a rig: where its feet were and how they go. */
export interface FeetTracker {
  x: number;
  y: number;
  /** `Rig.frame` of the last call. */
  frame: number;
  /** Distance to add to the walk cycle from `step`. */
  stepped: number;
  /** Distance moved in the current frame. */
  frameDist: number;
  /** Smoothed speed in rig units per second. */
  speed: number;
  /** Seconds the feet keep stepping after a move. */
  hold: number;
  /** The frame marked by `glide`, −1 when none. */
  glide: number;
}

export type Mood = 'calm' | 'happy' | 'laugh' | 'sad' | 'surprised' | 'angry';

export type ArmSide = 'front' | 'back';

const HIP_Y = -62;
const HIP_X = 5;
const SHOULDER_X = 22;
const SHOULDER_Y = -128;
/** From the hips up to the shoulders. */
const SHOULDER_RISE = 66;
const HAND_ALONG_ARM = 50;
const ARM_REACH = 54;
const HEAD_X = 3;
const HEAD_Y = -174;
const LEG_REACH = 67.5;
const TWO_BONES = 2 * LEG_SEGMENT;
const BONES_SQUARED = 2 * LEG_SEGMENT * LEG_SEGMENT;

/** A move longer than this in one frame is a jump, not a stride. */
export const JUMP_LIMIT = 60;
/** How long feet keep stepping after the figure stops. */
export const STEP_HOLD = 0.12;
/** Speed in px per second above which a frame's move counts as stepping. */
const STEP_SPEED = 8;
/** Units of movement per half walk cycle. */
const HALF_STRIDE = 46;
const GAIT_MIN = 0.35;
/** Speed at which the stride is full. */
const GAIT_FULL_SPEED = 150;
/** The head turns at most this much (0..1) per second. */
const TURN_RATE = 4;
const PITCH_EASE = 7;
const LOOK_DEAD_ZONE = 8;
const SIDE_FACE_DX = 40;
const BLINK = 0.12;
const BLINK_ON_TURN = 0.6;
const DOUBLE_BLINK = 0.15;

/** Poses whose feet keep stepping while the figure moves. */
const steppingPoses = new Set(['stand', 'walk', 'work', 'phone', 'receive', 'wait', 'point', 'talk', 'fan', 'wave', 'cower']);

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

function wallClock(): number {
  return performance.now() / 1000;
}

/**
 * The puppet of every human figure: legs of two segments, two arms, a torso
 * and a head of three layers, all baked body parts. Callers place it, call
 * `pose` once a frame, then any overrides; the rig never reads the world.
 * Rig-local space has its origin at the feet, y down, facing +x.
 */
export class Rig extends Container {
  /** The scene's frame counter, advanced once per rendered frame by `tick`. */
  static frame = 0;
  /** The last frame's time step in seconds. */
  static frameDt = 1 / 60;
  /** Wall-clock seconds; head turns and blinks follow it, so they go on while the world is paused. */
  static now: () => number = wallClock;

  static tick(dt: number): void {
    Rig.frame += 1;
    Rig.frameDt = dt;
  }

  readonly art: ArtBaker;
  appearance: Look;
  readonly body = new Container();
  readonly upperBack = new Container();
  readonly upperFront = new Container();
  readonly legBack: RigLeg;
  readonly legFront: RigLeg;
  readonly armBack = new Container();
  readonly armFront = new Container();
  readonly torso: Sprite;
  readonly head = new Container();
  readonly headBase = new Sprite();
  readonly headFace = new Sprite();
  readonly headHair = new Sprite();
  headKey = '';
  readonly held = new Sprite(Texture.EMPTY);
  readonly heldBack = new Sprite(Texture.EMPTY);
  mood: Mood | string = 'happy';
  talking = false;
  phase = 0;
  turn = 0;
  turnTarget = 0;
  pitch = 0;
  pitchTarget = 0;
  blinkIn = 1 + Math.random() * 4;
  blinkLeft = 0;
  blinked = false;
  sideWant = false;
  side = false;
  lastTick = -1;
  readonly feet: FeetTracker = { x: NaN, y: NaN, frame: -1, stepped: 0, frameDist: 0, speed: 0, hold: 0, glide: -1 };
  striding = false;
  gait = 1;

  constructor(art: ArtBaker, look: Look) {
    super();
    this.art = art;
    this.appearance = look;
    const top = look.top || 'tee';
    const shorts = look.shorts === true;
    this.legFront = new RigLeg(art.thigh(look.pants, shorts), art.shin(look.pants, shorts));
    const backPants = shadeColor(look.pants, 0.18);
    this.legBack = new RigLeg(art.thigh(backPants, shorts), art.shin(backPants, shorts));
    this.legFront.position.set(HIP_X, HIP_Y);
    this.legBack.position.set(-HIP_X, HIP_Y);

    const bare = top === 'tank';
    const long = top === 'jacket' || top === 'hoodie';
    const sleeve = bare ? streetPalette.skin : look.shirt;
    const backSleeve = bare ? sleeve : shadeColor(sleeve, 0.15);
    this.armFront.addChild(this.armSprite(art.arm(sleeve, long)));
    this.armBack.addChild(this.armSprite(art.arm(backSleeve, long)));
    this.armFront.position.set(SHOULDER_X, SHOULDER_Y);
    this.armBack.position.set(-SHOULDER_X, SHOULDER_Y);
    this.held.anchor.set(0.5);
    this.held.position.set(0, HAND_ALONG_ARM);
    this.held.alpha = 0;
    this.armFront.addChild(this.held);
    this.heldBack.anchor.set(45 / 90, 62 / 70);
    this.heldBack.position.set(0, 52);
    this.heldBack.alpha = 0;
    this.armBack.addChild(this.heldBack);

    this.torso = new Sprite(art.torso(look.shirt, top, look.accent));
    this.torso.anchor.set(42 / 84, 6 / 96);
    this.torso.position.set(0, -138);

    this.headBase.anchor.set(75 / 150, 82 / 130);
    this.headHair.anchor.set(75 / 150, 82 / 130);
    this.headFace.anchor.set(50 / 100, 32 / 70);
    this.head.addChild(this.headBase, this.headFace, this.headHair);
    this.head.position.set(HEAD_X, HEAD_Y);

    for (const layer of [this.upperBack, this.upperFront]) {
      layer.pivot.set(0, HIP_Y);
      layer.position.set(0, HIP_Y);
    }
    this.upperBack.addChild(this.armBack, this.torso);
    this.upperFront.addChild(this.head, this.armFront);
    this.body.addChild(this.legBack, this.upperBack, this.legFront, this.upperFront);
    this.addChild(this.body);
    this.refreshHead(true);
  }

  private armSprite(texture: Texture): Sprite {
    const sprite = new Sprite(texture);
    sprite.anchor.set(11 / 22, 5 / 58);
    return sprite;
  }

  /** Takes the head textures again: base and hair when the style or accent changed (or forced), the face always. */
  refreshHead(force = false): void {
    const look = this.appearance;
    const key = `${look.head}-${look.accent}`;
    if (force || key !== this.headKey) {
      this.headKey = key;
      this.headBase.texture = this.art.headBase(look.head);
      this.headHair.texture = this.art.headHair(look.head, look.accent);
    }
    const eyes: Eyes = this.side ? (this.blinked ? 'sideClosed' : 'side') : this.blinked ? 'closed' : 'open';
    this.headFace.texture = this.art.headFace(this.mood, this.talking, eyes, ArtBaker.isLady(look.head), look.acc ?? '');
  }

  setMood(mood: Mood | string, talking = false): void {
    if (mood === this.mood && talking === this.talking) return;
    this.mood = mood;
    this.talking = talking;
    this.refreshHead();
  }

  setHead(style: string): void {
    if (style === this.appearance.head) return;
    this.appearance = { ...this.appearance, head: style };
    this.refreshHead();
  }

  /** Adds walked distance when the rig does not move on screen itself (riders, climbers, masked figures). */
  step(distance: number): void {
    this.feet.stepped += distance;
  }

  /** This frame's displacement is a glide: no stride. */
  glide(): void {
    this.feet.glide = Rig.frame;
  }

  /** Measures this frame's move and says whether the feet stride; advances the walk phase. */
  trackFeet(pose: string): boolean {
    const feet = this.feet;
    let moved = Number.isNaN(feet.x) ? 0 : Math.hypot(this.x - feet.x, this.y - feet.y);
    if (moved > JUMP_LIMIT || feet.glide === Rig.frame) moved = 0;
    feet.x = this.x;
    feet.y = this.y;
    const dt = Rig.frameDt > 0 ? Rig.frameDt : 1 / 60;
    if (feet.frame !== Rig.frame) {
      feet.frame = Rig.frame;
      feet.frameDist = 0;
      feet.hold = Math.max(0, feet.hold - dt);
    }
    feet.frameDist += moved;
    const scale = Math.abs(this.scale.x) || 1;
    const measured = moved / scale / dt;
    feet.speed += (measured - feet.speed) * Math.min(1, 10 * dt);
    if (feet.frameDist / dt > STEP_SPEED) {
      feet.hold = STEP_HOLD;
      feet.speed = Math.max(feet.speed, measured / 2);
    }
    const stepping = steppingPoses.has(pose);
    this.gait = pose === 'jog' ? 1 : clamp(GAIT_MIN + ((1 - GAIT_MIN) * feet.speed) / GAIT_FULL_SPEED, GAIT_MIN, 1);
    const walks = stepping || pose === 'jog';
    const distance = walks && moved > 0 ? moved / scale / this.gait : feet.stepped;
    this.phase += (Math.PI * distance) / HALF_STRIDE;
    feet.stepped = 0;
    this.striding = stepping && feet.hold > 0;
    return this.striding;
  }

  /**
   * Sets every joint for the frame from a named pose (any unknown name is
   * `stand`) at animation time t; `action` picks the arms of `work`.
   */
  pose(name: string, t: number, action?: string): void {
    const known = knownPose(name);
    const striding = this.trackFeet(known);
    const joints = poseJoints(known, t, this.phase, this.gait, action);
    if (striding && known !== 'walk' && known !== 'jog') this.stepInPlace(joints, known);
    const lean = -0.05 * Math.sin((this.turn * Math.PI) / 2);
    this.upperBack.rotation = lean;
    this.upperFront.rotation = lean;
    this.updateHead();
    this.apply(joints);
  }

  private stepInPlace(joints: Joints, pose: string): void {
    Object.assign(joints, walkLegs(this.phase, this.gait));
    joints.rotation = 0;
    joints.legs = true;
    const bob = walkDrop(this.phase, this.gait);
    if (pose === 'stand' || pose === 'wait') {
      Object.assign(joints, walkArms(this.phase, this.gait));
      joints.drop = bob;
    } else {
      joints.drop = Math.min(joints.drop, 2) + bob;
    }
  }

  private apply(j: Joints): void {
    this.legFront.set(j.frontHip, j.frontKnee);
    this.legBack.set(j.backHip, j.backKnee);
    this.legFront.visible = j.legs;
    this.legBack.visible = j.legs;
    this.armFront.rotation = j.front;
    this.armBack.rotation = j.back;
    this.body.y = j.drop;
    this.body.rotation = j.rotation;
    this.held.rotation = -j.front;
    this.heldBack.rotation = -0.6 * j.back;
  }

  /** Head turn, pitch and blinks, on wall-clock time. */
  private updateHead(): void {
    const now = Rig.now();
    const dt = this.lastTick < 0 ? 0 : clamp(now - this.lastTick, 0, 0.1);
    this.lastTick = now;
    const turnStep = TURN_RATE * dt;
    this.turn += clamp(this.turnTarget - this.turn, -turnStep, turnStep);
    this.pitch += (this.pitchTarget - this.pitch) * Math.min(1, PITCH_EASE * dt);
    const c = Math.cos(this.turn * Math.PI);
    const s = c >= 0 ? 1 : -1;
    this.head.scale.x = s * Math.max(0.3, Math.abs(c));
    this.head.x = HEAD_X - 6 * this.turn;
    this.head.rotation = this.pitch * s;

    this.blinkLeft = Math.max(0, this.blinkLeft - dt);
    this.blinkIn -= dt;
    if (this.blinkIn <= 0) {
      this.blinkLeft = 0.1 + Math.random() * 0.05;
      this.blinkIn = Math.random() < DOUBLE_BLINK ? 0.3 : 2 + Math.random() * 4;
    }
    const closed = this.blinkLeft > 0;
    if (closed !== this.blinked || this.sideWant !== this.side) {
      this.blinked = closed;
      this.side = this.sideWant;
      this.refreshHead();
    }
  }

  /** Turns the head toward a point dx, dy from the head (rig units, +x ahead). */
  look(dx: number, dy = 0): void {
    const before = this.turnTarget;
    if (dx < -LOOK_DEAD_ZONE) this.turnTarget = 1;
    else if (dx > LOOK_DEAD_ZONE) this.turnTarget = 0;
    if (this.turnTarget !== before && this.blinkLeft <= 0 && Math.random() < BLINK_ON_TURN) this.blinkLeft = BLINK;
    this.sideWant = Math.abs(dx) >= SIDE_FACE_DX && Math.abs(dx) > 0.6 * Math.abs(dy);
    this.pitchTarget = clamp(0.5 * Math.atan2(dy, Math.max(30, Math.abs(dx))), -0.3, 0.26);
  }

  /** Turns the head toward a point in the parent's coordinates. */
  lookAt(x: number, y: number): void {
    const local = this.toRig(x, y);
    this.look(local.x - HEAD_X, local.y - this.body.y - HEAD_Y);
  }

  get lookingBack(): boolean {
    return this.turn > 0.5;
  }

  /** A point of the parent's coordinates in rig units (before the body drop). */
  private toRig(x: number, y: number): Point {
    return { x: (x - this.x) / (this.scale.x || 1), y: (y - this.y) / (this.scale.y || 1) };
  }

  private fromRig(x: number, y: number): Point {
    return { x: this.x + x * this.scale.x, y: this.y + y * this.scale.y };
  }

  /** Shows an item in the front hand, or hides it with null. */
  hold(texture: Texture | null, scale = 0.4): void {
    setHeld(this.held, texture, scale);
  }

  /** Shows an item in the back hand, or hides it with null. */
  holdBack(texture: Texture | null, scale = 0.7): void {
    setHeld(this.heldBack, texture, scale);
  }

  /** Sets arm angles directly; null leaves that arm. */
  arms(front: number | null, back: number | null = null): void {
    if (front !== null) this.armFront.rotation = front;
    if (back !== null) this.armBack.rotation = back;
  }

  /**
   * Reaches an arm toward a point of the parent's coordinates: the figure
   * crouches for low targets and leans for far ones, by `weight` (0..1).
   * Returns where the hand ends, in the parent's coordinates.
   */
  reach(x: number, y: number, arm: ArmSide = 'front', weight = 1, both = false): Point {
    const local = this.toRig(x, y);
    const lx = local.x;
    const ly = local.y - this.body.y;
    const w = clamp(weight, 0, 1);
    const u = w * clamp((ly + 75) / 55, 0, 1);
    const d = arm === 'front' ? SHOULDER_X : -SHOULDER_X;
    const over = Math.max(0, Math.hypot(lx - d, ly - SHOULDER_Y) - ARM_REACH);
    const p = w * Math.min(u > 0 ? 0.45 : 0.2, 0.4 * u + (lx > 0 ? over / 200 : 0));
    if (u > 0) {
      if (this.striding) {
        this.body.y += 7 * u;
        this.legFront.shin.rotation += 0.25 * u;
        this.legBack.shin.rotation += 0.25 * u;
      } else {
        this.body.y += 22 * u;
        this.legFront.set(-0.9 * u, 1.5 * u);
        this.legBack.set(-0.4 * u, 1.2 * u);
      }
    }
    this.upperBack.rotation = p;
    this.upperFront.rotation = p;
    const main = arm === 'front' ? this.armFront : this.armBack;
    const shoulder = this.aimArm(main, d, lx, ly, p, w);
    if (both) this.aimArm(arm === 'front' ? this.armBack : this.armFront, -d, lx, ly, p, w);
    this.held.rotation = -(this.armFront.rotation + p);
    this.heldBack.rotation = -0.6 * (this.armBack.rotation + p);
    const q = main.rotation + p;
    return this.fromRig(shoulder.x - HAND_ALONG_ARM * Math.sin(q), shoulder.y + HAND_ALONG_ARM * Math.cos(q));
  }

  /** Moves an arm toward a target by the fraction w; answers its shoulder after the lean. */
  private aimArm(armPivot: Container, d: number, lx: number, ly: number, p: number, w: number): Point {
    const sx = d * Math.cos(p) + SHOULDER_RISE * Math.sin(p);
    const sy = d * Math.sin(p) - SHOULDER_RISE * Math.cos(p) + HIP_Y + this.body.y;
    const wanted = Math.atan2(-(lx - sx), ly - sy) - p;
    armPivot.rotation += (wanted - armPivot.rotation) * w;
    return { x: sx, y: sy };
  }

  /**
   * The posture on a vehicle: feet and grip in rig units relative to the hip
   * joint (callers put the hips on the saddle), and the forward lean.
   */
  rideIK(footFront: Point, grip: Point, lean: number, footBack: Point = footFront): void {
    this.body.y = 0;
    this.upperBack.rotation = lean;
    this.upperFront.rotation = lean;
    this.legFront.visible = true;
    this.legBack.visible = true;
    legTo(this.legFront, footFront);
    legTo(this.legBack, footBack);
    for (const [armPivot, d] of [
      [this.armFront, SHOULDER_X],
      [this.armBack, -SHOULDER_X],
    ] as const) {
      const sx = d * Math.cos(lean) + SHOULDER_RISE * Math.sin(lean);
      const sy = d * Math.sin(lean) - SHOULDER_RISE * Math.cos(lean);
      armPivot.rotation = Math.atan2(-(grip.x - sx), grip.y - sy) - lean;
    }
    this.held.rotation = -this.armFront.rotation;
  }

  /** Swinging a leg over a two-wheeler while mounting, k from 0 to 1. */
  swingOver(k: number): void {
    const s = Math.sin(Math.PI * Math.min(1, 1.15 * k));
    this.legBack.set(-1.35 * k - 1.1 * s, 1.3 * k + 0.9 * s);
    this.legFront.set(-1.35 * k * k, 1.3 * k * k);
    this.armFront.rotation = -1.15;
    this.armBack.rotation = -1.1;
    this.upperBack.rotation = 0.12 + 0.1 * s;
    this.upperFront.rotation = 0.12 + 0.1 * s;
  }

  /** Lying spread after a fall. */
  sprawl(t: number): void {
    const j = 0.12 * Math.sin(9 * t);
    this.legBack.set(0.35 + j, 1.25);
    this.legFront.set(0.15 - j, 1);
    this.armFront.rotation = -2.5 + 0.1 * Math.sin(7 * t);
    this.armBack.rotation = -2.2;
    this.upperBack.rotation = -0.18;
    this.upperFront.rotation = -0.18;
    this.body.y = 0;
  }
}

/** Bends a leg so that its foot lands on a point relative to its hip. */
function legTo(leg: RigLeg, foot: Point): void {
  const r = clamp(Math.hypot(foot.x, foot.y), 1, LEG_REACH);
  const hip = Math.atan2(-foot.x, foot.y) - Math.acos(r / TWO_BONES);
  const knee = Math.PI - Math.acos((BONES_SQUARED - r * r) / BONES_SQUARED);
  leg.set(hip, knee);
}

function setHeld(sprite: Sprite, texture: Texture | null, scale: number): void {
  if (texture) {
    if (sprite.texture !== texture) sprite.texture = texture;
    sprite.alpha = 1;
  } else {
    if (sprite.texture.destroyed) sprite.texture = Texture.EMPTY;
    sprite.alpha = 0;
  }
  sprite.scale.set(scale);
}
