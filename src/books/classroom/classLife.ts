// The life of the class between the lessons' own lines: idle students who
// write, yawn, whisper or sneak a look at the phone; the chalk (or, in an
// official class, a classmate's paper ball) that wakes them; the teacher's
// desk-slams and cautionary stories.

import { gesture, hop, speak, speaking, strike, type ClassActor } from './classActor';
import { allSeated, chance, classmates, drawSome, pick, sittingStudents, type ClassCore } from './classCore';
import { classTexts as T } from './texts';

const IDLE_RATE = 0.35;
const PLAYER_WRITE_RATE = 0.3;
const HIT_DELAY = 1.2;
const TEACHER_LINE_AFTER_HIT = 1;
const SHOCK_REACTION_AFTER = 3.3;
const REACTION_GAP = 0.45;

/** The teacher can react: not writing, silent, nobody out front, nothing in the air. */
export function teacherFree(core: ClassCore): boolean {
  return !core.writing && !speaking(core.teacher, core.clock) && allSeated(core) && !core.flying;
}

/** Calm in an official class, else angry. */
const sternMood = (core: ClassCore) => (core.def.official ? 'calm' : 'angry');

function nearestInRow(core: ClassCore, actor: ClassActor, others: readonly ClassActor[]): ClassActor | null {
  let best: ClassActor | null = null;
  for (const other of others) {
    if (other === actor || other.seatY !== actor.seatY || !other.seated) continue;
    if (!best || Math.abs(other.seatX - actor.seatX) < Math.abs(best.seatX - actor.seatX)) best = other;
  }
  return best;
}

function faceTowards(actor: ClassActor, x: number): void {
  actor.flip = x >= actor.x ? 1 : -1;
}

/** A chalk (or paper-ball) hit on a student, when nothing is in the air already. */
export function hitStudent(core: ClassCore, target: ClassActor): void {
  if (core.flying || !target.seated) return;
  const land = () => {
    const clock = core.clock;
    core.word(T.hitWord, target.x, target.y - 260, 0.6, true);
    core.shake(6);
    hop(target, clock);
    gesture(target, clock, 'scratch', 1.6);
    speak(target, clock, pick(core, core.def.chalkHit), 1.8, 'surprised');
    core.after(TEACHER_LINE_AFTER_HIT, () => speak(core.teacher, core.clock, pick(core, core.def.chalkLine), 2.2, sternMood(core)));
    for (const other of sittingStudents(core)) {
      if (other === target || !chance(core, 0.5)) continue;
      gesture(other, clock, 'clap', 1.4);
      if (chance(core, 0.3)) speak(other, clock, pick(core, T.cheers), 1.4, 'laugh');
    }
  };
  if (core.def.official) {
    const nudger = nearestInRow(core, target, classmates(core)) ?? classmates(core).find((c) => c !== target && c.seated);
    if (!nudger) return;
    faceTowards(nudger, target.x);
    gesture(nudger, core.clock, 'pass', 0.8);
    speak(nudger, core.clock, pick(core, T.nudges), 1.4, 'laugh');
    core.throwAt(nudger.x, nudger.y - 200, target, true, land);
  } else {
    const teacher = core.teacher;
    faceTowards(teacher, target.x);
    strike(teacher, core.clock, 'point', 1);
    core.throwAt(teacher.x + 60 * teacher.flip, teacher.y - 250, target, false, land);
  }
}

