// The bag snatch: a thief on a motorbike grabs a walker's bag and speeds
// off; passers-by give chase on foot, and now and then the street sweeper's
// flying kick or a police officer stops him.

import { policeLook } from '../../../shared';
import type { Sim } from '../../Sim';
import type { Look, Person, PersonState, Vehicle } from '../../records';
import type { StreetEvent } from '../streetEvents';
import { silent } from '../../talk/speak';
import { cueAt, face } from '../react/cues';
import { outsideView } from '../../core/view';
import { beyondView, bystandersNear, claimFor, inBand, livePeople, nearerSide } from '../sceneKit';
import { addTemp } from './eventKit';
import { nextPhase } from '../../core/nextPhase';

const ABOVE_WALK = 30;
const THIEF_LOOK: Look = { shirt: 0x2e2a28, pants: 0x2f3b4c, head: 'helmet', accent: 0x3c3a38, top: 'hoodie', acc: 'mask' };
const BIKE = { model: 'exciter', color: 0x2e2a28, speed: 380, top: 620, gain: 300 };
const ROAD_BELOW_KERB = 40;
const GRAB_WITHIN = 30;
const STROLL = 0.6;
const FALLS = 0.4;
const CATCH = { window: 0.5, rate: 1.6, sweeperReach: 900, sweeper: 0.8, ahead: [250, 1500] as const };
const CHASE = { from: 0.4, rate: 3, max: 2, reach: 400, speed: 320, until: 4.5, giveUp: 4.6 };
const FLEE_LIMIT = 12;
const COMFORT_REACH = 300;
const AFTER_FOR = 7;
const BLOCK = { sweeperFor: 1.3, brake: 260, jump: 220, behind: 40, officerSpeed: 1.6, slow: [80, 560] as const, near: 150, limit: 6 };
const THIEF_AHEAD = 50;
const THIEF_DOWN = 60;
const CAUGHT = { lie: 2, over: 40, beside: 70, happy: 6, cheerReach: 600, cheers: 2, handOver: 10.5 };
const HOLD = { beside: 60, from: 1, to: 30, handoff: 2.6, limit: 40 };
const ESCORT = { speed: 0.8, behind: 45, limit: 25 };
const FLASH = { snatch: 22, caught: 18 };
/** Past the view's edge by this much, one is out of sight. */
const OUT_OF_SIGHT = 150;

type Snatch = StreetEvent & { victim: number; actor: number; veh: number };

export function startSnatch(sim: Sim): boolean {
  const walkY = sim.config.walkY;
  const victim = sim.people.find(
    (p) => p.body === 'adult' && p.state === 'walking' && sim.bystander(p) && p.followId === null && inBand(sim, p.x) && p.y > walkY - ABOVE_WALK,
  );
  if (!victim) return false;
  claimFor(victim);
  victim.holding = 'bag';
  const dir = victim.dir;
  const y = sim.config.parkY;
  const thief = sim.scenePerson(null, { ...THIEF_LOOK }, beyondView(sim, dir === 1 ? -1 : 1), y, dir);
  thief.state = 'scene';
  thief.mounted = true;
  thief.mountT = 1;
  const bike = sim.newVehicle({
    defId: 'xemay', x: thief.x, y, dir, riderId: thief.id, exitX: sim.offscreenX(dir, thief.x), targetX: null,
    speed: BIKE.speed, length: sim.vehicleLength('xemay'), blink: false, model: BIKE.model, color: BIKE.color,
  });
  bike.scripted = true;
  thief.vehicleId = bike.id;
  sim.vehicles.push(bike);
  sim.ev = { type: 'snatch', phase: 'approach', t: 0, x: victim.x, cast: [victim.id, thief.id], temp: [thief.id], helpers: [], victim: victim.id, actor: thief.id, veh: bike.id, fell: false, thanked: false };
  return true;
}

function ride(thief: Person, bike: Vehicle): void {
  thief.x = bike.x;
  thief.y = bike.y;
  thief.dir = bike.dir;
}

function approach(sim: Sim, ev: Snatch, victim: Person, thief: Person, bike: Vehicle, dt: number): void {
  sim.walkTo(victim, victim.x + victim.dir * 40, victim.y, dt, STROLL);
  victim.scene = { pose: 'walk', mood: 'calm' };
  bike.x += bike.dir * BIKE.speed * dt;
  const road = sim.config.curbY + ROAD_BELOW_KERB;
  bike.y += (road - bike.y) * Math.min(1, 2 * dt);
  ride(thief, bike);
  if (Math.abs(bike.x - victim.x) > GRAB_WITHIN) return;
  victim.holding = null;
  thief.holding = 'bag';
  ev.fell = sim.rand() < FALLS;
  sim.talk(victim, 'snatch.scream', 1, 2.4);
  sim.flash(victim.x, victim.y, 'danger', 'snatch', 1, FLASH.snatch);
  nextPhase(ev, 'flee');
}

