// The kids' reactions and the adults' answers: begging for lucky money,
// bumping into someone, tag, tugging at a parent, and the adult asked to
// kick a football back.

import { hypot, personCallName } from '../../../shared';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Person } from '../../records';
import { newReaction, type Reaction } from '../crowds';
import { cuePassed, face, pointOrTalk, posed, speaking } from '../react/cues';
import { clamp } from '../../core/clamp';
import { silent } from '../../talk/speak';
import { sceneTexts as T } from '../streetTexts';
import { registerReactions } from '../react/reactStep';

declare module '../../Sim' {
  interface Sim {
    /** The "kid" reaction of a kid or of the adult it pesters, by its variant `n`. */
    kidReact(person: Person, react: Reaction, e: number, dt: number): void;
  }
}

const BEG = 1;
const BUMP = 2;
const TAG = 3;
const TUG = 5;
const BEGGED = 101;
const BUMPED = 102;
const KICK_BACK = 104;

const BEG_RUN = 1.7;
const BEG_BESIDE = 34;
const BEG_NEAR = 44;
const BEG_GIVE_UP = 5;
const GIVES = 0.45;
const BEGGED_SECS = 5.2;
const HAND_OUT = 2.6;
const BEG_OVER = 4.8;
const ENVELOPE_FROM = 2.2;
const BUMP_RUN = 2.3;
const BUMP_NEAR = 30;
const BUMP_GIVE_UP = 4;
const BUMPED_SECS = 3.4;
const TAG_BUMPED_SECS = 3;
const RUN_ON = { pace: 2, ahead: 190, edge: 40, after: 2.4 };
const STAGGER = { speed: 60, secs: 0.4 };
const TAG_RUN = { base: 1.9, perId: 0.15, ids: 3, dx: 150, dy: 75, edge: 60, near: 26, say: 0.25 };
const SIDEWALK = { belowFacade: 20, aboveCurb: 20 };
const TUG_WALK = { leave: 0.3, away: 90, calls: 150, dx: 130, below: 20, dy: 45, pace: 1.5, wait: 0.6, waitSpread: 1.4 };
const NAG = { at: 0.8, chance: 0.35, answerAfter: 2.2 };
const BALL_WALK = 1.3;
const BEHIND_BALL = 16;
const ON_GROUND = 10;
const KICK = { max: 640, base: 160, perDx: 1.3, vyShare: 0.9, vz: 300, giveUp: 5, over: 2.2, thanksAfter: 0.9 };
const REACH_UP = 60;

function touch(sim: Sim, kidId: number, kind: string): void {
  sim.emit('game', 'kidTouch', kidId, { kind });
}

function clearLine(p: Person): void {
  p.say = null;
  p.sayTimer = 0;
}

function partnerOf(sim: Sim, r: Reaction): Person | undefined {
  return typeof r.foe === 'number' ? sim.personLive(r.foe) : undefined;
}

function beg(sim: Sim, kid: Person, r: Reaction, adult: Person, e: number, dt: number): void {
  if (r.ang === undefined) {
    const side = kid.x <= adult.x ? -1 : 1;
    const arrived = sim.walkTo(kid, adult.x + side * BEG_BESIDE, adult.y, dt, BEG_RUN);
    posed(kid, 'jog', 'happy');
    if (!arrived && hypot(adult.x - kid.x, adult.y - kid.y) > BEG_NEAR) {
      if (e > BEG_GIVE_UP) r.t = 0;
      return;
    }
    if (!sim.bystander(adult)) {
      r.t = 0;
      return;
    }
    r.ang = e;
    r.stay = sim.rand() < GIVES;
    adult.react = newReaction('kid', BEGGED_SECS, BEGGED_SECS, { n: BEGGED, foe: kid.id, x: kid.x, y: kid.y, stay: r.stay });
    clearLine(adult);
    sim.talkAs(kid, 'kid.beg', sim.auntie(adult), 2.4);
    touch(sim, kid.id, 'beg');
  }
  const s = e - r.ang;
  face(kid, adult.x);
  if (cuePassed(s, dt, 3)) sim.talk(kid, r.stay ? 'kid.thanks' : 'kid.sulk');
  const envelope = r.stay && s >= ENVELOPE_FROM ? { hold: 'envelope' } : {};
  if (s < HAND_OUT) posed(kid, 'stand', 'happy', { ...envelope, reach: { x: adult.x, y: kid.y - REACH_UP } });
  else if (r.stay) posed(kid, 'wave', 'laugh', envelope);
  else posed(kid, 'stand', 'sad');
  if (s >= BEG_OVER) r.t = 0;
}

