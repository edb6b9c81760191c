// The short reactions of ordinary people: hit or blocked by a ball, splashing
// in a flood, meeting someone they know, finding their lot closed, and
// fleeing a crash or a fight.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Reaction } from '../crowds';
import { cueAt, cuePassed, every, face, pointOrTalk, posed, speaking } from './cues';
import { registerReactions } from './reactStep';
import { hypot } from '../../../shared';

/** Heights above the feet where the eyes look at a face and a phone is held. */
const FACE_UP = 110;
const FOCUS_UP = 60;
const PHONE_AHEAD = 34;
const PHONE_UP = 92;
const SPLASH_SWAY = 20;
const SPLASH_HOP = 10;
const MEET_WAVE = 0.85;
const LOST_LOOK_UP = 80;
const FLEE_RUN = 2.3;
const FLEE_RUN_FOR = 2.6;
const ARRIVED = 4;

function hit(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  const at = cueAt(e, dt);
  if (at(0.05)) {
    p.say = null;
    p.sayTimer = 0;
  }
  if (at(0.7)) sim.talk(p, r.head ? 'ball.hitHead' : 'ball.hitBody');
  if (at(2.4)) sim.talk(p, 'ball.curse', 0.8, 2.2);
  const early = e < 0.8;
  posed(p, early && r.head ? 'hurt' : pointOrTalk(e, 4), early ? 'surprised' : 'angry');
}

function block(sim: Sim, p: Person, _r: Reaction, e: number, dt: number): void {
  if (cuePassed(e, dt, 0.1)) sim.talk(p, 'ball.block', 1, 2.2);
  posed(p, pointOrTalk(e, 3.5), 'angry');
}

function splash(sim: Sim, p: Person, _r: Reaction, e: number, dt: number): void {
  if (cuePassed(e, dt, 0.1)) sim.talk(p, 'rain.splash', 0.8, 1.8);
  p.x += SPLASH_SWAY * Math.sin(5 * e) * dt;
  posed(p, 'jog', 'laugh', { dy: -SPLASH_HOP * Math.abs(Math.sin(7 * e)) });
}

function meet(sim: Sim, p: Person, r: Reaction, e: number): void {
  const other = typeof r.foe === 'number' ? sim.personLive(r.foe) : undefined;
  if (other) face(p, other.x);
  const look = other ? { x: other.x, y: other.y - FACE_UP } : undefined;
  if (r.n === 1) {
    posed(p, 'stand', 'angry', { look });
    return;
  }
  if (speaking(p)) posed(p, 'talk', 'happy', { look });
  else posed(p, Math.sin(2 * e + p.id) > MEET_WAVE ? 'wave' : 'stand', 'calm', { look });
}

function lost(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  const at = cueAt(e, dt);
  if (at(0.4)) sim.talk(p, r.foe ? 'lost.waiting' : 'lost.closed');
  if (at(2) && r.n === 1) sim.talk(p, 'lost.switch', 1, 1.8);
  const look = { x: r.x ?? p.x, y: sim.config.stallY - LOST_LOOK_UP };
  const talking = e >= 0.4 && speaking(p);
  const pose = !talking ? 'stand' : p.grumpy ? pointOrTalk(e, 4) : 'talk';
  posed(p, pose, p.grumpy ? 'angry' : 'sad', { look });
}

function flee(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  const at = cueAt(e, dt);
  if (at(0.05)) sim.talk(p, 'crash.scream', 0.9, 1.4);
  const look = { x: r.x ?? p.x, y: (r.y ?? p.y) - FOCUS_UP };
  if (e < FLEE_RUN_FOR && r.ax !== undefined) {
    const ay = r.ay ?? p.y;
    if (sim.walkTo(p, r.ax, ay, dt, FLEE_RUN) || hypot(r.ax - p.x, ay - p.y) < ARRIVED) {
      r.ax = undefined;
      r.ay = undefined;
    }
    posed(p, 'jog', 'surprised');
    return;
  }
  face(p, r.x);
  const k = p.id;
  if (r.n === 1) {
    if (at(2.8 + 0.6 * (k % 3)) || every(e, dt, 6, 7)) sim.talk(p, 'crash.photo', 0.8, 2.2);
    posed(p, 'stand', 'surprised', { look, hold: 'phone', reach: { x: p.x + p.dir * PHONE_AHEAD, y: p.y - PHONE_UP } });
  } else if (r.n === 2) {
    if (at(3 + 0.5 * (k % 3)) || every(e, dt, 6, 5.5)) sim.talk(p, 'crash.curse', 0.9, 2.2);
    posed(p, speaking(p) ? pointOrTalk(e, 4) : 'stand', 'angry', { look });
  } else {
    if (at(3 + 0.7 * (k % 4))) sim.talk(p, 'crash.gossip', 0.6, 2.2);
    posed(p, speaking(p) ? 'talk' : 'stand', 'surprised', { look });
  }
}

registerReactions({ hit, block, splash, meet, lost, flee });
