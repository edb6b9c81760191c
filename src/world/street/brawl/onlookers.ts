// The ring around a brawl: onlookers recruited with their roles (one phones
// the police, one films, two try to part the fighters, two shout, the rest
// watch), each one's behaviour, and the passers-by shoved out of the way.

import { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Brawl } from '../scenes';
import { newReaction, type Reaction } from '../crowds';
import { registerReactions, type ReactStep } from '../react/reactStep';
import { cueAt, every, face } from '../react/cues';
import { hypot } from '../../../shared';

const MAX_WATCHERS = 11;
const RECRUIT_X = 700;
const RECRUIT_Y = 300;
const STANDING_REACH = 420;
const NEWCOMER_RATE = 0.55;
const WATCH_SECS = 90;
const RING_ANGLE = 0.6;
const RING_STEP = 2.39;
const RING_RADIUS = 125;
const RING_RADIUS_STEP = 38;
const OUTER_FROM = 8;
const OUTER_EXTRA = 40;
const RING_DY = 95;
const SHOVE_RADIUS = 175;
const SHOVE_FULL = 115;
const SHOVE_SPEED = 150;
const SHOVE_Y = 1.6;
const FOCUS_UP = 110;
const POLICE_RING_X = 2.1;
const POLICE_RING_Y = 1.4;
const FILM_RING = 190;
const FILM_RING_POLICE = 330;
const FILM_RING_Y = 95;
const FILM_PACE = 0.55;
const RING_PACE = 1.25;
const POLICE_PHASES: ReadonlySet<string> = new Set(['police', 'arrest', 'load', 'leave']);
const RING_PHASES: ReadonlySet<string> = new Set(['argue', 'fight']);
const SHOVE_PHASES: ReadonlySet<string> = new Set(['argue', 'fight', 'police', 'arrest']);
const RECRUIT_STATES: ReadonlySet<string> = new Set(['walking', 'leaving']);
const SHOVE_STATES: ReadonlySet<string> = new Set(['walking', 'leaving', 'toStall', 'following']);
export const WATCH_KINDS: ReadonlySet<string> = new Set(['call', 'live', 'stop', 'yell', 'watch']);

function roleFor(sim: Sim, b: Brawl, p: Person): Reaction['kind'] {
  const kinds = b.watchers.map((id) => sim.personById(id)?.react?.kind);
  const adult = p.body === 'adult';
  if (adult && b.caller === null) return 'call';
  if (adult && !kinds.includes('live')) return 'live';
  if (adult && b.phase !== 'meet' && kinds.filter((k) => k === 'stop').length < 2) return 'stop';
  if (adult && kinds.filter((k) => k === 'yell').length < 2) return 'yell';
  return 'watch';
}

function ringPlace(sim: Sim, b: Brawl, k: number): { x: number; y: number; ang: number } {
  const cfg = sim.config;
  const ang = RING_ANGLE + RING_STEP * k;
  const radius = RING_RADIUS + RING_RADIUS_STEP * (k % 3) + (k >= OUTER_FROM - 1 ? OUTER_EXTRA : 0);
  const y = Math.max(cfg.facadeY + 50, Math.min(cfg.curbY - 25, b.y + RING_DY * Math.sin(ang)));
  return { x: b.x + radius * Math.cos(ang), y, ang };
}

function recruit(sim: Sim, b: Brawl, p: Person): void {
  const k = b.watchers.length;
  const kind = roleFor(sim, b, p);
  const place = ringPlace(sim, b, k);
  const goes = RECRUIT_STATES.has(p.state);
  const r = newReaction(kind, WATCH_SECS, WATCH_SECS, { x: b.x, y: b.y, ang: place.ang, n: 0 });
  if (goes) {
    r.ax = place.x;
    r.ay = place.y;
  }
  if (kind === 'live' || kind === 'call' || (kind === 'watch' && k % 4 === 1)) r.stay = true;
  if (kind === 'yell') {
    const partner = b.watchers.map((id) => sim.personById(id)).find((o) => o?.react?.kind === 'yell' && o.react.foe === undefined);
    if (partner?.react) {
      partner.react.foe = p.id;
      r.foe = partner.id;
    }
  }
  p.react = r;
  b.watchers.push(p.id);
  if (kind === 'call') b.caller = p.id;
  sim.remember(p, kind === 'call' ? 'calledPolice' : 'sawFight');
}