function begged(sim: Sim, adult: Person, r: Reaction, kid: Person, e: number, dt: number): void {
  face(adult, kid.x);
  if (cuePassed(e, dt, 1.2)) sim.talk(adult, r.stay ? 'kid.begYes' : 'kid.begNo', 1, 2.2);
  if (r.stay) posed(adult, 'stand', 'happy', e >= 1.6 && e < 2.8 ? { hold: 'envelope', reach: { x: kid.x, y: adult.y - REACH_UP } } : {});
  else posed(adult, speaking(adult) ? 'talk' : 'stand', 'calm');
}

function bump(sim: Sim, kid: Person, r: Reaction, adult: Person, e: number, dt: number): void {
  const cfg = sim.config;
  if (r.ang === undefined) {
    sim.walkTo(kid, adult.x, adult.y, dt, BUMP_RUN);
    posed(kid, 'jog', 'laugh');
    if (hypot(adult.x - kid.x, adult.y - kid.y) > BUMP_NEAR) {
      if (e > BUMP_GIVE_UP) r.t = 0;
      return;
    }
    r.ang = e;
    if (sim.bystander(adult)) {
      adult.react = newReaction('kid', BUMPED_SECS, BUMPED_SECS, { n: BUMPED, foe: kid.id, x: kid.x, y: kid.y });
      clearLine(adult);
    }
    sim.talk(kid, 'kid.bumpSorry', 1, 1.8);
    touch(sim, kid.id, 'bump');
    r.ax = clamp(kid.x + kid.dir * RUN_ON.ahead, cfg.crossWidth + RUN_ON.edge, sim.reachX - RUN_ON.edge);
    r.ay = kid.y;
  }
  const there = sim.walkTo(kid, r.ax ?? kid.x, r.ay ?? kid.y, dt, RUN_ON.pace);
  posed(kid, 'jog', 'laugh', { look: { x: adult.x, y: adult.y - REACH_UP } });
  if (there || e - r.ang >= RUN_ON.after) r.t = 0;
}

function bumped(sim: Sim, adult: Person, kid: Person, e: number, dt: number): void {
  if (e < STAGGER.secs) adult.x += (adult.x >= kid.x ? 1 : -1) * STAGGER.speed * dt;
  if (cuePassed(e, dt, 0.5)) sim.talk(adult, 'kid.bumped', 1, 2);
  if (e >= STAGGER.secs) face(adult, kid.x);
  posed(adult, e < STAGGER.secs ? 'hurt' : pointOrTalk(e, 4), 'angry');
}

function tag(sim: Sim, kid: Person, r: Reaction, dt: number): void {
  const cfg = sim.config;
  if (r.ax === undefined || r.ay === undefined) {
    r.ax = clamp((r.x ?? kid.x) + (sim.rand() * 2 - 1) * TAG_RUN.dx, cfg.crossWidth + TAG_RUN.edge, sim.reachX - TAG_RUN.edge);
    r.ay = clamp(cfg.walkY + (sim.rand() * 2 - 1) * TAG_RUN.dy, cfg.facadeY + SIDEWALK.belowFacade, cfg.curbY - SIDEWALK.aboveCurb);
  }
  const pace = TAG_RUN.base + TAG_RUN.perId * (kid.id % TAG_RUN.ids);
  if (sim.walkTo(kid, r.ax, r.ay, dt, pace)) r.ax = undefined;
  posed(kid, 'jog', 'laugh');
  if (silent(kid) && sim.rand() < dt * TAG_RUN.say) sim.talk(kid, 'kid.tag');
  if (r.stay) return;
  const hit = sim.people.find(
    (a) =>
      a.body !== 'kid' &&
      Sim.CROWD_KINDS.has(a.kind) &&
      Math.abs(a.x - kid.x) <= TAG_RUN.near &&
      Math.abs(a.y - kid.y) <= TAG_RUN.near &&
      sim.bystander(a),
  );
  if (!hit) return;
  r.stay = true;
  hit.react = newReaction('kid', TAG_BUMPED_SECS, TAG_BUMPED_SECS, { n: BUMPED, foe: kid.id, x: kid.x, y: kid.y });
  clearLine(hit);
  touch(sim, kid.id, 'tagBump');
}