function sweeperFor(sim: Sim, bike: Vehicle): Person | undefined {
  return sim.people.find(
    (p) => p.kind === 'sweeper' && p.state === 'sweeping' && !p.kf && !p.cast && Math.abs(p.x - bike.x) <= CATCH.sweeperReach && inBand(sim, p.x, 0),
  );
}

function officerAhead(sim: Sim, bike: Vehicle): Person | undefined {
  let best: Person | undefined;
  for (const p of sim.people) {
    const officer = p.kind === 'police' || p.uniform !== undefined;
    if (!officer || p.mounted || p.cast || p.state === 'gone') continue;
    const ahead = (p.x - bike.x) * bike.dir;
    if (ahead < CATCH.ahead[0] || ahead > CATCH.ahead[1]) continue;
    if (!best || ahead < (best.x - bike.x) * bike.dir) best = p;
  }
  return best;
}

/** One try at a catcher: the sweeper in four of five tries when she is near, else an officer ahead. */
function tryCatch(sim: Sim, ev: Snatch, bike: Vehicle): void {
  ev.tried = true;
  const sweeper = sweeperFor(sim, bike);
  const catcher = sweeper && sim.rand() < CATCH.sweeper ? sweeper : officerAhead(sim, bike);
  if (!catcher) return;
  if (catcher.kind !== 'sweeper') ev.officerPrev = sim.enlistOfficer(catcher, 'event');
  else ev.officerPrev = catcher.state;
  claimFor(catcher);
  ev.officer = catcher.id;
  ev.cast.push(catcher.id);
  sim.talk(catcher, catcher.kind === 'sweeper' ? 'sweeper.stop' : 'snatch.copStop', 1, 2.2);
  nextPhase(ev, 'block');
}

function flee(sim: Sim, ev: Snatch, victim: Person, thief: Person, bike: Vehicle, dt: number): void {
  const at = cueAt(ev.t, dt);
  if (!ev.tried && ev.t <= CATCH.window && sim.rand() < dt * CATCH.rate) {
    tryCatch(sim, ev, bike);
    if (ev.phase === 'block') return;
  }
  bike.x += bike.dir * Math.min(BIKE.top, BIKE.speed + BIKE.gain * ev.t) * dt;
  ride(thief, bike);
  face(victim, bike.x);
  victim.scene = ev.fell && ev.t < 2.5 ? { pose: 'groundSit', mood: 'hurt' } : { pose: 'point', mood: 'angry' };
  if (at(2.7)) sim.talk(victim, 'snatch.cry', 1, 2.4);
  if (ev.t >= CHASE.from && ev.helpers.length < CHASE.max && sim.rand() < dt * CHASE.rate) {
    const [p] = bystandersNear(sim, victim.x, victim.y, CHASE.reach, Infinity);
    if (p) {
      claimFor(p);
      ev.helpers.push(p.id);
      ev.cast.push(p.id);
      sim.talk(p, 'snatch.chase', 1, 2.2);
    }
  }
  for (const p of livePeople(sim, ev.helpers)) {
    if (ev.t < CHASE.until) {
      p.x += Math.sign(bike.x - p.x) * CHASE.speed * dt;
      p.dir = bike.x >= p.x ? 1 : -1;
      p.scene = { pose: 'jog', mood: 'angry' };
    } else p.scene = { pose: 'point', mood: 'angry' };
    if (at(CHASE.giveUp)) sim.talk(p, 'snatch.giveup', 1, 2.2);
  }
  if (outsideView(sim, bike.x, OUT_OF_SIGHT) || ev.t >= FLEE_LIMIT) {
    thief.state = 'gone';
    bike.state = 'gone';
    nextPhase(ev, 'after');
  }
}

function after(sim: Sim, ev: Snatch, victim: Person, dt: number): void {
  victim.scene = { pose: 'stand', mood: 'sad' };
  if (cueAt(ev.t, dt)(0.6)) {
    const [p] = bystandersNear(sim, victim.x, victim.y, COMFORT_REACH, Infinity);
    if (p) sim.talk(p, 'snatch.comfort', 1, 2.4);
  }
  if (ev.t >= AFTER_FOR) sim.endEvent();
}

