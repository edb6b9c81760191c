// The street brawl: two adults bump into each other, argue and come to
// blows; an officer nearby steps in, or the truck comes with an officer and
// a militiaman, who arrest both and take them, their companions and their
// motorbikes away.

import { policeLook, policeYard } from '../../../shared';
import { simMethods, simStatics } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Brawl } from '../scenes';
import { claimFor, livePeople } from '../sceneKit';
import { cueAt } from '../react/cues';
import { militiaLook, officerOut, parked, truckAway, truckOf } from '../policeKit/truck';
import { kidKey } from '../policeKit/companions';
import { disperseRing, gatherRing, shoveAside } from './onlookers';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  namespace Sim {
    /** Riders on one truck bed before a second officer walks the extra relatives to the station. */
    let BED_SEATS: number;
  }
  interface Sim {
    endBrawl(): void;
  }
}

simStatics({ BED_SEATS: 6 });

const VIEW_MARGIN = 150;
const PARTNER_REACH = 320;
const MEET_BESIDE = 58;
const MEET_LIMIT = 20;
const ARGUE_FOR = 6.2;
const PANIC_REACH = 650;
const PANIC_CHANCE = 0.3;
const PANIC_STATES: ReadonlySet<string> = new Set(['walking', 'queue', 'waiting', 'toStall', 'ordered', 'dining', 'following']);
const CLOSE_IN = 70;
const KNOCK_BACK = 9;
const CALL_AT = 1.5;
const NO_TRUCK_FOR = 75;
const OFFICER_SIDE = 60;
const DUTY_EVERY = 0.5;
const COP_BESIDE = 30;
const POLICE_LIMIT = 12;
const ARREST_FOR = 3.2;
const ENLISTED_LIMIT = 45;
const LOAD_LIMIT = 40;
const KIN_REACH = 600;
const LEAVE_LIMIT = 120;
const WALK_GAP = 50;
const WALK_STEP = 42;

/** A fighter is the brawl's, and drops what he carries. */
function claim(p: Person): void {
  claimFor(p, 'brawl');
  p.holding = null;
}

function candidates(sim: Sim): Person[] {
  return sim.people.filter(
    (p) =>
      sim.bystander(p) && p.body === 'adult' && (p.state === 'walking' || p.state === 'leaving') &&
      p.x >= sim.viewLeft + VIEW_MARGIN && p.x <= sim.viewRight - VIEW_MARGIN,
  );
}

function kinOf(b: Brawl, lead: number): number[] {
  return b.kin.filter((k) => k.of === lead).map((k) => k.id);
}

function officers(sim: Sim, b: Brawl): Person[] {
  return livePeople(sim, b.cops);
}

function enlist(sim: Sim, b: Brawl): boolean {
  const officer = sim.officerNear(b.x, b.y);
  if (!officer) return false;
  const directing = officer.state === 'directing';
  const own = sim.vehicleById(officer.vehicleId);
  const prev = sim.enlistOfficer(officer, 'brawl');
  b.duty = { id: officer.id, prev, ride: !directing && !(own && own.state !== 'gone'), kin: sim.officerKin(officer, 'brawl') };
  b.cops = [officer.id];
  if (b.truck === null) sim.callPolice(b);
  sim.talk(officer, 'duty.whistle', 1, 2.2);
  sim.remember(officer, 'sawFight');
  nextPhase(b, 'police');
  return true;
}

/** The lead's companions stand beside it, on the side away from the other fighter. */
function standBy(sim: Sim, b: Brawl, lead: number, other: number, dt: number, mood: string): void {
  const p = sim.personLive(lead);
  if (!p) return;
  const o = sim.personLive(other);
  const side = o && o.x > p.x ? -1 : 1;
  let k = 0;
  // By index: every step of the brawl, and a for-of loop makes an iterator while the code is cold.
  for (let i = 0; i < b.kin.length; i++) {
    const { id, of } = b.kin[i];
    if (of !== lead) continue;
    const kin = sim.personLive(id);
    if (kin && !b.boarded.includes(id)) sim.kinNear(kin, p, side, k, dt, mood);
    k += 1;
  }
}

