// One course played as a short animated class over the game's stage: the
// teacher walks in and greets the class, writes each lesson's question on
// the board and explains it, calls a student forward when the lesson asks
// for it, answers the classmates' questions and keeps the class awake; after
// each lesson the caller shows its card, and at the end every student, the
// player last, receives a certificate. Its random numbers are its own
// (Park–Miller, seed 7), so every class plays the same choices.

import { Container, Graphics, type Application, type Ticker } from 'pixi.js';
import type { ArtBaker } from '../../art';
import { heroLook } from '../../content';
import { Rig, SpeechBubble } from '../../figures';
import { ParkMiller } from '../../shared';
import type { ClassDef, Lesson } from '../courses';
import { accountingClass } from './accountingClass';
import { backToSeat, gesture, newActor, speak, stepWalk, strike, walkTo, type ClassActor } from './classActor';
import { chance, classmates, pick, type ClassCore, type ClassPhase } from './classCore';
import { deskSlam, idleStep, shockStory, teacherFree } from './classLife';
import { ClassEffects } from './ClassEffects';
import { ClassFigures } from './ClassFigures';
import { ClassSnap } from './ClassSnap';
import { drawChalk, drawRoom, roomLook, ROOM, studentDesk } from './drawRoom';
import { classTexts as T } from './texts';

/** What the scene uses of the game's application (a test may hand a stand-in ticker). */
export type ClassApp = Pick<Application, 'stage' | 'ticker' | 'screen' | 'renderer'>;

const SEATS: ReadonlyArray<readonly [number, number]> = [
  [290, 1230],
  [540, 1230],
  [790, 1230],
  [290, 1500],
  [540, 1500],
  [790, 1500],
];
const PLAYER_SEAT = 4;
const TEACHER_START = [1000, 896] as const;
const TEACHER_SPOT = [480, 910] as const;
const DEMO_SPOT = [200, 940] as const;
const ANSWER_SPOT = [520, 1020] as const;
const CEREMONY_WAY = [[900, 1000], [620, 1000]] as const;
const RECEIVE_SPOT = [520, 1020] as const;
const MAX_DT = 0.1;
const FITTED_WIDTH = 900;
/** Shake strength lost per second. */
const SHAKE_DECAY = 45;
const SCENE_ORDER = 99999;
const SEED = 7;

const TEACHER_SPEED = 300;
const STUDENT_SPEED = 320;
const CEREMONY_SPEED = 340;
const ENTER_LIMIT = 12;
/** Seconds a lesson with a demonstration or an answer takes longer. */
const CALL_EXTRA = 7.5;
const TALK_GAP = 2.6;
const WRITE_SECONDS = 2.2;
const WRITE_RATE = 0.5;
const CALL_AT = 2.4;
const PRAISE_AFTER = 5.4;
const ANSWER_HEARD = 3.1;
const QA_ANSWER_AFTER = 2.7;
const FIRST_INTERRUPT = 9;
const CEREMONY_CALLS = 2.5;
const CEREMONY_STEP = 3.4;
const LAST_STEP = 6;
const BACK_AFTER_CALL = 2.4;
const DONE_AFTER = 0.8;
/** Lessons (by index) in which the player raises a hand instead of scratching the head. */
const HAND_LESSONS: ReadonlySet<number> = new Set([0, 3, 6, 9]);

interface Delayed {
  at: number;
  run: () => void;
}

export class ClassroomScene implements ClassCore {
  readonly def: ClassDef;
  readonly rng = new ParkMiller(SEED);
  readonly teacher: ClassActor;
  readonly students: ClassActor[];
  readonly player: ClassActor;
  clock = 0;
  phase: ClassPhase = 'enter';
  /** The lesson being taught, by index. */
  lesson = 0;
  writing = false;

  private readonly app: ClassApp;
  private readonly root = new Container();
  private readonly backdrop = new Graphics();
  private readonly canvas = new Container();
  private readonly chalk = new Graphics();
  private readonly people = new Container();
  private readonly effects: ClassEffects;
  private readonly figures: ClassFigures;
  private readonly snap: ClassSnap;
  private readonly story: string | null;
  private readonly lessons: readonly Lesson[];
  private readonly onLesson: (index: number, next: () => void) => void;
  private readonly onDone: () => void;
  private phaseT = 0;
  private phasePrev = 0;
  private delayed: Delayed[] = [];
  private shakeStrength = 0;
  private writeProgress = 0;
  private nextInterrupt = FIRST_INTERRUPT;
  private readonly told = new Set<number>();
  private lastQa = -1;
  private called: ClassActor | null = null;
  private answerPending = false;
  private questionPending = false;
  private heardUntil = 0;
  private doneCalled = false;
  private readonly frame = (ticker: Ticker) => this.step(Math.min(MAX_DT, ticker.deltaMS / 1000));

