// How a match ends: one kid's mother comes out, calls him, storms over,
// scolds him, may take the ball away and leads him home by the ear; then
// the others go home, through their doors or off the street.

import type { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import type { Football, FootballKid } from '../scenes';
import { pick } from '../../core/pick';
import { viewCentre } from '../../core/view';
import { cueAt, pointOrTalk, speaking } from '../react/cues';
import { sceneTexts as T } from '../streetTexts';
import { players } from './pitch';
import { nextPhase } from '../../core/nextPhase';
import { hypot } from '../../../shared';

const MOTHER_SHIRTS = [0xe7a0b8, 0xf2b8a2, 0xa8d5c2];
const MOTHER_LOOK = { pants: 0x4a4440, head: 'hairLong', accent: 0xd9544d, top: 'baba' };
const DOOR_OPEN = { mother: 3, home: 2 };
const IN_FRONT = 20;
const AT_DOOR = 6;
const CALL = { angryAfter: 5, over: 7.5 };
const STORM = { pace: 1.5, beside: 34, near: 6 };
const SCOLD = { over: 5, ballWithin: 450, ear: 100 };
const TAKE = { pace: 1.2, reach: 20, low: 30, after: 1.6 };
const LEAD = { pace: 1, kidPace: 1.3, behind: 34, othersGo: 1.5 };
const DISPERSE = { over: 25, pickUp: 14 };
const OFF_LINE = 4;
const TOWARD_LINE = 60;

/** Everyone the match holds, kids and mother, that is still on the street. */
export function matchCast(sim: Sim, match: Football): Person[] {
  const cast = players(sim, match).map(({ p }) => p);
  const mother = sim.personLive(match.parent);
  return mother ? [...cast, mother] : cast;
}

export function finishMatch(sim: Sim, match: Football): void {
  for (const p of matchCast(sim, match)) sim.releaseCast(p);
  if (sim.football === match) sim.football = null;
}

function walkHome(sim: Sim, p: Person, kid: FootballKid, dt: number): void {
  const cfg = sim.config;
  if (kid.door !== null) {
    if (!sim.walkTo(p, kid.door, cfg.facadeY + AT_DOOR, dt)) return;
    sim.doors.set(kid.door, DOOR_OPEN.home);
    p.state = 'gone';
    return;
  }
  const side = p.x < viewCentre(sim) ? -1 : 1;
  if (Math.abs(p.y - cfg.walkY) > OFF_LINE) {
    sim.walkTo(p, p.x + side * TOWARD_LINE, cfg.walkY, dt);
    return;
  }
  p.dir = side;
  p.x += side * cfg.walkSpeed * dt;
  if (sim.offscreen(p.x, side)) p.state = 'gone';
}

/** The kids go home: the first one left takes a free ball along. */
function goHome(sim: Sim, match: Football, dt: number, except?: number): void {
  const ball = match.ball;
  const sad = match.parent !== null;
  const kids = players(sim, match).filter(({ p }) => p.id !== except);
  const carrier = kids[0];
  for (const { p, kid } of kids) {
    p.scene = { pose: 'walk', mood: sad ? 'sad' : 'calm', ...(ball.held === p.id ? { hold: 'ball' } : {}) };
    if (p === carrier?.p && ball.held === null) {
      sim.walkTo(p, ball.x, ball.y, dt);
      if (hypot(ball.x - p.x, ball.y - p.y) <= DISPERSE.pickUp) {
        ball.held = p.id;
        sim.talk(p, 'ball.home');
      }
      continue;
    }
    walkHome(sim, p, kid, dt);
  }
}

function spawnMother(sim: Sim, match: Football, door: number, nick: string): void {
  const cfg = sim.config;
  const look: Look = { shirt: pick(sim, MOTHER_SHIRTS), ...MOTHER_LOOK };
  const mom = sim.newPerson('resident', null, look, door, cfg.facadeY - 4, door < match.x0 ? 1 : -1);
  mom.look = look;
  mom.name = T.mother(nick);
  mom.female = true;
  mom.cast = 'football';
  mom.state = 'scene';
  sim.people.push(mom);
  sim.doors.set(door, DOOR_OPEN.mother);
  match.parent = mom.id;
}

/** Play is over: a mother comes for the first kid when one was due, else the kids simply go. */
export function endPlay(sim: Sim, match: Football): void {
  const first = match.kids[0];
  if (match.withParent && first.door !== null && sim.personLive(first.id)) {
    spawnMother(sim, match, first.door, first.nick);
    nextPhase(match, 'call');
  } else {
    nextPhase(match, 'disperse');
  }
}

/** The other kids stand and stare at the mother. */
function stare(sim: Sim, match: Football, mom: Person, kidId: number): void {
  for (const { p } of players(sim, match)) {
    if (p.id === kidId) continue;
    p.dir = mom.x >= p.x ? 1 : -1;
    p.scene = { pose: 'stand', mood: 'surprised' };
  }
}

interface MotherScene {
  mom: Person;
  kid: Person;
  first: FootballKid;
  door: number;
}

/** The mother and the kid she came for; null when either went missing, and the kids then go home. */
function motherScene(sim: Sim, match: Football): MotherScene | null {
  const mom = sim.personLive(match.parent);
  const first = match.kids[0];
  const kid = sim.personLive(first.id);
  if (mom && kid && first.door !== null) return { mom, kid, first, door: first.door };
  interrupted(sim, match);
  return null;
}

/** The mother calls from her door while the kids play on. */
export function motherCalls(sim: Sim, match: Football, dt: number): void {
  const scene = motherScene(sim, match);
  if (!scene) return;
  const { mom, kid, first, door } = scene;
  const at = cueAt(match.t, dt);
  if (sim.walkTo(mom, door, sim.config.facadeY + IN_FRONT, dt)) mom.dir = kid.x >= mom.x ? 1 : -1;
  if (at(0.8)) sim.talkAs(mom, 'mom.call', first.nick);
  if (at(3)) sim.talk(kid, 'kid.later');
  if (at(5.5)) sim.talkAs(mom, 'mom.angry', first.nick);
  mom.scene = { pose: speaking(mom) ? 'wave' : 'stand', mood: match.t >= CALL.angryAfter ? 'angry' : 'calm' };
  if (match.t >= CALL.over) nextPhase(match, 'storm');
}

/** A mother or the first kid went missing: the mother goes, a ball she held with her, and the kids go home. */
function interrupted(sim: Sim, match: Football): void {
  const mom = sim.personLive(match.parent);
  if (mom) sim.releaseCast(mom);
  if (match.ball.held !== null && match.ball.held === match.parent) match.ball.held = -2;
  nextPhase(match, 'disperse');
}

/** The mother's walk over, the scolding, the ball taken, and the way home. */
export function motherComes(sim: Sim, match: Football, dt: number): void {
  const scene = motherScene(sim, match);
  if (!scene) return;
  const { mom, kid, door } = scene;
  const at = cueAt(match.t, dt);
  const ball = match.ball;
  const ear = { x: kid.x, y: kid.y - SCOLD.ear };
  // Once the mother leads him away, the others start for home.
  if (match.phase !== 'lead' || match.t < LEAD.othersGo) stare(sim, match, mom, kid.id);
  if (match.phase === 'storm') {
    const side = mom.x >= kid.x ? 1 : -1;
    const there = sim.walkTo(mom, kid.x + side * STORM.beside, kid.y, dt, STORM.pace);
    mom.scene = { pose: 'walk', mood: 'angry' };
    kid.dir = mom.x >= kid.x ? 1 : -1;
    kid.scene = { pose: 'cower', mood: 'sad' };
    if (there || hypot(kid.x + side * STORM.beside - mom.x, kid.y - mom.y) < STORM.near) nextPhase(match, 'scold');
  } else if (match.phase === 'scold') {
    mom.dir = kid.x >= mom.x ? 1 : -1;
    if (at(0.2)) sim.talk(mom, 'mom.scold');
    if (at(2.4)) sim.talk(mom, 'mom.scold2');
    if (at(3.2)) sim.talk(kid, 'kid.sorry');
    mom.scene = { pose: pointOrTalk(match.t, 4), mood: 'angry', reach: ear };
    kid.scene = { pose: 'cower', mood: 'sad', look: { x: kid.x + kid.dir * 20, y: kid.y } };
    if (match.t >= SCOLD.over) {
      const takes = ball.held === null && hypot(ball.x - mom.x, ball.y - mom.y) <= SCOLD.ballWithin;
      nextPhase(match, takes ? 'confiscate' : 'lead');
    }
  } else if (match.phase === 'confiscate') {
    confiscate(sim, match, mom, kid, dt);
  } else {
    lead(sim, match, mom, kid, door, dt);
  }
}

function confiscate(sim: Sim, match: Football, mom: Person, kid: Person, dt: number): void {
  const ball = match.ball;
  kid.scene = { pose: 'stand', mood: 'sad' };
  if (ball.held === mom.id) {
    mom.scene = { pose: 'stand', mood: 'angry', hold: 'ball' };
    if (match.t >= TAKE.after) nextPhase(match, 'lead');
    return;
  }
  if (ball.held !== null) {
    nextPhase(match, 'lead');
    return;
  }
  sim.walkTo(mom, ball.x, ball.y, dt, TAKE.pace);
  mom.scene = { pose: 'walk', mood: 'angry' };
  if (ball.z >= TAKE.low || hypot(ball.x - mom.x, ball.y - mom.y) > TAKE.reach) return;
  ball.held = mom.id;
  match.t = 0;
  sim.talk(mom, 'mom.take');
  const other = players(sim, match).find(({ p }) => p !== kid);
  if (other) sim.talk(other.p, 'kid.ball');
}

function lead(sim: Sim, match: Football, mom: Person, kid: Person, door: number, dt: number): void {
  const cfg = sim.config;
  const at = cueAt(match.t, dt);
  const home = sim.walkTo(mom, door, cfg.facadeY + AT_DOOR, dt, LEAD.pace);
  sim.walkTo(kid, mom.x - mom.dir * LEAD.behind, mom.y, dt, LEAD.kidPace);
  mom.scene = { pose: 'walk', mood: 'angry', reach: { x: kid.x, y: kid.y - SCOLD.ear }, ...(match.ball.held === mom.id ? { hold: 'ball' } : {}) };
  kid.scene = { pose: 'walk', mood: 'sad' };
  if (at(LEAD.othersGo)) {
    const other = players(sim, match).find(({ p }) => p !== kid);
    if (other) sim.talk(other.p, 'ball.home');
  }
  if (match.t >= LEAD.othersGo) goHome(sim, match, dt, kid.id);
  if (!home) return;
  sim.doors.set(door, DOOR_OPEN.home);
  mom.state = 'gone';
  kid.state = 'gone';
  if (match.ball.held === mom.id) match.ball.held = -2;
  nextPhase(match, 'disperse');
}

/** Everyone goes home; after 25 s whoever is left is sent off and the match is over. */
export function disperse(sim: Sim, match: Football, dt: number): void {
  goHome(sim, match, dt);
  if (match.t >= DISPERSE.over || matchCast(sim, match).length === 0) finishMatch(sim, match);
}