function kinStand(sim: Sim, b: Brawl, dt: number, mood: string): void {
  standBy(sim, b, b.a, b.b, dt, mood);
  standBy(sim, b, b.b, b.a, dt, mood);
  const officer = sim.personLive(b.duty?.id);
  if (officer && b.phase !== 'load' && b.phase !== 'leave') {
    for (const id of b.duty?.kin ?? []) {
      const kin = sim.personLive(id);
      if (kin) sim.kinWait(kin, officer);
    }
  }
}

function kinLine(sim: Sim, b: Brawl, kid: boolean, key: string, chance = 1): void {
  for (const { id, of } of b.kin) {
    const p = sim.personLive(id);
    if (!p || (p.body === 'kid') !== kid) continue;
    sim.talk(p, kid ? kidKey(sim, key, sim.personLive(of)) : key, chance, 2.2);
    return;
  }
}

function meet(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const aThere = sim.walkTo(a, b.x, b.y, dt, 1);
  const bThere = sim.walkTo(f, b.x + MEET_BESIDE, b.y, dt, 1.1);
  a.scene = { pose: aThere ? 'stand' : 'walk', mood: 'calm' };
  f.scene = { pose: bThere ? 'stand' : 'walk', mood: 'calm' };
  if (!bThere && b.t < MEET_LIMIT) return;
  a.dir = f.x >= a.x ? 1 : -1;
  f.dir = a.x >= f.x ? 1 : -1;
  sim.talk(a, 'brawl.bump', 1, 2.2);
  nextPhase(b, 'argue');
}

function argue(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const at = cueAt(b.t, dt);
  if (at(1.8) || at(4.8)) sim.talk(f, 'brawl.argue', 1, 2.2);
  if (at(3.4)) sim.talk(a, 'brawl.argue', 1, 2.2);
  if (at(2.6)) kinLine(sim, b, false, 'arrest.palFight');
  const pose = Math.sin(4 * b.t) > 0 ? 'point' : 'talk';
  a.scene = { pose, mood: 'angry' };
  f.scene = { pose: pose === 'point' ? 'talk' : 'point', mood: 'angry' };
  if (b.t < ARGUE_FOR) return;
  sim.talk(sim.hero, 'brawl.hero', 0.8, 2.2);
  let panicked = 0;
  for (const p of sim.people) {
    if (p.cast || p.react || p.uniform || p.kind === 'police' || !PANIC_STATES.has(p.state) || p.mounted) continue;
    if (Math.abs(p.x - b.x) > PANIC_REACH || !(sim.rand() < PANIC_CHANCE)) continue;
    sim.leaveStreet(p, p.x >= b.x ? 1 : -1);
    p.gait = 'jog';
    if (panicked++ < 2) sim.talk(p, 'brawl.panic', 0.5, 1.8);
  }
  b.nextHit = 0.55 + 0.5 * sim.rand();
  nextPhase(b, 'fight');
}

function fight(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const at = cueAt(b.t, dt);
  if (b.t >= b.nextHit) {
    const attacker = b.turn % 2 === 0 ? a : f;
    const hit = attacker === a ? f : a;
    if (sim.rand() < 0.5) sim.talk(hit, 'brawl.ouch', 1, 1);
    else sim.talk(attacker, 'brawl.punch', 1, 1);
    hit.x += (hit.x >= attacker.x ? 1 : -1) * KNOCK_BACK;
    b.turn += 1;
    b.nextHit = b.t + 0.55 + 0.5 * sim.rand();
  }
  if (Math.abs(a.x - f.x) > CLOSE_IN) {
    sim.walkTo(a, (a.x + f.x) / 2 - CLOSE_IN / 2, b.y, dt);
    sim.walkTo(f, (a.x + f.x) / 2 + CLOSE_IN / 2, b.y, dt);
  }
  const landing = b.t >= b.nextHit - 0.25;
  const attacker = b.turn % 2 === 0 ? a : f;
  for (const p of [a, f]) p.scene = { pose: p === attacker && landing ? 'punch' : 'brawl', mood: 'angry' };
  if (at(1)) kinLine(sim, b, true, 'arrest.kidFight');
  if (at(4.5)) kinLine(sim, b, false, 'arrest.palFight', 0.8);
  if (at(CALL_AT) && b.truck === null) sim.callPolice(b);
  const truck = truckOf(sim, b.truck);
  if (parked(truck)) {
    const cop = officerOut(sim, truck, -OFFICER_SIDE, 'brawl', 'Công an', policeLook);
    const militia = officerOut(sim, truck, OFFICER_SIDE, 'brawl', 'Dân phòng', militiaLook);
    b.cops = [cop.id, militia.id];
    nextPhase(b, 'police');
  } else if (b.t > NO_TRUCK_FOR && !truck) {
    sim.talk(a, 'brawl.argue', 0.6, 2);
    disperseRing(sim, b, 0, 1.5);
    letGo(sim, b);
    sim.endBrawl();
  }
}

