// The fender-bender: two motorbikes in one lane bump in front of the player;
// the riders get off, argue and haggle, and either the one behind pays or a
// traffic officer walks over and settles it. Bystanders watch from the kerb.

import { trafficPoliceLook } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { Fender } from '../smallScenes';
import { silent } from '../../talk/speak';
import { cueAt, every, face } from '../react/cues';
import { beyondView, bystandersNear, claimFor, inBand, livePeople, nearerSide, nextTry, releaseAll, timerUp } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const FIRST_TRY = { base: 260, spread: 300 };
const SAME_LANE = 40;
const BEHIND = 260;
const GAP = 4;
const STAND_OFF = 46;
const STAND_SPEED = 0.9;
const LIMIT = 80;
const WATCH_FROM = 1.5;
const WATCH_RATE = 2;
const WATCH_REACH = 450;
const WATCH_MAX = 4;
const WATCH_GAP = 90;
const WATCH_ABOVE_KERB = 30;
const WATCH_EVERY = 3.2;
const SETTLE = 0.6;
const OFFICER_LOOK = { ...trafficPoliceLook, head: 'kepiCsgt', accent: 0xc8272d, top: 'csgt' };
const OFFICER_NAME = 'CSGT';
const OFFICER_UP = 40;
const OFFICER_SPEED = 1.5;
const ARRIVED = -1;
const TIMES = { hit: 2.2, argue: 6.6, settle: 6, stuck: 5.6, officer: 8.6, go: 0.8 };

function fit(sim: Sim, v: Vehicle): boolean {
  if (v.state !== 'moving' || v.scripted || v.crash || v.siren || v.yard || v.targetX !== null) return false;
  if (!inBand(sim, v.x) || v.pillion !== undefined && sim.personLive(v.pillion)) return false;
  const rider = sim.personLive(v.riderId);
  return Boolean(rider && rider.mounted && rider.vehicleId === v.id && !rider.cast);
}

/**
 * The road between a front vehicle's tail and the nose of one behind it.
 * Following traffic keeps its braking distance of this road (about 190 px
 * behind a motorbike at speed), so a rider close behind is measured by it,
 * not from centre to centre: two 200 px motorbikes are never nearer than
 * about 400 px centre to centre at speed.
 */
function roadBetween(front: Vehicle, rear: Vehicle): number {
  return (front.x - rear.x) * front.dir - (front.length + rear.length) / 2;
}

/** A front vehicle and the one less than 260 px behind it in its lane. */
function findPair(sim: Sim): [Vehicle, Vehicle] | null {
  const moving = sim.vehicles.filter((v) => fit(sim, v));
  for (const a of moving) {
    const b = moving.find((o) => o !== a && o.dir === a.dir && Math.abs(o.y - a.y) <= SAME_LANE && (a.x - o.x) * a.dir > 0 && roadBetween(a, o) < BEHIND);
    if (b) return [a, b];
  }
  return null;
}

/** Where the two touched: the front vehicle's rear. */
function impact(va: Vehicle): { x: number; y: number } {
  return { x: va.x - va.dir * (va.length / 2), y: va.y };
}

function start(sim: Sim): void {
  const pair = findPair(sim);
  if (!pair) return;
  const [va, vb] = pair;
  for (const v of pair) {
    v.speed = 0;
    v.scripted = true;
    v.fender = true;
  }
  vb.x = va.x - va.dir * ((va.length + vb.length) / 2 + GAP);
  vb.y = va.y;
  const a = sim.personLive(va.riderId) as Person;
  const b = sim.personLive(vb.riderId) as Person;
  for (const p of [a, b]) {
    claimFor(p);
    p.state = 'npc';
    p.mounted = false;
  }
  const at = impact(va);
  sim.emit('game', 'bonk', 0, { x: at.x, y: at.y });
  sim.fender = { phase: 'hit', t: 0, vA: va.id, a: a.id, vB: vb.id, b: b.id, watch: [], agree: sim.rand() < SETTLE, csgt: null, age: 0 };
}

function riders(sim: Sim, f: Fender, a: Person, b: Person, dt: number): void {
  const va = sim.vehicleById(f.vA) as Vehicle;
  const at = impact(va);
  const y = sim.config.parkY - 70;
  sim.walkTo(a, at.x + va.dir * STAND_OFF, y, dt, STAND_SPEED);
  sim.walkTo(b, at.x - va.dir * STAND_OFF, y, dt, STAND_SPEED);
  face(a, at.x);
  face(b, at.x);
}

function watchers(sim: Sim, f: Fender, dt: number): void {
  const va = sim.vehicleById(f.vA) as Vehicle;
  const x = impact(va).x;
  const kerb = sim.config.curbY - WATCH_ABOVE_KERB;
  const ids = f.watch.filter((id) => id !== ARRIVED);
  if (f.age >= WATCH_FROM && ids.length < WATCH_MAX && sim.rand() < dt * WATCH_RATE) {
    const [p] = bystandersNear(sim, x, sim.config.walkY, WATCH_REACH, Infinity);
    if (p) {
      claimFor(p);
      f.watch.push(p.id);
    }
  }
  livePeople(sim, ids).forEach((p, k) => {
    const there = sim.walkTo(p, x + (k - (WATCH_MAX - 1) / 2) * WATCH_GAP, kerb, dt);
    if (there) {
      face(p, x);
      p.scene = { pose: 'stand', mood: 'surprised' };
    }
  });
  if (every(f.age, dt, WATCH_EVERY, WATCH_EVERY)) {
    const quiet = livePeople(sim, ids).find((p) => silent(p));
    if (quiet) sim.talk(quiet, 'fender.watch', 1, 2.2);
  }
}