/** The thief falls off the stopped motorbike without the bag. */
function caught(sim: Sim, ev: Snatch, thief: Person, bike: Vehicle, line: string): void {
  bike.state = 'parked';
  bike.speed = 0;
  thief.mounted = false;
  thief.vehicleId = null;
  thief.x = bike.x + bike.dir * THIEF_AHEAD;
  thief.y = sim.config.curbY + THIEF_DOWN;
  sim.talk(thief, line, 1, 2.4);
  sim.flashes = sim.flashes.filter((f) => f.topic !== 'snatch');
  sim.flash(thief.x, thief.y, 'danger', 'snatchCaught', 1, FLASH.caught);
  nextPhase(ev, 'caught');
}

function block(sim: Sim, ev: Snatch, thief: Person, bike: Vehicle, catcher: Person, dt: number): void {
  const road = sim.config.curbY + ROAD_BELOW_KERB;
  if (catcher.kind === 'sweeper') {
    const k = Math.min(1, ev.t / BLOCK.sweeperFor);
    bike.x += bike.dir * (1 - k) * BLOCK.brake * dt;
    ride(thief, bike);
    const tx = bike.x - bike.dir * BLOCK.behind;
    catcher.x += (tx - catcher.x) * Math.min(1, k + dt * 4);
    catcher.y += (road - catcher.y) * Math.min(1, 3 * dt);
    catcher.scene = { pose: k < 0.6 ? 'jog' : 'kick', mood: 'angry', hold: 'broom', dy: -BLOCK.jump * Math.sin(Math.PI * k) };
    if (k >= 1) caught(sim, ev, thief, bike, 'snatch.thiefSweeper');
    return;
  }
  sim.walkTo(catcher, catcher.x, road, dt, BLOCK.officerSpeed);
  catcher.scene = { pose: 'point', mood: 'angry', hold: 'baton' };
  const gap = (catcher.x - bike.x) * bike.dir;
  bike.x += bike.dir * Math.max(BLOCK.slow[0], Math.min(BLOCK.slow[1], 2 * gap)) * dt;
  ride(thief, bike);
  if (Math.abs(gap) < BLOCK.near || ev.t >= BLOCK.limit) caught(sim, ev, thief, bike, 'snatch.thiefFall');
}

function standOver(sim: Sim, thief: Person, catcher: Person, dt: number): void {
  sim.walkTo(catcher, thief.x - CAUGHT.over, thief.y, dt);
  face(catcher, thief.x);
  catcher.scene = catcher.kind === 'sweeper'
    ? { pose: 'point', mood: 'angry', hold: 'broom', reach: { x: thief.x, y: thief.y - 120 } }
    : { pose: 'point', mood: 'angry', hold: 'baton' };
}

function caughtStep(sim: Sim, ev: Snatch, victim: Person, thief: Person, catcher: Person, dt: number): void {
  const at = cueAt(ev.t, dt);
  thief.scene = { pose: ev.t < CAUGHT.lie ? 'lie' : 'kneel', mood: 'sad' };
  standOver(sim, thief, catcher, dt);
  sim.walkTo(victim, catcher.x - CAUGHT.beside, catcher.y, dt);
  face(victim, thief.x);
  victim.scene = { pose: 'stand', mood: ev.t < CAUGHT.happy ? 'angry' : 'happy' };
  const sweeper = catcher.kind === 'sweeper';
  if (at(1.6)) sim.talk(catcher, sweeper ? 'sweeper.hold' : 'snatch.copGrab', 1, 2.2);
  if (at(3.2)) sim.talk(thief, 'snatch.thiefBeg', 1, 2.2);
  if (at(4.6)) {
    const cheering = bystandersNear(sim, thief.x, thief.y, CAUGHT.cheerReach, Infinity, (p) => silent(p)).slice(0, CAUGHT.cheers);
    for (const p of cheering) sim.talk(p, 'snatch.cheer', 1, 2.2);
  }
  if (at(6.4)) {
    thief.holding = null;
    victim.holding = 'bag';
    sim.talk(catcher, 'snatch.copBack', 1, 2.2);
  }
  if (at(8.4)) {
    sim.talk(victim, 'snatch.thanks', 1, 2.4);
    ev.thanked = true;
  }
  if (ev.t < CAUGHT.handOver) return;
  if (!sweeper) {
    sim.talk(catcher, 'snatch.escort', 1, 2.2);
    nextPhase(ev, 'escort');
    return;
  }
  const side = nearerSide(sim, thief.x);
  const cop = sim.scenePerson(null, { ...policeLook }, beyondView(sim, side), sim.config.walkY, side < 0 ? 1 : -1);
  claimFor(cop);
  addTemp(ev, cop);
  ev.cop = cop.id;
  ev.helpers.push(cop.id);
  nextPhase(ev, 'hold');
}