function police(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const at = cueAt(b.t, dt);
  const cops = officers(sim, b);
  let arrived = 0;
  cops.forEach((c, k) => {
    const suspect = k === 0 ? a : f;
    c.scene = { pose: 'jog', mood: 'calm' };
    if (sim.walkTo(c, suspect.x + (k === 0 ? -COP_BESIDE : COP_BESIDE), suspect.y, dt, 1.9)) arrived++;
  });
  if (at(0.6) && cops[0]) sim.talk(cops[0], 'cop.stop', 1, 2);
  for (const p of [a, f]) p.scene = { pose: b.t < 1.2 ? 'brawl' : 'cower', mood: b.t < 1.2 ? 'angry' : 'sad' };
  const enlisted = sim.personLive(b.duty?.id);
  if (at(2.2) && enlisted) sim.talk(enlisted, 'duty.radio', 1, 2.2);
  if (arrived >= cops.length || b.t >= POLICE_LIMIT) nextPhase(b, 'arrest');
}

function arrest(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const at = cueAt(b.t, dt);
  const cops = officers(sim, b);
  const kid = b.kin.map((k) => sim.personLive(k.id)).find((p) => p?.body === 'kid');
  if (at(0.3)) {
    if (cops[0]) sim.talk(cops[0], 'cop.arrest', 1, 2.2);
    sim.remember(a, 'arrested');
    sim.remember(f, 'arrested');
  }
  if (at(0.5)) for (const p of [a, f]) for (const pet of sim.petsOf(p)) sim.handPet(pet, p);
  if (at(1)) kinLine(sim, b, true, 'arrest.kidCry');
  if (at(1.4)) sim.talk(sim.rand() < 0.5 ? a : f, 'brawl.excuse', 1, 2.2);
  if (at(2.4) || at(4.6)) {
    const silent = b.watchers.map((id) => sim.personLive(id)).find((p) => p && p.sayTimer <= 0);
    if (silent) sim.talk(silent, b.t < 3 ? 'brawl.copGood' : 'brawl.copBad', 1, 2.2);
  }
  if (at(2.8)) {
    if (kid && cops[0]) sim.talk(cops[0], 'arrest.copKid', 1, 2.2);
    else kinLine(sim, b, false, 'arrest.palGo');
  }
  if (at(4.2) && kid) {
    const lead = sim.personLive(b.kin.find((k) => k.id === kid.id)?.of);
    if (lead) sim.talk(lead, 'arrest.leadKid', 1, 2.2);
  }
  const enlisted = sim.personLive(b.duty?.id);
  if (at(6) && enlisted) sim.talk(enlisted, 'duty.wait', 1, 2.2);
  sim.escort(b, cops, a, f, dt, false);
  const truck = truckOf(sim, b.truck);
  if (b.t >= ARREST_FOR && parked(truck)) {
    nextPhase(b, 'load');
    return;
  }
  if (b.duty && (!truck || b.t > ENLISTED_LIMIT)) {
    const officer = sim.personLive(b.duty.id);
    if (officer) sim.talk(officer, 'duty.bye', 1, 2.2);
    letGo(sim, b);
    sim.endBrawl();
  }
}

/** The fighters and everyone with them are free again; the enlisted officer goes back to what he did. */
function letGo(sim: Sim, b: Brawl): void {
  for (const id of [b.a, b.b]) {
    const p = sim.personLive(id);
    if (p) sim.releaseCast(p);
  }
  b.a = -1;
  b.b = -1;
}

function releaseEnlisted(sim: Sim, b: Brawl): void {
  const d = b.duty;
  if (!d) return;
  const officer = sim.personLive(d.id);
  if (officer) {
    sim.talk(officer, 'duty.bye', 1, 2.2);
    sim.releaseOfficer(officer, d.prev);
  }
  for (const id of d.kin) {
    const p = sim.personLive(id);
    if (p) sim.releaseKin(p, officer);
  }
  b.cops = b.cops.filter((id) => id !== d.id);
  b.duty = undefined;
}