  constructor(
    app: ClassApp,
    art: ArtBaker,
    playerName: string,
    story: string | null,
    lessons: readonly Lesson[],
    onLesson: (index: number, next: () => void) => void,
    onDone: () => void,
    def: ClassDef = accountingClass,
  ) {
    this.app = app;
    this.def = def;
    this.story = story;
    this.lessons = lessons;
    this.onLesson = onLesson;
    this.onDone = onDone;
    const actor = (name: string, look: ClassDef['teacher']['look'], x: number, y: number, seated: boolean) =>
      newActor(new Rig(art, look), new SpeechBubble(), name, x, y, seated);
    this.teacher = actor(def.teacher.name, def.teacher.look, TEACHER_START[0], TEACHER_START[1], false);
    this.teacher.flip = -1;
    let mate = 0;
    this.students = SEATS.map(([x, y], seat) => {
      if (seat === PLAYER_SEAT) return actor(playerName || T.owner, heroLook, x, y, true);
      const classmate = def.classmates[mate++];
      return actor(classmate.name, classmate.look, x, y, true);
    });
    this.player = this.students[PLAYER_SEAT];
    walkTo(this.teacher, TEACHER_SPOT[0], TEACHER_SPOT[1], TEACHER_SPEED);

    this.people.sortableChildren = true;
    this.effects = new ClassEffects();
    this.figures = new ClassFigures(art, def.room === 'clinic');
    const bubbles = new Container();
    for (const a of [this.teacher, ...this.students]) {
      this.people.addChild(a.rig);
      a.bubble.allow = true;
      bubbles.addChild(a.bubble);
    }
    for (const [x, y] of SEATS) {
      const desk = studentDesk(x, y);
      desk.zIndex = y + 1;
      this.people.addChild(desk);
    }
    this.canvas.addChild(drawRoom(def), this.chalk, this.people, this.effects.layer, bubbles);
    this.root.addChild(this.backdrop, this.canvas);
    this.root.zIndex = SCENE_ORDER;
    app.stage.sortableChildren = true;
    app.stage.addChild(this.root);
    this.snap = new ClassSnap(app, this.root, this.canvas, roomLook(def).wall, playerName || T.owner);
    app.ticker.add(this.frame);
  }

  /** Everyone on the stage, the teacher first. */
  get actors(): readonly ClassActor[] {
    return [this.teacher, ...this.students];
  }

  get flying(): boolean {
    return this.effects.flying;
  }

  after(seconds: number, run: () => void): void {
    this.delayed.push({ at: this.clock + seconds, run });
  }

  shake(strength: number): void {
    this.shakeStrength = Math.max(this.shakeStrength, strength);
  }

  word(text: string, x: number, y: number, seconds: number, rise: boolean): void {
    this.effects.word(text, x, y, seconds, rise, this.clock);
  }

  throwAt(fromX: number, fromY: number, target: ClassActor, paper: boolean, land: () => void): void {
    this.effects.throwAt(fromX, fromY, target.x, target.y - 190, paper, this.clock, land);
  }

  destroy(): void {
    this.app.ticker.remove(this.frame);
    this.snap.destroy();
    this.root.destroy({ children: true });
  }

  /** One frame of at most 0.1 s. */
  step(dt: number): void {
    this.clock += dt;
    this.phasePrev = this.phaseT;
    this.phaseT += dt;
    this.fit(dt);
    this.runDelayed();
    for (const a of this.actors) stepWalk(a, dt);
    this.phaseStep();
    idleStep(this, dt);
    this.effects.step(this.clock);
    drawChalk(this.chalk, this.writeProgress, roomLook(this.def));
    this.figures.draw(this, dt);
    // Lines said at once stack instead of covering each other.
    SpeechBubble.layout(dt);
  }

  /** Fits the design canvas to the screen (its middle 900 units always show) and shakes it. */
  private fit(dt: number): void {
    const { width, height } = this.app.screen;
    const scale = Math.min(width / FITTED_WIDTH, height / ROOM.height);
    this.backdrop.clear().rect(0, 0, width, height).fill(roomLook(this.def).wall);
    const shake = this.shakeStrength;
    this.shakeStrength = Math.max(0, shake - SHAKE_DECAY * dt);
    this.canvas.scale.set(scale);
    this.canvas.position.set(
      (width - ROOM.width * scale) / 2 + Math.sin(93 * this.clock) * shake * scale,
      (height - ROOM.height * scale) / 2 + Math.cos(71 * this.clock) * shake * scale,
    );
  }