/** Brings onlookers to the ring, and now and then a newcomer from a side. */
export function gatherRing(sim: Sim, b: Brawl, dt: number): void {
  if (!RING_PHASES.has(b.phase) || (b.phase === 'argue' && b.t < 2)) return;
  // By index: walked every step of a brawl, and a for-of loop makes an iterator while the code is cold.
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    if (b.watchers.length >= MAX_WATCHERS) return;
    if (!sim.bystander(p) || !Sim.CROWD_KINDS.has(p.kind) || p.id === b.a || p.id === b.b) continue;
    const dx = Math.abs(p.x - b.x);
    const walking = RECRUIT_STATES.has(p.state) && dx <= RECRUIT_X && Math.abs(p.y - b.y) <= RECRUIT_Y;
    if (walking || dx <= STANDING_REACH) recruit(sim, b, p);
  }
  if (b.phase === 'fight' && b.watchers.length < MAX_WATCHERS && sim.rand() < dt * NEWCOMER_RATE) {
    const side = sim.rand() < 0.5 ? -1 : 1;
    const def = sim.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
    const x = side < 0 ? sim.viewLeft - 80 : sim.viewRight + 80;
    const p = sim.newPerson('passer', def, sim.lookFor(def), x, sim.config.walkY, side < 0 ? 1 : -1);
    p.exitX = sim.offscreenX(side < 0 ? 1 : -1, x);
    sim.people.push(p);
    recruit(sim, b, p);
  }
}

/** Passers-by too close to the fight are pushed out of its circle. */
export function shoveAside(sim: Sim, b: Brawl, dt: number): void {
  if (!SHOVE_PHASES.has(b.phase)) return;
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    if (p.cast || p.react || !SHOVE_STATES.has(p.state) || p.id === b.a || p.id === b.b) continue;
    const dx = p.x - b.x;
    const dy = (p.y - b.y) * SHOVE_Y;
    const d = hypot(dx, dy);
    if (d >= SHOVE_RADIUS || d === 0) continue;
    const speed = SHOVE_SPEED * (d <= SHOVE_FULL ? 1 : (SHOVE_RADIUS - d) / (SHOVE_RADIUS - SHOVE_FULL));
    p.x += (dx / d) * speed * dt;
    p.y += (dy / d / SHOVE_Y) * speed * dt;
  }
}

/** The watchers disperse within `from`..`to` seconds, a line said by some. */
export function disperseRing(sim: Sim, b: Brawl, from: number, to: number, line?: { key: string; chance: number }): void {
  for (const id of b.watchers) {
    const r = sim.personLive(id)?.react;
    if (!r || !WATCH_KINDS.has(r.kind)) continue;
    r.t = Math.min(r.t, from + (to - from) * sim.rand());
    const p = sim.personLive(id);
    if (p && line) sim.talk(p, line.key, line.chance, 2);
  }
}

function walkToPlace(sim: Sim, p: Person, r: Reaction, dt: number, pace: number): boolean {
  if (r.ax === undefined || r.ay === undefined) return true;
  if (sim.walkTo(p, r.ax, r.ay, dt, pace)) return true;
  p.scene = { pose: 'walk', mood: 'surprised' };
  return false;
}

