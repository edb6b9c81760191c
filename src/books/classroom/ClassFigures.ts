// Draws the classroom's people every frame: where they stand or sit, their
// pose and arms, what they hold, their mouths and their speech bubbles.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { speaking, type ClassActor } from './classActor';
import { certificateCard, phone, pointer } from './classProps';
import { ARM_EASE, gestureArms, REST_ARMS } from './gestures';
import type { ClassroomScene } from './ClassroomScene';

const FIGURE_SCALE = 1.55;
const HOP_SECONDS = 0.35;
const HOP_HEIGHT = 30;
const BUBBLE_SEATED = 190;
const BUBBLE_STANDING = 290;
/** The mouth opens and shuts this many times a second while speaking. */
const MOUTH_RATE = 8;
/** Seated students face the middle of the board. */
const BOARD_MIDDLE = 530;
const TEACHER_LOOK_UP = 420;

export class ClassFigures {
  private readonly card: Texture;
  private readonly phone: Texture;
  private readonly pointer: Texture;

  constructor(art: ArtBaker, clinic: boolean) {
    this.card = certificateCard(art);
    this.phone = phone(art);
    this.pointer = pointer(art, clinic);
  }

  draw(scene: ClassroomScene, dt: number): void {
    const clock = scene.clock;
    for (const actor of scene.actors) {
      if (actor.say !== null && clock >= actor.until) actor.say = null;
      if (actor.seated && clock >= actor.gestUntil) {
        actor.gesture = 'rest';
        actor.phone = false;
        actor.flip = actor.seatX <= BOARD_MIDDLE ? 1 : -1;
      }
      this.place(scene, actor, dt);
    }
  }

  private poseOf(actor: ClassActor, clock: number): string {
    if (actor.walk) return 'walk';
    if (actor.seated) return 'sit';
    if (clock < actor.poseUntil) return actor.pose;
    return speaking(actor, clock) ? 'talk' : 'stand';
  }

  private held(scene: ClassroomScene, actor: ClassActor): Texture | null {
    if (actor === scene.teacher) {
      if (scene.teacherHoldsCard) return this.card;
      return scene.teacherHoldsPointer ? this.pointer : null;
    }
    if (actor.hasCert) return this.card;
    return actor.phone ? this.phone : null;
  }

  private place(scene: ClassroomScene, actor: ClassActor, dt: number): void {
    const clock = scene.clock;
    const rig = actor.rig;
    const since = clock - actor.hopT;
    const lift = actor.hopT >= 0 && since < HOP_SECONDS ? HOP_HEIGHT * Math.sin((Math.PI * since) / HOP_SECONDS) : 0;
    rig.position.set(actor.x, actor.y - lift);
    rig.zIndex = actor.y;
    rig.scale.set(FIGURE_SCALE * actor.flip, FIGURE_SCALE);
    const pose = this.poseOf(actor, clock);
    rig.pose(pose, clock, pose === 'work' ? 'wash' : undefined);
    if (actor.seated) {
      const [front, back] = gestureArms(actor.gesture, clock + actor.seatX);
      const ease = Math.min(1, ARM_EASE * dt);
      actor.armF += (front - actor.armF) * ease;
      actor.armB += (back - actor.armB) * ease;
      rig.arms(actor.armF, actor.armB);
    } else {
      actor.armF = REST_ARMS[0];
      actor.armB = REST_ARMS[1];
    }
    rig.hold(this.held(scene, actor));
    const teacher = scene.teacher;
    if (actor === teacher) rig.lookAt(scene.writing ? BOARD_MIDDLE : actor.x + 200 * actor.flip, actor.y - (scene.writing ? TEACHER_LOOK_UP + 400 : TEACHER_LOOK_UP));
    else rig.lookAt(teacher.x, teacher.y - TEACHER_LOOK_UP);
    const talking = speaking(actor, clock);
    rig.setMood(talking ? actor.mood : 'happy', talking && Math.floor(clock * MOUTH_RATE * 2) % 2 === 0);
    actor.bubble.show(talking ? actor.say : null, actor.x, actor.y - lift - (actor.seated ? BUBBLE_SEATED : BUBBLE_STANDING));
  }
}