  private runDelayed(): void {
    const due = this.delayed.filter((d) => d.at <= this.clock);
    if (due.length === 0) return;
    this.delayed = this.delayed.filter((d) => d.at > this.clock);
    for (const d of due) d.run();
  }

  /** The phase clock passed t during this frame. */
  private at(t: number): boolean {
    return this.phasePrev < t && t <= this.phaseT;
  }

  private enterPhase(phase: ClassPhase): void {
    this.phase = phase;
    this.phaseT = 0;
    this.phasePrev = 0;
  }

  private phaseStep(): void {
    switch (this.phase) {
      case 'enter':
        return this.enterStep();
      case 'greet':
        return this.greetStep();
      case 'ask':
        return this.askStep();
      case 'ceremony':
        return this.ceremonyStep();
      case 'done':
        if (this.phaseT >= DONE_AFTER && !this.doneCalled) {
          this.doneCalled = true;
          this.onDone();
        }
        return;
      case 'card':
        return;
    }
  }

  private enterStep(): void {
    const teacher = this.teacher;
    if (teacher.walk && this.phaseT < ENTER_LIMIT) return;
    teacher.walk = null;
    teacher.x = TEACHER_SPOT[0];
    teacher.y = TEACHER_SPOT[1];
    this.enterPhase('greet');
  }

  private greetStep(): void {
    const { teacher, clock } = this;
    if (this.at(0.1)) {
      teacher.flip = 1;
      strike(teacher, clock, 'wave', 1.6);
      speak(teacher, clock, T.hello, 1.6, 'laugh');
    }
    if (this.at(1.2)) {
      for (const s of this.students) {
        gesture(s, clock, 'wave', 1.5);
        speak(s, clock, T.helloBack, 1.5, 'happy');
      }
    }
    if (this.at(3)) speak(teacher, clock, this.def.opening, 2.2, 'happy');
    if (this.phaseT >= 5) this.startLesson();
  }

  private startLesson(): void {
    this.enterPhase('ask');
    this.called = null;
    this.answerPending = false;
    this.questionPending = false;
  }

  private get extra(): number {
    const lesson = this.lessons[this.lesson];
    return lesson.demo || lesson.answer ? CALL_EXTRA : 0;
  }

  private askStep(): void {
    const { teacher, clock } = this;
    const lesson = this.lessons[this.lesson];
    const c = TALK_GAP + this.extra;
    const talkEnd = c + TALK_GAP * lesson.talk.length;
    this.writing = this.phaseT >= 0.1 && this.phaseT < WRITE_SECONDS;
    if (this.writing) {
      this.writeProgress += WRITE_RATE * (this.phaseT - this.phasePrev);
      teacher.flip = -1;
      strike(teacher, clock, 'point', 0.1);
    }
    if (this.at(0.1)) {
      speak(teacher, clock, lesson.q, 2.4, 'calm');
      this.writeProgress = 0;
    }
    if (this.at(WRITE_SECONDS)) teacher.flip = 1;
    if (this.at(0.9)) this.handsUp();
    if (this.extra > 0 && this.at(CALL_AT)) this.callForward(lesson);
    lesson.talk.forEach((line, k) => {
      if (this.at(c + TALK_GAP * k)) speak(teacher, clock, line, 2.4, 'calm');
    });
    if (this.at(talkEnd - 0.4)) this.classmateAsks();
    if (this.phaseT < talkEnd) this.maybeInterrupt();
    const back = !this.called || !this.called.out;
    if (this.phaseT >= talkEnd + 0.2 && !this.answerPending && !this.questionPending && clock >= this.heardUntil && back) this.endLesson();
  }

  private handsUp(): void {
    const { clock } = this;
    gesture(pick(this, classmates(this)), clock, 'hand', 1.8);
    if (chance(this, 0.5)) gesture(this.player, clock, HAND_LESSONS.has(this.lesson) ? 'hand' : 'scratch', 1.6);
  }

  private callForward(lesson: Lesson): void {
    const demo = lesson.demo !== undefined;
    const student = demo ? this.player : pick(this, classmates(this));
    const spot = demo ? DEMO_SPOT : ANSWER_SPOT;
    this.called = student;
    this.answerPending = true;
    speak(this.teacher, this.clock, demo ? T.callDemo(student.name) : T.callAnswer(student.name), 2.2, 'happy');
    student.out = true;
    walkTo(student, spot[0], spot[1], STUDENT_SPEED, () => {
      student.flip = demo ? -1 : 1;
      strike(student, this.clock, demo ? 'work' : 'talk', 4);
      speak(student, this.clock, demo ? T.demo : lesson.answer!, 3.2, 'happy');
    });
    this.after(PRAISE_AFTER, () => {
      speak(this.teacher, this.clock, pick(this, this.def.praise), 1.8, 'laugh');
      for (const s of this.students) if (s !== student) gesture(s, this.clock, 'clap', 1.4);
      this.answerPending = false;
      backToSeat(student, STUDENT_SPEED);
    });
  }

