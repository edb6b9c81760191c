// One person of the classroom: the teacher or a student, with the line it
// says, where it walks, its gesture while seated and its hop.

import type { Rig, SpeechBubble } from '../../figures';
import type { ClassMood } from '../courses';
import { REST_ARMS, type Gesture } from './gestures';

export type ClassPose = 'walk' | 'sit' | 'wave' | 'talk' | 'point' | 'work' | 'receive' | 'stand';

export interface Walk {
  x: number;
  y: number;
  speed: number;
  then?: () => void;
}

export interface ClassActor {
  rig: Rig;
  bubble: SpeechBubble;
  name: string;
  x: number;
  y: number;
  seatX: number;
  seatY: number;
  flip: 1 | -1;
  pose: ClassPose;
  /** Until when a standing pose is held; after it the actor stands (or sits when seated). */
  poseUntil: number;
  gesture: Gesture;
  gestUntil: number;
  armF: number;
  armB: number;
  say: string | null;
  mood: ClassMood;
  until: number;
  hasCert: boolean;
  hopT: number;
  walk: Walk | null;
  /** Sitting at the desk. */
  seated: boolean;
  /** Standing in front of the class. */
  out: boolean;
  /** Holds the phone while the gesture lasts. */
  phone: boolean;
}

export function newActor(rig: Rig, bubble: SpeechBubble, name: string, x: number, y: number, seated: boolean): ClassActor {
  return {
    rig,
    bubble,
    name,
    x,
    y,
    seatX: x,
    seatY: y,
    flip: 1,
    pose: seated ? 'sit' : 'walk',
    poseUntil: 0,
    gesture: 'rest',
    gestUntil: 0,
    armF: REST_ARMS[0],
    armB: REST_ARMS[1],
    say: null,
    mood: 'calm',
    until: 0,
    hasCert: false,
    hopT: -1,
    walk: null,
    seated,
    out: false,
    phone: false,
  };
}

/** Says a line for some seconds. */
export function speak(actor: ClassActor, clock: number, text: string, seconds: number, mood: ClassMood = 'calm'): void {
  actor.say = text;
  actor.mood = mood;
  actor.until = clock + seconds;
}

export function speaking(actor: ClassActor, clock: number): boolean {
  return actor.say !== null && clock < actor.until;
}

/** A seated gesture for some seconds. */
export function gesture(actor: ClassActor, clock: number, g: Gesture, seconds: number): void {
  actor.gesture = g;
  actor.gestUntil = clock + seconds;
  actor.phone = g === 'phone';
}

/** A standing pose for some seconds. */
export function strike(actor: ClassActor, clock: number, pose: ClassPose, seconds: number): void {
  actor.pose = pose;
  actor.poseUntil = clock + seconds;
}

export function hop(actor: ClassActor, clock: number): void {
  actor.hopT = clock;
}

/** Gets up and walks to a point; `then` runs on arrival. */
export function walkTo(actor: ClassActor, x: number, y: number, speed: number, then?: () => void): void {
  actor.seated = false;
  actor.walk = { x, y, speed, then };
}

/** Walks back to the seat and sits down. */
export function backToSeat(actor: ClassActor, speed: number): void {
  walkTo(actor, actor.seatX, actor.seatY, speed, () => {
    actor.seated = true;
    actor.out = false;
    actor.pose = 'sit';
    actor.gesture = 'rest';
  });
}

/** Moves a walking actor; answers whether it arrived this frame. */
export function stepWalk(actor: ClassActor, dt: number): void {
  const walk = actor.walk;
  if (!walk) return;
  const dx = walk.x - actor.x;
  const dy = walk.y - actor.y;
  const d = Math.hypot(dx, dy);
  const step = walk.speed * dt;
  if (Math.abs(dx) > 1) actor.flip = dx > 0 ? 1 : -1;
  actor.pose = 'walk';
  if (d <= step) {
    actor.x = walk.x;
    actor.y = walk.y;
    actor.walk = null;
    actor.pose = 'stand';
    walk.then?.();
    return;
  }
  actor.x += (dx / d) * step;
  actor.y += (dy / d) * step;
}