function load(sim: Sim, b: Brawl, a: Person, f: Person, dt: number): void {
  const truck = truckOf(sim, b.truck);
  if (!truck) {
    sim.endBrawl();
    return;
  }
  const cops = officers(sim, b);
  const fightersOn = [a, f].every((p) => b.boarded.includes(p.id));
  const second = cops[1];
  if (b.t <= dt) splitWalkers(sim, b, second);
  const walkers = second ? kinOf(b, second.id) : [];
  if (second && walkers.length > 0) walkToStation(sim, second, walkers, dt);
  const bikes = b.bikes.map((id) => sim.vehicleById(id)).filter((v) => v && v.state !== 'gone');
  if (b.duty && !b.duty.ride && fightersOn && bikes.length === 0) releaseEnlisted(sim, b);
  const pusher = officers(sim, b)[0];
  const bike = bikes[0];
  if (bike && pusher) sim.haulBike(pusher, bike, truck, dt);
  const riding = b.kin.filter((k) => !walkers.includes(k.id));
  riding.forEach(({ id, of }, k) => {
    const p = sim.personLive(id);
    const lead = sim.personLive(of) ?? sim.personById(of);
    if (!p || !lead || b.boarded.includes(id)) return;
    b.boarded = sim.kinBoard(p, lead, b.boarded, truck, k, dt);
  });
  const rideKin = b.duty?.ride ? b.duty.kin : [];
  rideKin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p || b.boarded.includes(id)) return;
    if (b.boarded.includes(a.id)) b.boarded = sim.kinBoard(p, a, b.boarded, truck, k + b.kin.length, dt);
  });
  const escorts = officers(sim, b).filter((c) => walkers.length === 0 || c !== second);
  const aboard = (id: number): boolean => b.boarded.includes(id) || !sim.personLive(id);
  const othersOn = riding.every((k) => aboard(k.id)) && rideKin.every(aboard);
  sim.escort(b, escorts, a, f, dt, true, truck, othersOn && bikes.length === 0);
  const done = escorts.every((c) => b.boarded.includes(c.id)) && fightersOn && othersOn && bikes.length === 0;
  if (!done && b.t < LOAD_LIMIT) return;
  for (const { id } of riding) {
    const p = sim.personLive(id);
    if (!p || b.boarded.includes(id)) continue;
    if (Math.abs(p.x - truck.x) <= KIN_REACH) b.boarded.push(id);
    else sim.releaseKin(p, undefined);
  }
  for (const v of bikes) if (v) sim.loadBike(v, truck);
  disperseRing(sim, b, 1.6, 2.6, { key: 'brawl.after', chance: 0.5 });
  sim.sendPoliceHome(truck);
  nextPhase(b, 'leave');
}

/**
 * When the bed would take more than its seats, the second officer (not an
 * enlisted one) walks the last companions to the station on foot instead.
 */
function splitWalkers(sim: Sim, b: Brawl, second: Person | undefined): void {
  if (!second || second.id === b.duty?.id) return;
  const rideKin = b.duty?.ride ? b.duty.kin.length : 0;
  const cops = officers(sim, b).filter((c) => c.id !== b.duty?.id || b.duty.ride).length;
  const riders = 2 + b.kin.length + rideKin + cops;
  if (riders <= Sim.BED_SEATS) return;
  const walking = b.kin.slice(-Math.max(1, riders - 7));
  for (const k of walking) k.of = second.id;
  sim.talk(second, 'arrest.walkKin', 1, 2.4);
}

function walkToStation(sim: Sim, officer: Person, kin: number[], dt: number): void {
  const yard = policeYard(sim.config);
  officer.scene = { pose: 'walk', mood: 'calm' };
  sim.walkTo(officer, yard.x, sim.config.walkY, dt);
  kin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p) return;
    p.scene = { pose: 'walk', mood: 'sad' };
    sim.walkTo(p, officer.x - WALK_GAP - WALK_STEP * k, sim.config.walkY + 10, dt, 1.1);
  });
}