const crowdReact: ReactStep = (sim, p, r, e, dt) => {
  const b = sim.brawl;
  if (!b) {
    r.t = Math.min(r.t, 1);
    return;
  }
  const at = cueAt(e, dt);
  const look = { x: b.x, y: b.y - FOCUS_UP };
  const police = POLICE_PHASES.has(b.phase);
  if (police && !r.fled) {
    r.fled = true;
    if (r.stay) {
      if (r.kind === 'stop' || r.kind === 'yell') r.kind = 'watch';
      sim.talk(p, r.kind === 'live' ? 'brawl.live' : 'brawl.stay', 0.7, 2.2);
    } else {
      sim.talk(p, 'brawl.scatter', 0.8, 2);
      r.ax = p.x + (p.x >= b.x ? 30 : -30);
      r.ay = p.y;
      r.t = Math.min(r.t, 0.8 + 1.4 * sim.rand());
      return;
    }
  }
  // Once the police are there the ring's places move out, once (the angle is no longer needed then).
  if (police && r.ax !== undefined && r.ay !== undefined && r.kind !== 'live' && r.ang !== undefined) {
    r.ax = b.x + (r.ax - b.x) * POLICE_RING_X;
    r.ay = Math.max(sim.config.facadeY + 50, Math.min(sim.config.curbY - 25, b.y + (r.ay - b.y) * POLICE_RING_Y));
    r.ang = undefined;
  }
  if (r.kind === 'live') {
    const ang = (r.ang ?? 0) + 0.35 * dt;
    r.ang = ang;
    const rx = police ? FILM_RING_POLICE : FILM_RING;
    sim.walkTo(p, b.x + rx * Math.cos(ang), b.y + FILM_RING_Y * Math.sin(ang), dt, FILM_PACE);
    face(p, b.x);
    p.scene = { pose: 'walk', mood: 'surprised', hold: 'phone', look, reach: { x: p.x + p.dir * 30, y: p.y - 120 } };
    if (at(1) || every(e, dt, 2, 5.5)) sim.talk(p, 'brawl.live', 0.9, 2.4);
    return;
  }
  if (r.kind === 'stop') {
    const cycle = e % 3.4;
    const n = Math.floor(e / 3.4);
    if (n >= (p.id % 2 === 0 ? 2 : 3)) {
      sim.talk(p, 'brawl.stopFail', 1, 2.2);
      r.kind = 'yell';
      return;
    }
    const side = p.x >= b.x ? 1 : -1;
    if (cycle < 1.3) {
      if (sim.walkTo(p, b.x + side * 62, b.y, dt, 1.7)) {
        p.scene = { pose: 'talk', mood: 'angry', look, reach: { x: b.x, y: b.y - 100 } };
        if (r.n !== n + 1) {
          r.n = n + 1;
          sim.talk(p, 'brawl.stop', 1, 1.8);
        }
      }
    } else if (cycle < 1.9) {
      p.x += side * 190 * dt;
      p.scene = { pose: 'hurt', mood: 'angry' };
      if (at(n * 3.4 + 1.3 + dt)) sim.talk(p, 'brawl.pushed', 0.5, 1.6);
    }
    return;
  }
  if (!walkToPlace(sim, p, r, dt, RING_PACE)) return;
  face(p, b.x);
  if (r.kind === 'yell') {
    if (p.sayTimer <= 0 && every(e, dt, 0, 2.6 + 0.7 * (p.id % 3))) {
      const partner = typeof r.foe === 'number' ? sim.personLive(r.foe) : undefined;
      if (partner && sim.rand() < 0.6) sim.talk(p, 'brawl.side', 1, 2, partner);
      else sim.talk(p, 'brawl.yell', 1, 2);
    }
    p.scene = { pose: p.sayTimer > 0 ? 'point' : 'stand', mood: 'angry', look };
  } else if (r.kind === 'call') {
    if (at(0.4)) sim.talk(p, 'brawl.call', 1, 2.6);
    if (at(4)) sim.talk(p, 'brawl.call2', 1, 2.4);
    p.scene = { pose: 'phone', mood: 'surprised', look };
  } else {
    if (at(0.3 + 0.4 * (p.id % 5))) sim.talk(p, 'brawl.watch', 0.6, 2.4);
    p.scene = { pose: 'stand', mood: 'surprised', look };
  }
};

registerReactions({ call: crowdReact, live: crowdReact, stop: crowdReact, yell: crowdReact, watch: crowdReact });