/** The sweeper goes back to her round. */
function backToSweeping(sim: Sim, ev: Snatch, sweeper: Person): void {
  sweeper.cast = undefined;
  sweeper.scene = undefined;
  sweeper.state = (ev.officerPrev as PersonState | undefined) ?? 'sweeping';
  ev.cast = ev.cast.filter((id) => id !== sweeper.id);
}

function hold(sim: Sim, ev: Snatch, thief: Person, sweeper: Person, dt: number): void {
  thief.scene = { pose: 'kneel', mood: 'sad' };
  standOver(sim, thief, sweeper, dt);
  const cop = sim.personLive(ev.cop);
  if (!cop || ev.t >= HOLD.limit) {
    sim.endEvent();
    return;
  }
  const there = sim.walkTo(cop, thief.x + HOLD.beside, thief.y, dt);
  cop.scene = { pose: there ? 'stand' : 'walk', mood: 'calm', hold: 'baton' };
  if (!there) return;
  face(cop, sweeper.x);
  if (!ev.thanked && silent(cop) && ev.t >= HOLD.from && ev.t <= HOLD.to) {
    sim.talk(cop, 'snatch.copThanks', 1, 2.4);
    ev.thanked = true;
    ev.handT = ev.t;
  }
  if (ev.handT !== undefined && ev.t >= ev.handT + HOLD.handoff) {
    sim.talk(sweeper, 'sweeper.handoff', 1, 2.2);
    backToSweeping(sim, ev, sweeper);
    ev.officer = cop.id;
    ev.officerPrev = undefined;
    nextPhase(ev, 'escort');
  }
}

function escort(sim: Sim, ev: Snatch, thief: Person, officer: Person, bike: Vehicle | undefined, dt: number): void {
  const away: -1 | 1 = sim.hero.x > thief.x ? -1 : 1;
  const out = sim.offscreenX(away, thief.x);
  sim.walkTo(thief, out, sim.config.walkY, dt, ESCORT.speed);
  thief.scene = { pose: 'walk', mood: 'sad' };
  officer.x = thief.x - away * ESCORT.behind;
  officer.y = thief.y;
  officer.dir = away;
  officer.scene = { pose: 'walk', mood: 'calm', hold: 'baton', reach: { x: thief.x, y: thief.y - 80 } };
  if (!outsideView(sim, thief.x, OUT_OF_SIGHT) && ev.t < ESCORT.limit) return;
  thief.state = 'gone';
  if (bike) bike.state = 'gone';
  if (officer.kind === 'npc') officer.state = 'gone';
  else if (ev.officerPrev) {
    ev.cast = ev.cast.filter((id) => id !== officer.id);
    sim.releaseOfficer(officer, ev.officerPrev as PersonState);
  }
  sim.endEvent();
}

export function updateSnatch(sim: Sim, ev: StreetEvent, dt: number): void {
  const s = ev as Snatch;
  const victim = sim.personLive(s.victim);
  const thief = sim.personLive(s.actor);
  const bike = sim.vehicleById(s.veh);
  if (victim && s.phase === 'after') {
    after(sim, s, victim, dt);
    return;
  }
  if (!victim || !thief || !bike || bike.state === 'gone') {
    sim.endEvent();
    return;
  }
  if (s.phase === 'approach') approach(sim, s, victim, thief, bike, dt);
  else if (s.phase === 'flee') flee(sim, s, victim, thief, bike, dt);
  else updateSnatchCatch(sim, s, dt);
}

export function updateSnatchCatch(sim: Sim, ev: StreetEvent, dt: number): void {
  const s = ev as Snatch;
  const victim = sim.personLive(s.victim);
  const thief = sim.personLive(s.actor);
  const catcher = sim.personLive(s.officer);
  const bike = sim.vehicleById(s.veh);
  if (!victim || !thief || !catcher) {
    sim.endEvent();
    return;
  }
  if (s.phase === 'block' && bike) block(sim, s, thief, bike, catcher, dt);
  else if (s.phase === 'caught') caughtStep(sim, s, victim, thief, catcher, dt);
  else if (s.phase === 'hold') hold(sim, s, thief, catcher, dt);
  else if (s.phase === 'escort') escort(sim, s, thief, catcher, bike, dt);
  else sim.endEvent();
}