function officerIn(sim: Sim, f: Fender, x: number): void {
  const side = nearerSide(sim, x);
  const cop = sim.scenePerson(null, { ...OFFICER_LOOK }, beyondView(sim, side), sim.config.walkY, side < 0 ? 1 : -1);
  cop.name = OFFICER_NAME;
  claimFor(cop);
  f.csgt = cop.id;
}

function step(sim: Sim, f: Fender, a: Person, b: Person, dt: number): void {
  const at = cueAt(f.t, dt);
  const va = sim.vehicleById(f.vA) as Vehicle;
  const point = impact(va);
  riders(sim, f, a, b, dt);
  watchers(sim, f, dt);
  if (f.phase === 'hit') {
    a.scene = { pose: 'hurt', mood: 'hurt' };
    b.scene = { pose: 'stand', mood: 'surprised' };
    if (at(0.4)) sim.talk(a, 'fender.ouch', 1, 2.2);
    if (f.t >= TIMES.hit) nextPhase(f, 'argue');
  } else if (f.phase === 'argue') {
    a.scene = { pose: 'point', mood: 'angry' };
    b.scene = { pose: 'point', mood: 'angry' };
    if (at(0.3) || at(4.6)) sim.talk(a, 'fender.blame', 1, 2.2);
    if (at(2.4)) sim.talk(b, 'fender.deny', 1, 2.2);
    if (f.t >= TIMES.argue) nextPhase(f, 'deal');
  } else if (f.phase === 'deal') {
    a.scene = { pose: 'talk', mood: 'calm' };
    b.scene = { pose: 'talk', mood: 'calm', hold: f.agree && f.t >= 3 && f.t < 4.2 ? 'envelope' : undefined };
    if (at(0.3)) sim.talk(a, 'fender.haggle', 1, 2.2);
    if (f.agree) {
      if (at(2.2)) sim.talk(b, 'fender.pay', 1, 2.2);
      if (at(4.4)) sim.talk(a, 'fender.ok', 1, 2.2);
      if (f.t >= TIMES.settle) nextPhase(f, 'go');
    } else {
      if (at(2.2)) sim.talk(b, 'fender.haggle', 1, 2.2);
      if (at(4.4)) sim.talk(a, 'fender.stuck', 1, 2.2);
      if (f.t >= TIMES.stuck) {
        officerIn(sim, f, point.x);
        nextPhase(f, 'csgt');
      }
    }
  } else if (f.phase === 'csgt') {
    const cop = sim.personLive(f.csgt);
    if (!cop) {
      nextPhase(f, 'go');
      return;
    }
    if (!f.watch.includes(ARRIVED)) {
      const there = sim.walkTo(cop, point.x, point.y - OFFICER_UP - 70, dt, OFFICER_SPEED);
      cop.scene = { pose: there ? 'stand' : 'walk', mood: 'calm', hold: 'baton' };
      if (there) {
        f.watch.push(ARRIVED);
        f.t = 0;
      }
      return;
    }
    face(cop, a.x);
    cop.scene = { pose: 'talk', mood: 'calm', hold: 'baton' };
    a.scene = { pose: 'cower', mood: 'sad' };
    b.scene = { pose: 'cower', mood: 'sad' };
    if (at(0.3)) sim.talk(cop, 'fender.csgt', 1, 2.2);
    if (at(2.4)) sim.talk(a, 'fender.explain', 1, 2.2);
    if (at(4.2)) sim.talk(b, 'fender.explain', 1, 2.2);
    if (at(6.2)) sim.talk(cop, 'fender.fine', 1, 2.2);
    if (f.t >= TIMES.officer) nextPhase(f, 'go');
  } else if (f.t >= TIMES.go) endFender(sim, f);
}

/** The riders ride on, the watchers go their way and the officer walks off to the right. */
function endFender(sim: Sim, f: Fender): void {
  for (const [vid, rid] of [[f.vA, f.a], [f.vB, f.b]] as const) {
    const v = sim.vehicleById(vid);
    const p = sim.personLive(rid);
    if (v) {
      v.scripted = false;
      v.fender = false;
    }
    if (!p || p.cast !== 'event') continue;
    p.cast = undefined;
    p.scene = undefined;
    if (v && v.state !== 'gone' && p.vehicleId === v.id) sim.releaseVehicle(p);
    else sim.releaseCast(p);
  }
  releaseAll(sim, f.watch);
  const cop = sim.personLive(f.csgt);
  if (cop?.cast === 'event') {
    sim.releaseCast(cop);
    sim.leaveStreet(cop, 1);
  }
  sim.fender = null;
}

simMethods({
  updateFender(dt: number): void {
    const f = this.fender;
    if (!f) {
      this.fenderTimer -= dt;
      if (timerUp(this, this.fenderTimer)) {
        this.fenderTimer = nextTry(this, FIRST_TRY);
        start(this);
      }
      return;
    }
    f.t += dt;
    f.age += dt;
    const a = this.personLive(f.a);
    const b = this.personLive(f.b);
    const va = this.vehicleById(f.vA);
    const vb = this.vehicleById(f.vB);
    const lost = !a || !b || !va || !vb || va.state === 'gone' || vb.state === 'gone';
    if (lost || f.age > LIMIT) endFender(this, f);
    else step(this, f, a, b, dt);
  },
});