  private classmateAsks(): void {
    const pairs = this.def.qa;
    if (pairs.length === 0 || !chance(this, 0.55)) return;
    let index = Math.floor(this.rng.next() * pairs.length);
    if (index === this.lastQa && pairs.length > 1) index = (index + 1) % pairs.length;
    this.lastQa = index;
    const asker = pick(this, classmates(this));
    gesture(asker, this.clock, 'hand', 2.6);
    speak(asker, this.clock, pairs[index][0], 2.6, 'surprised');
    this.questionPending = true;
    this.after(QA_ANSWER_AFTER, () => {
      speak(this.teacher, this.clock, pairs[index][1], 3, 'calm');
      this.questionPending = false;
      this.heardUntil = this.clock + ANSWER_HEARD;
    });
  }

  private maybeInterrupt(): void {
    if (this.clock < this.nextInterrupt) return;
    if (!teacherFree(this) || this.answerPending || this.questionPending) return;
    if (this.def.official || this.def.slam.length === 0 || chance(this, 0.5)) shockStory(this, this.told);
    else deskSlam(this);
    this.nextInterrupt = this.clock + 10 + 8 * this.rng.next();
  }

  private endLesson(): void {
    const index = this.lesson;
    this.enterPhase('card');
    this.writing = false;
    this.onLesson(index, () => {
      const react = this.def.react(index, this.story);
      if (react) speak(this.player, this.clock, react[0], 2.6, react[1]);
      this.lesson = index + 1;
      if (this.lesson < this.lessons.length) this.startLesson();
      else this.enterPhase('ceremony');
    });
  }

  private ceremonyStep(): void {
    const { teacher, clock } = this;
    if (this.at(0.1)) {
      for (const s of this.students) {
        gesture(s, clock, 'clap', 1.4);
        speak(s, clock, T.yeah, 1.4, 'laugh');
      }
      speak(teacher, clock, this.def.ceremony, 2.6, 'laugh');
      walkTo(teacher, CEREMONY_WAY[0][0], CEREMONY_WAY[0][1], TEACHER_SPEED, () =>
        walkTo(teacher, CEREMONY_WAY[1][0], CEREMONY_WAY[1][1], TEACHER_SPEED, () => (teacher.flip = -1)),
      );
    }
    const order = [...classmates(this), this.player];
    order.forEach((student, k) => {
      if (this.at(CEREMONY_CALLS + CEREMONY_STEP * k)) this.callForCertificate(student, student === this.player);
    });
    if (this.at(CEREMONY_CALLS + CEREMONY_STEP * (order.length - 1) + LAST_STEP)) this.enterPhase('done');
  }

  private callForCertificate(student: ClassActor, last: boolean): void {
    const teacher = this.teacher;
    speak(teacher, this.clock, last ? T.callLast(student.name) : T.call(student.name), 1.8, 'happy');
    student.out = true;
    const receive = () => {
      if (student.hasCert) return;
      student.hasCert = true;
      strike(student, this.clock, 'receive', 1.2);
      if (last) {
        speak(student, this.clock, this.def.heroThanks, 2.8, 'laugh');
        speak(teacher, this.clock, this.def.teacherFinal, 3, 'happy');
      } else {
        speak(student, this.clock, this.def.room === 'clinic' ? T.thanksDoctor : T.thanks, 1.4, 'happy');
      }
      this.effects.sparks(this.clock);
      for (const s of this.students) if (s !== student && s.seated) gesture(s, this.clock, 'clap', 1.8);
    };
    walkTo(student, RECEIVE_SPOT[0], RECEIVE_SPOT[1], CEREMONY_SPEED, () => {
      student.flip = 1;
      receive();
    });
    this.after(BACK_AFTER_CALL, () => {
      receive();
      backToSeat(student, CEREMONY_SPEED);
    });
  }

  /** The teacher has the certificate card in hand while a student without one is out front. */
  get teacherHoldsCard(): boolean {
    return this.phase === 'ceremony' && this.students.some((s) => s.out && !s.hasCert);
  }

  get teacherHoldsPointer(): boolean {
    return this.phase === 'ask' || this.phase === 'card';
  }
}