function tugging(sim: Sim, kid: Person, r: Reaction, parent: Person, e: number, dt: number): void {
  const away = hypot(parent.x - kid.x, parent.y - kid.y);
  if ((parent.idleT ?? 0) < TUG_WALK.leave && away > TUG_WALK.away) {
    r.t = 0;
    return;
  }
  if (silent(parent) && !parent.react && away > TUG_WALK.calls) {
    sim.talkAs(parent, 'kid.callBack', personCallName(kid) || T.kidCall);
  }
  if (cuePassed(e, dt, NAG.at) && sim.rand() < NAG.chance) {
    sim.talk(kid, 'kid.nag', 1, 2);
    if (silent(parent) && !parent.react && !(parent.sayQueue?.length ?? 0)) sim.sayLater(parent, 'kid.parentNo', NAG.answerAfter, kid);
    touch(sim, kid.id, 'nag');
  }
  if (r.ax === undefined || r.ay === undefined) {
    r.ax = parent.x + (sim.rand() * 2 - 1) * TUG_WALK.dx;
    r.ay = parent.y + TUG_WALK.below + (sim.rand() * 2 - 1) * TUG_WALK.dy;
    r.ang = e + TUG_WALK.wait + TUG_WALK.waitSpread * sim.rand();
  }
  if (e < (r.ang ?? 0)) {
    face(kid, parent.x);
    posed(kid, 'stand', 'sad', { look: { x: parent.x, y: parent.y - REACH_UP } });
    return;
  }
  if (sim.walkTo(kid, r.ax, r.ay, dt, TUG_WALK.pace)) r.ax = undefined;
  posed(kid, 'jog', 'sad');
}

/** The adult asked for the ball walks behind it and kicks it back to the pitch. */
function kickBack(sim: Sim, adult: Person, r: Reaction, kid: Person, e: number, dt: number): void {
  const match = sim.football;
  const ball = match?.ball;
  if (!match || !ball || ball.held === -2 || (r.ang === undefined && ball.held !== null)) {
    r.t = 0;
    return;
  }
  if (r.ang !== undefined) {
    posed(adult, 'stand', 'happy');
    if (e - r.ang >= KICK.over) r.t = 0;
    return;
  }
  if (e > KICK.giveUp) {
    if (match.fetch?.ask === adult.id) match.fetch.ask = -1;
    r.t = 0;
    return;
  }
  const away = ball.x >= match.x0 ? 1 : -1;
  const arrived = sim.walkTo(adult, ball.x + away * BEHIND_BALL, ball.y, dt, BALL_WALK);
  posed(adult, 'walk', 'calm');
  if (!arrived || ball.z >= ON_GROUND) return;
  const dx = match.x0 - ball.x;
  ball.vx = Math.sign(dx) * Math.min(KICK.max, KICK.base + KICK.perDx * Math.abs(dx));
  ball.vy = KICK.vyShare * (match.y0 - ball.y);
  ball.vz = KICK.vz;
  ball.last = null;
  if (match.fetch?.ask === adult.id) match.fetch.ask = -1;
  r.ang = e;
  face(adult, match.x0);
  posed(adult, 'kick', 'happy');
  sim.talk(adult, 'ball.kickBack', 0.8, 2);
  touch(sim, kid.id, 'kickBack');
  sim.sayLater(kid, 'ball.thanks', KICK.thanksAfter, adult);
}

simMethods({
  kidReact(p: Person, r: Reaction, e: number, dt: number): void {
    const partner = partnerOf(this, r);
    const n = r.n ?? 0;
    if (n === TAG) {
      tag(this, p, r, dt);
      return;
    }
    if (!partner) {
      r.t = 0;
      return;
    }
    if (n === KICK_BACK) kickBack(this, p, r, partner, e, dt);
    else if (n === BEG) beg(this, p, r, partner, e, dt);
    else if (n === BEGGED) begged(this, p, r, partner, e, dt);
    else if (n === BUMP) bump(this, p, r, partner, e, dt);
    else if (n === BUMPED) bumped(this, p, partner, e, dt);
    else if (n === TUG) tugging(this, p, r, partner, e, dt);
    else r.t = 0;
  },
});

registerReactions({ kid: (sim, p, r, e, dt) => sim.kidReact(p, r, e, dt) });
