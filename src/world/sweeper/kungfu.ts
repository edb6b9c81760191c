// The sweeper's kung fu: a flying leap at litter, swept on landing, and once
// a visit, when kids gather round, a short class with her broom.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { inView } from '../core/view';
import { registerEventCastHolder } from '../street/plan/cast';
import type { Kungfu } from './sweeperRound';

declare module '../Sim' {
  interface Sim {
    /** Plays her kung fu; true when it takes her step. */
    sweeperKungfu(sweeper: Person, dt: number): boolean;
  }
}

const SEEKING = 0;
const JUMP = { flight: 1.1, over: 1.7, height: 240, behind: 36, reach: 130, perPiece: 0.04, trashBack: 200 };
const CLASS = { near: 520, minKids: 2, maxKids: 4, chance: 0.55, above: 20, first: 90, gap: 62, oddLower: 18, talk: 2.4 };
const MOVES = ['brawl', 'kick', 'point', 'wave', 'kick', 'brawl'] as const;
const MOVES_PER_SECOND = 1.1;
const CLASS_OVER = 15;
const KID_WALK = 1.3;
const KID_HOP = 12;

function smoothstep(k: number): number {
  return k * k * (3 - 2 * k);
}

function classKids(sim: Sim, p: Person): Person[] {
  return sim.people.filter(
    (k) =>
      k.body === 'kid' &&
      k.kind !== 'animal' &&
      k.state !== 'gone' &&
      !k.cast &&
      !k.mounted &&
      k.followId === null &&
      Math.abs(k.x - p.x) <= CLASS.near &&
      inView(sim, k.x),
  );
}

function startClass(sim: Sim, p: Person, kids: Person[]): void {
  const cfg = sim.config;
  const pupils = kids.slice(0, CLASS.maxKids);
  p.y = Math.max(p.y, cfg.walkY - CLASS.above);
  p.dir = 1;
  for (const kid of pupils) {
    kid.cast = 'event';
    kid.react = undefined;
    kid.scene = { pose: 'stand', mood: 'happy' };
  }
  p.kf = { mode: 'class', t: 0, x0: p.x, y0: p.y, x1: p.x, y1: p.y, kids: pupils.map((k) => k.id) };
  sim.talk(p, 'sweeper.class', 1, 2.6);
}

function endClass(sim: Sim, p: Person, kf: Kungfu): void {
  sim.talk(p, 'sweeper.classEnd');
  for (const id of kf.kids) {
    const kid = sim.personLive(id);
    if (kid?.cast !== 'event') continue;
    kid.cast = undefined;
    kid.scene = undefined;
  }
  p.kf = undefined;
  p.scene = undefined;
}

function stepClass(sim: Sim, p: Person, kf: Kungfu, dt: number): boolean {
  if (kf.t >= CLASS_OVER) {
    endClass(sim, p, kf);
    return false;
  }
  const moving = kf.t >= CLASS.talk;
  const move = moving ? Math.floor((kf.t - CLASS.talk) * MOVES_PER_SECOND) : -1;
  const before = kf.t - dt >= CLASS.talk ? Math.floor((kf.t - dt - CLASS.talk) * MOVES_PER_SECOND) : -1;
  const pose = moving ? MOVES[move % MOVES.length] : 'talk';
  const pupils = kf.kids.map((id) => sim.personLive(id)).filter((k): k is Person => k !== undefined);
  if (move !== before && move >= 0) {
    if (move % 3 === 2) sim.talk(p, 'sweeper.count', 1, 1.4);
    if (move % 2 === 1 && pupils.length > 0) sim.talk(pupils[move % pupils.length], 'sweeper.kidShout', 1, 1.2);
  }
  p.scene = { pose, mood: 'happy', hold: 'broom' };
  pupils.forEach((kid, k) => {
    const x = kf.x0 + CLASS.first + CLASS.gap * k;
    const y = kf.y0 + (k % 2 === 1 ? CLASS.oddLower : 0);
    const there = sim.walkTo(kid, x, y, dt, KID_WALK);
    if (!there) {
      kid.scene = { pose: 'jog', mood: 'happy' };
      return;
    }
    kid.dir = -1;
    const hop = pose === 'kick' ? -KID_HOP * Math.abs(Math.sin(Math.PI * (kf.t - CLASS.talk) * MOVES_PER_SECOND)) : 0;
    kid.scene = { pose: moving ? pose : 'stand', mood: 'laugh', dy: hop };
  });
  return true;
}

function land(sim: Sim, p: Person): void {
  const before = sim.litter.length;
  sim.sweepLitter(p.x - p.dir * JUMP.behind, p.y, JUMP.reach);
  const pieces = before - sim.litter.length;
  const bin = sim.nearestBin(p.x);
  if (bin) sim.fillBin(bin, JUMP.perPiece * Math.max(1, pieces));
  const bx = bin ? bin.x : p.x - p.dir * JUMP.trashBack;
  const by = bin ? bin.y : p.y;
  sim.emit('game', 'kungfuTrash', p.id, { x: p.x, y: p.y, bx, by });
  sim.talk(p, 'sweeper.land');
}

function stepJump(sim: Sim, p: Person, kf: Kungfu, dt: number): boolean {
  if (kf.t >= JUMP.over) {
    p.kf = undefined;
    p.scene = undefined;
    return false;
  }
  const k = Math.min(1, kf.t / JUMP.flight);
  const s = smoothstep(k);
  p.x = kf.x0 + (kf.x1 - kf.x0) * s;
  p.y = kf.y0 + (kf.y1 - kf.y0) * s;
  if (Math.abs(kf.x1 - kf.x0) > 1) p.dir = kf.x1 > kf.x0 ? 1 : -1;
  const flying = k < 1;
  p.scene = { pose: flying ? (k < 0.5 ? 'jog' : 'kick') : 'brawl', mood: 'happy', hold: 'broom', dy: -JUMP.height * Math.sin(Math.PI * k) };
  if (kf.t - dt < JUMP.flight && JUMP.flight <= kf.t) land(sim, p);
  return true;
}

registerEventCastHolder((sim) => sim.people.flatMap((p) => (p.kf?.mode === 'class' ? p.kf.kids : [])));

simMethods({
  sweeperKungfu(p: Person, dt: number): boolean {
    const kf = p.kf;
    if (kf) {
      kf.t += dt;
      return kf.mode === 'jump' ? stepJump(this, p, kf, dt) : stepClass(this, p, kf, dt);
    }
    if (p.kfTaught || p.qty !== SEEKING) return false;
    const kids = classKids(this, p);
    if (kids.length < CLASS.minKids) return false;
    p.kfTaught = true;
    if (this.rand() >= CLASS.chance) return false;
    startClass(this, p, kids);
    return true;
  },
});