simMethods({
  startBrawl(): void {
    const cfg = this.config;
    const all = candidates(this);
    if (all.length === 0) return;
    const a = all[Math.floor(this.rand() * all.length)];
    const near = all.filter((p) => p !== a && Math.abs(p.x - a.x) <= PARTNER_REACH);
    let f = near.length > 0 ? near[Math.floor(this.rand() * near.length)] : undefined;
    if (!f) {
      const side = a.x < (this.viewLeft + this.viewRight) / 2 ? 1 : -1;
      const def = this.pickDef();
      const x = side > 0 ? this.viewRight + 120 : this.viewLeft - 120;
      f = this.newPerson('passer', def, this.lookFor(def), x, cfg.walkY, side > 0 ? -1 : 1);
      this.people.push(f);
    }
    const x = Math.max(cfg.crossWidth + 250, Math.min(this.reachX - 300, a.x));
    const kin: Brawl['kin'] = [];
    for (const lead of [a, f]) {
      for (const p of this.companionsOf(lead)) {
        this.adoptKin(p, 'brawl');
        kin.push({ id: p.id, of: lead.id });
      }
    }
    const bikes = [a, f].map((p) => this.ownBike(p)).filter((v) => v !== undefined).map((v) => v.id);
    claim(a);
    claim(f);
    this.brawl = {
      phase: 'meet', t: 0, a: a.id, b: f.id, x, y: cfg.walkY, watchers: [], caller: null, truck: null, cops: [],
      nextHit: 0, turn: 0, boarded: [], kin, bikes, duty: undefined,
    };
  },

  updateBrawl(dt: number): void {
    const b = this.brawl;
    if (!b) return;
    b.t += dt;
    const a = this.personLive(b.a);
    const f = this.personLive(b.b);
    if (!a || !f) {
      this.endBrawl();
      return;
    }
    kinStand(this, b, dt, b.phase === 'fight' ? 'surprised' : 'sad');
    if ((b.phase === 'argue' || b.phase === 'fight') && Math.floor(b.t / DUTY_EVERY) !== Math.floor((b.t - dt) / DUTY_EVERY)) {
      if (enlist(this, b)) return;
    }
    gatherRing(this, b, dt);
    shoveAside(this, b, dt);
    if (b.phase === 'meet') meet(this, b, a, f, dt);
    else if (b.phase === 'argue') argue(this, b, a, f, dt);
    else if (b.phase === 'fight') fight(this, b, a, f, dt);
    else if (b.phase === 'police') police(this, b, a, f, dt);
    else if (b.phase === 'arrest') arrest(this, b, a, f, dt);
    else if (b.phase === 'load') load(this, b, a, f, dt);
    else {
      const truck = truckOf(this, b.truck);
      if (truck) this.rideBed(b, truck);
      if (truckAway(this, b.truck) || b.t > LEAVE_LIMIT) this.endBrawl();
    }
  },

  endBrawl(): void {
    const b = this.brawl;
    if (!b) return;
    this.lastBrawlAt = this.elapsed;
    const boarded = new Set(b.boarded);
    const enlisted = this.personLive(b.duty?.id);
    if (b.duty && enlisted && !boarded.has(enlisted.id)) this.releaseOfficer(enlisted, b.duty.prev);
    for (const id of [b.a, b.b, ...b.cops]) {
      const p = this.personById(id);
      if (!p || (p === enlisted && !boarded.has(p.id))) continue;
      if (boarded.has(id) || p.cast === 'brawl') p.state = 'gone';
    }
    for (const { id, of } of b.kin) {
      const p = this.personLive(id);
      if (!p) continue;
      if (boarded.has(id)) p.state = 'gone';
      else this.releaseKin(p, this.personLive(of));
    }
    for (const id of b.duty?.kin ?? []) {
      const p = this.personLive(id);
      if (p && !boarded.has(id)) this.releaseKin(p, enlisted && !enlisted.cast ? enlisted : undefined);
      else if (p) p.state = 'gone';
    }
    const truck = truckOf(this, b.truck);
    for (const id of b.bikes) {
      const v = this.vehicleById(id);
      if (!v || v.state === 'gone') continue;
      if (truck) this.loadBike(v, truck);
      else v.state = 'gone';
    }
    if (truck && truck.id !== this.policeOut && truck.state === 'parked') this.sendPoliceHome(truck);
    disperseRing(this, b, 0, 1);
    this.brawl = null;
  },
});
