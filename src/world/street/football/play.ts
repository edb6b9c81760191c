// The kids come out and play: each walks to its kick-off place, then the
// nearest kid chases the ball and kicks, the others take their places, a
// kid fetches a ball that ran off (asking an adult to kick it back when it
// lies far), and goals are scored.

import { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import type { Football, FootballKid } from '../scenes';
import { pick } from '../../core/pick';
import { kickBall } from './kick';
import { attack, band, GOAL_LINE, groundSpeed, onPitch, players } from './pitch';
import { nextPhase } from '../../core/nextPhase';
import { hypot } from '../../../shared';
import { newReaction } from '../crowds';

const KID_SHIRTS = [0xf3c64b, 0x7fb6d9, 0xf2b8a2, 0xa8d5c2, 0xd9544d, 0xffffff];
const KID_PANTS = [0x3f5f86, 0x3c3a38, 0x4a4440];
const KID_HEADS = ['hair', 'cap', 'hair'];
const KID_ACCENT = 0xd9544d;
const DOOR_OPEN = 2.4;
const SPAWN_EVERY = { base: 1.1, spread: 0.8 };
const KICK_OFF = { base: 60, perRow: 70, dy: 40, pace: 1.6, near: 8, after: 3, latest: 30 };
const FETCH = {
  pauseUnder: 1.2,
  far: 430,
  outBy: 8,
  slowerThan: 40,
  stillFor: 4,
  run: 1.8,
  carry: 1.5,
  low: 30,
  reach: 14,
  talk: 0.8,
  askFar: 160,
  askSlower: 60,
  askNear: 170,
  adultSecs: 7,
};
const GOAL = { under: 45, within: 26, pause: 2.2, slow: 0.2 };
const CHASE = { switchBy: 40, behind: 12, alone: 2.3, paced: 1.9, reach: 24, low: 28 };
const PLACES = { defendShare: 0.5, ahead: 90, aheadOdd: 130, up: 55, down: 50, follow: 0.4, pace: 1.25 };
const HOVER = { back: 80, swayX: 45, swayY: 18 };
const CHATTER = 0.12;
const WALKERS: ReadonlySet<string> = new Set(['walking', 'leaving']);

function kickOffPlace(match: Football, kid: FootballKid, k: number): { x: number; y: number } {
  const dx = KICK_OFF.base + KICK_OFF.perRow * Math.floor(k / 2);
  return { x: match.x0 - attack(kid) * dx, y: match.y0 + (k % 2 === 0 ? -KICK_OFF.dy : KICK_OFF.dy) };
}

function spawnKid(sim: Sim, match: Football, k: number): void {
  const cfg = sim.config;
  const kid = match.kids[k];
  const look: Look = { shirt: pick(sim, KID_SHIRTS), pants: pick(sim, KID_PANTS), head: pick(sim, KID_HEADS), accent: KID_ACCENT, top: 'tee' };
  const door = kid.door;
  const x = door ?? sim.offscreenX(kid.team === 0 ? -1 : 1, match.x0);
  const p = sim.newPerson('passer', null, look, x, door === null ? cfg.walkY : cfg.facadeY - 4, x < match.x0 ? 1 : -1, { body: 'kid' });
  if (door !== null) {
    const home = sim.houses(door - 1, door + 1).find((h) => h.homeDoor === door);
    if (home) sim.reassign(p, home.key);
    sim.doors.set(door, DOOR_OPEN);
  }
  p.look = look;
  p.name = kid.nick;
  p.gait = 'jog';
  p.cast = 'football';
  p.state = 'scene';
  sim.people.push(p);
  kid.id = p.id;
  if (k === 0) {
    match.ball.held = p.id;
    sim.talk(p, 'ball.gather');
  }
}

function putBallDown(match: Football): void {
  Object.assign(match.ball, { x: match.x0, y: match.y0, z: 0, vx: 0, vy: 0, vz: 0, held: null });
  match.still = 0;
}

/** The kids come out one by one and walk to their places; then the holder puts the ball down. */
export function gather(sim: Sim, match: Football, dt: number): void {
  match.spawnT -= dt;
  const next = match.kids.findIndex((k) => k.id < 0);
  if (next >= 0 && match.spawnT <= 0) {
    spawnKid(sim, match, next);
    match.spawnT = SPAWN_EVERY.base + SPAWN_EVERY.spread * sim.rand();
  }
  let placed = match.kids.every((k) => k.id >= 0);
  for (const { p, kid, k } of players(sim, match)) {
    const place = kickOffPlace(match, kid, k);
    const there = sim.walkTo(p, place.x, place.y, dt, KICK_OFF.pace) || hypot(place.x - p.x, place.y - p.y) < KICK_OFF.near;
    if (there) p.dir = p.x < match.x0 ? 1 : -1;
    p.scene = { pose: there ? 'stand' : 'jog', mood: 'happy', ...(match.ball.held === p.id ? { hold: 'ball' } : {}) };
    placed &&= there;
  }
  if ((placed && match.t > KICK_OFF.after) || match.t > KICK_OFF.latest) {
    const holder = sim.personLive(match.ball.held);
    if (holder) sim.talk(holder, 'ball.gather');
    putBallDown(match);
    nextPhase(match, 'play');
  }
}

function needsFetch(sim: Sim, match: Football): boolean {
  const ball = match.ball;
  if (match.fetch || ball.held !== null) return false;
  if (match.goalT > 0) return match.goalT < FETCH.pauseUnder;
  const { top, bottom } = band(sim);
  const out = ball.y < top - FETCH.outBy || ball.y > bottom + FETCH.outBy;
  const far = hypot(ball.x - match.x0, ball.y - match.y0) > FETCH.far;
  return far || (out && groundSpeed(match) < FETCH.slowerThan) || match.still >= FETCH.stillFor;
}

function nearestKid(sim: Sim, match: Football, team?: 0 | 1): Person | undefined {
  const ball = match.ball;
  let best: Person | undefined;
  let bestD = Infinity;
  for (const { p, kid } of players(sim, match)) {
    if (team !== undefined && kid.team !== team) continue;
    const d = hypot(p.x - ball.x, p.y - ball.y);
    if (!best || d < bestD) {
      best = p;
      bestD = d;
    }
  }
  return best;
}

function startFetch(sim: Sim, match: Football): void {
  const goal = match.goalT > 0;
  const conceded = goal && match.lastScorer !== null ? ((1 - match.lastScorer) as 0 | 1) : undefined;
  const fetcher = nearestKid(sim, match, conceded) ?? nearestKid(sim, match);
  if (!fetcher) return;
  match.fetch = { kid: fetcher.id, carry: false, ask: 0 };
  if (goal) return;
  const other = players(sim, match).find(({ p }) => p !== fetcher);
  if (other) sim.talk(other.p, 'ball.fetch', FETCH.talk);
}

/** The first adult passer-by near a ball that lies far off is asked to kick it back, once. */
function askAdult(sim: Sim, match: Football, kid: Person): void {
  const fetch = match.fetch;
  const ball = match.ball;
  if (!fetch || fetch.ask !== 0) return;
  const far = hypot(ball.x - kid.x, ball.y - kid.y) > FETCH.askFar;
  if (!far || ball.z > 0 || groundSpeed(match) >= FETCH.askSlower) return;
  const adult = sim.people.find(
    (o) =>
      o.body !== 'kid' &&
      WALKERS.has(o.state) &&
      hypot(o.x - ball.x, o.y - ball.y) <= FETCH.askNear &&
      Sim.CROWD_KINDS.has(o.kind) &&
      sim.bystander(o),
  );
  if (!adult) {
    fetch.ask = -1;
    return;
  }
  fetch.ask = adult.id;
  adult.react = newReaction('kid', FETCH.adultSecs, FETCH.adultSecs, { n: 104, foe: kid.id, x: ball.x, y: ball.y });
  sim.talkAs(kid, 'ball.askBack', sim.auntie(adult));
  sim.emit('game', 'kidTouch', kid.id, { kind: 'askBall' });
}

function stepFetch(sim: Sim, match: Football, dt: number): void {
  const fetch = match.fetch;
  if (!fetch) return;
  const kid = sim.personLive(fetch.kid);
  const ball = match.ball;
  if (!kid) {
    match.fetch = null;
    return;
  }
  if (fetch.carry) {
    ball.held = kid.id;
    const home = sim.walkTo(kid, match.x0, match.y0, dt, FETCH.carry);
    kid.scene = { pose: 'jog', mood: 'happy', hold: 'ball' };
    if (!home) return;
    putBallDown(match);
    match.goalT = 0;
    match.fetch = null;
    return;
  }
  askAdult(sim, match, kid);
  const asked = fetch.ask > 0 ? sim.personLive(fetch.ask) : undefined;
  if (asked?.react?.kind === 'kid' && asked.react.n === 104) {
    kid.dir = ball.x >= kid.x ? 1 : -1;
    kid.scene = { pose: 'wave', mood: 'happy' };
    return;
  }
  if (ball.held !== null && ball.held !== kid.id) return;
  sim.walkTo(kid, ball.x, ball.y, dt, FETCH.run);
  kid.scene = { pose: 'jog', mood: 'happy' };
  if (ball.z < FETCH.low && hypot(ball.x - kid.x, ball.y - kid.y) <= FETCH.reach) {
    fetch.carry = true;
    ball.held = kid.id;
  }
}

function checkGoal(sim: Sim, match: Football): void {
  const ball = match.ball;
  if (match.goalT > 0 || match.fetch || ball.held !== null || ball.z >= GOAL.under) return;
  if (Math.abs(ball.y - match.y0) > GOAL.within || Math.abs(ball.x - match.x0) <= GOAL_LINE) return;
  const team: 0 | 1 = ball.x > match.x0 ? 0 : 1;
  match.score[team] += 1;
  match.lastScorer = team;
  match.goalT = GOAL.pause;
  ball.vx *= GOAL.slow;
  ball.vy *= GOAL.slow;
  const scorer = sim.personLive(ball.last);
  if (scorer) sim.talk(scorer, 'ball.goal');
}

function chase(sim: Sim, match: Football, p: Person, kid: FootballKid, dt: number): void {
  const ball = match.ball;
  const a = attack(kid);
  const alone = match.kids.filter((o) => o.team === kid.team).length === 1;
  const kicking = kid.kickT > 0;
  sim.walkTo(p, ball.x - a * CHASE.behind, ball.y, dt, alone ? CHASE.alone : CHASE.paced);
  p.scene = { pose: kicking ? 'kick' : 'jog', mood: 'happy' };
  const near = hypot(ball.x - p.x, ball.y - p.y) <= CHASE.reach;
  if (near && ball.held === null && ball.z < CHASE.low && kid.cool <= 0) kickBall(sim, match, p, kid);
}

/** Kid k takes its place: a defender between the ball and its goal, or a forward ahead of the ball. */
function takePlace(sim: Sim, match: Football, p: Person, kid: FootballKid, k: number, dt: number): void {
  const ball = match.ball;
  const a = attack(kid);
  const order = k + (match.kids.length === 4 ? 1 : 0);
  const ownGoal = match.x0 - a * GOAL_LINE;
  const x = order % 2 === 0 ? ball.x + (ownGoal - ball.x) * PLACES.defendShare : ball.x + a * (k % 2 === 1 ? PLACES.aheadOdd : PLACES.ahead);
  const y = match.y0 + (k % 2 === 1 ? -PLACES.up : PLACES.down) + PLACES.follow * (ball.y - match.y0);
  const place = onPitch(sim, match, x, y);
  const there = sim.walkTo(p, place.x, place.y, dt, PLACES.pace);
  if (there) p.dir = ball.x >= p.x ? 1 : -1;
  p.scene = { pose: there ? 'stand' : 'jog', mood: 'happy' };
}

function hover(sim: Sim, match: Football, p: Person, kid: FootballKid, k: number, dt: number): void {
  const a = attack(kid);
  const x = match.x0 - a * HOVER.back + HOVER.swayX * Math.sin(0.8 * match.age + k);
  const y = match.y0 + HOVER.swayY * Math.sin(1.3 * match.age + k);
  sim.walkTo(p, x, y, dt, PLACES.pace);
  const scored = match.goalT > 0 && match.lastScorer !== null;
  const mood = !scored ? 'happy' : kid.team === match.lastScorer ? 'laugh' : 'sad';
  p.scene = { pose: scored && kid.team === match.lastScorer ? 'wave' : 'stand', mood };
}

function pickChaser(sim: Sim, match: Football): Person | undefined {
  const ball = match.ball;
  const nearest = nearestKid(sim, match);
  const current = sim.personLive(match.chaser);
  if (!nearest || !current || current.cast !== 'football') return nearest;
  const d = (p: Person) => hypot(p.x - ball.x, p.y - ball.y);
  return d(nearest) < d(current) - CHASE.switchBy ? nearest : current;
}

/** One step of the kids at play (also while a mother calls one of them in). */
export function play(sim: Sim, match: Football, dt: number): void {
  match.goalT = Math.max(0, match.goalT - dt);
  if (needsFetch(sim, match)) startFetch(sim, match);
  stepFetch(sim, match, dt);
  checkGoal(sim, match);
  const paused = match.fetch !== null || match.goalT > 0;
  const chaser = paused ? undefined : pickChaser(sim, match);
  match.chaser = chaser?.id ?? null;
  for (const { p, kid, k } of players(sim, match)) {
    kid.kickT = Math.max(0, kid.kickT - dt);
    kid.cool = Math.max(0, kid.cool - dt);
    if (p.id === match.fetch?.kid) continue;
    if (paused) hover(sim, match, p, kid, k, dt);
    else if (p === chaser) chase(sim, match, p, kid, dt);
    else takePlace(sim, match, p, kid, k, dt);
    if (!(p.sayTimer > 0) && sim.rand() < dt * CHATTER) sim.talk(p, 'ball.play');
  }
}