/** One idle choice of a seated classmate whose gesture has ended. */
function idleChoice(core: ClassCore, s: ClassActor): void {
  const clock = core.clock;
  const inAsk = core.phase === 'ask';
  const r = core.rng.next();
  if (r < 0.2) {
    gesture(s, clock, core.def.id === 'ketoan' && chance(core, 0.5) ? 'calc' : 'write', 2.4);
  } else if (r < 0.36) {
    gesture(s, clock, 'chin', 2.8);
    if (chance(core, 0.6)) speak(s, clock, pick(core, core.def.bored), 1.8, 'sad');
    if (inAsk && teacherFree(core) && chance(core, 0.2)) core.after(HIT_DELAY, () => hitStudent(core, s));
  } else if (r < 0.5) {
    gesture(s, clock, 'phone', 2.6);
    if (inAsk && teacherFree(core) && chance(core, 0.6)) {
      if (chance(core, 0.55)) hitStudent(core, s);
      else {
        speak(core.teacher, clock, pick(core, core.def.scold), 2, sternMood(core));
        gesture(s, clock, 'rest', 1.2);
      }
    }
  } else if (r < 0.6) {
    gesture(s, clock, 'fan', 2);
  } else if (r < 0.68) {
    gesture(s, clock, 'yawn', 1.6);
    speak(s, clock, T.yawn, 1.2, 'calm');
  } else if (r < 0.84) {
    const next = nearestInRow(core, s, core.students);
    if (next) faceTowards(s, next.x);
    gesture(s, clock, chance(core, 0.4) ? 'pass' : 'rest', 2);
    speak(s, clock, pick(core, core.def.whisper), 1.9, 'laugh');
  } else {
    gesture(s, clock, 'scratch', 1.4);
  }
}

/** Idle behaviours while the teacher asks and while a lesson card is up. */
export function idleStep(core: ClassCore, dt: number): void {
  if (core.phase !== 'ask' && core.phase !== 'card') return;
  const clock = core.clock;
  for (const s of classmates(core)) {
    if (!s.seated || clock < s.gestUntil) continue;
    if (chance(core, IDLE_RATE * dt)) idleChoice(core, s);
  }
  const player = core.player;
  if (player.seated && clock >= player.gestUntil && chance(core, PLAYER_WRITE_RATE * dt)) {
    gesture(player, clock, core.def.id === 'ketoan' && chance(core, 0.4) ? 'calc' : 'write', 2.2);
  }
}

/** The teacher slams the desk: the room shakes, everyone jumps and two cry out. */
export function deskSlam(core: ClassCore): void {
  const { teacher, clock } = core;
  strike(teacher, clock, 'point', 1.2);
  core.shake(20);
  speak(teacher, clock, pick(core, core.def.slam), 2.8, 'angry');
  core.word(T.slamWord, teacher.x + 110, teacher.y - 330, 0.8, false);
  const sitting = sittingStudents(core);
  for (const s of sitting) {
    hop(s, clock);
    gesture(s, clock, 'rest', 1);
  }
  [0.35, 0.85].forEach((delay) => {
    const who = pick(core, sitting);
    core.after(delay, () => speak(who, core.clock, pick(core, T.startled), 1.6, 'surprised'));
  });
}

/** The stories not told since the list last emptied. */
export function untoldStories(core: ClassCore, told: Set<number>): number[] {
  if (told.size >= core.def.shock.length) told.clear();
  return core.def.shock.map((_, i) => i).filter((i) => !told.has(i));
}

/** A cautionary story: a while later the class jumps and three of them react. */
export function shockStory(core: ClassCore, told: Set<number>): void {
  const untold = untoldStories(core, told);
  if (untold.length === 0) return;
  const index = pick(core, untold);
  told.add(index);
  const [story, reactions] = core.def.shock[index];
  const teacher = core.teacher;
  speak(teacher, core.clock, story, 3.4, core.def.official ? 'calm' : 'surprised');
  strike(teacher, core.clock, 'point', 1.4);
  core.after(SHOCK_REACTION_AFTER, () => {
    core.shake(10);
    const sitting = sittingStudents(core);
    for (const s of sitting) {
      hop(s, core.clock);
      gesture(s, core.clock, chance(core, 0.5) ? 'yawn' : 'hand', 1.2);
    }
    const chosen = drawSome(core, sitting, reactions.length);
    chosen.forEach((s, i) => core.after(i * REACTION_GAP, () => speak(s, core.clock, reactions[i], 1.8, 'surprised')));
  });
}
