// Traffic police: an officer for each patrol shift, and the roadside check
// he now and then starts while directing: the rider waved to the kerb, the
// papers, an argument, and the rider let go, fined, or his motorbike and he
// taken away on the police truck.

import { policeLook, trafficPoliceLook } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { RoadsideCheck } from '../police';
import { SCENE_PATIENCE } from '../sceneKit';
import { driveToKerb } from '../../business/driveToKerb';
import { isTwoWheeler } from '../../traffic';
import { cueAt } from '../react/cues';
import { officerOut, parked, truckAway, truckOf } from '../policeKit/truck';
import { bedPoint } from '../policeKit/bikes';
import { kidKey } from '../policeKit/companions';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    /** Ends the roadside check: the officer back to directing, the rider on his way. */
    endCheck(): void;
  }
}

const PATROL_BIKE = { kind: 'xemay', model: 'wave', color: 0xf4f4f0 };
const PATROL_PARK = 90;
const BEYOND_VIEW = 500;
const CHECK_RATE = 0.05;
const BEFORE = [520, 1200] as const;
const RIDER_KINDS: ReadonlySet<string> = new Set(['passer', 'resident', 'visitor']);
const PULL_AHEAD = 150;
const RASTER = 40;
const OK_BELOW = 0.5;
const FINE_BELOW = 0.78;
const COOL = { base: 35, spread: 35 };
const PULL_LIMIT = 14;
const KIN_BEHIND = 46;
const BESIDE = 64;
const PAPERS_FOR = 4.8;
const ARGUE_OK = 4.2;
const ARGUE_LONG = 9.5;
const GOSSIP_REACH = 380;
const FINE_FOR = 4.2;
const RELEASE_WALK = 2.2;
const KIN_WALK_LIMIT = 12;
const TRUCK_BEYOND = 260;
const TRUCK_LIMIT = 40;
const LOADER_BEHIND = 60;
const LOAD_LIMIT = 30;
const RIDER_LIMIT = 20;
const KIN_LIMIT = 24;
const LOADER_LIMIT = 26;
const HAUL_LIMIT = 90;

function checkable(sim: Sim, v: Vehicle, officer: Person): boolean {
  if (v.state !== 'moving' || v.dir !== -1 || v.targetX !== null || v.siren || v.yard || v.crash || v.yielding) return false;
  const ahead = v.x - officer.x;
  if (ahead < BEFORE[0] || ahead > BEFORE[1] || !(isTwoWheeler(v) || v.defId === 'oto')) return false;
  const rider = sim.personLive(v.riderId);
  return Boolean(rider && rider.mounted && RIDER_KINDS.has(rider.kind) && !rider.cast && !rider.uniform && rider.stopX <= 0);
}

function riderStands(sim: Sim, c: RoadsideCheck, rider: Person, cop: Person, mood: string): void {
  rider.dir = cop.x >= rider.x ? 1 : -1;
  rider.scene = { ...rider.scene, mood };
  const side = cop.x >= rider.x ? -1 : 1;
  c.kin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (p && !c.boarded.includes(id)) sim.kinNear(p, rider, side, k, 1 / 60, mood);
  });
}

function pull(sim: Sim, c: RoadsideCheck, cop: Person, rider: Person, v: Vehicle | undefined): void {
  cop.scene = { pose: 'point', mood: 'calm', hold: 'baton' };
  if (!v || v.state === 'gone' || (c.t > PULL_LIMIT && v.state !== 'parked')) {
    sim.endCheck();
    return;
  }
  if (v.state !== 'parked') return;
  rider.cast = 'check';
  rider.state = 'scene';
  rider.mounted = false;
  rider.patience = SCENE_PATIENCE;
  const spot = sim.mountSpot(v);
  rider.x = spot.x;
  rider.y = spot.y;
  rider.scene = { pose: 'stand', mood: 'surprised' };
  sim.talk(rider, 'check.what', 0.8, 2);
  const pillion = sim.personLive(v.pillion);
  if (pillion && pillion.mounted) {
    pillion.mounted = false;
    pillion.x = spot.x - v.dir * KIN_BEHIND;
    pillion.y = spot.y;
    sim.adoptKin(pillion, 'check');
    c.kin.push(pillion.id);
  }
  nextPhase(c, 'walk');
}

function argue(sim: Sim, c: RoadsideCheck, cop: Person, rider: Person, dt: number): void {
  const at = cueAt(c.t, dt);
  const ok = c.outcome === 'ok';
  if (at(1.4)) sim.talk(rider, ok ? 'check.sorry' : 'check.plead', 1, 2.4);
  if (at(2.2)) {
    const gossip = sim.people.find((p) => p.state === 'walking' && !p.cast && Math.abs(p.x - rider.x) <= GOSSIP_REACH && sim.bystander(p));
    if (gossip) sim.talk(gossip, 'check.gossip', 1, 2.2);
  }
  if (!ok) {
    const kin = sim.personLive(c.kin[0]);
    if (at(2.6) && kin) sim.talk(kin, kin.body === 'kid' ? kidKey(sim, 'arrest.kidCry', rider) : 'check.kinPlead', 1, 2.4);
    if (at(3.6)) sim.talk(cop, 'csgt.firm', 1, 2.4);
    if (at(5.1)) sim.talk(rider, 'check.call', 1, 2.4);
    rider.scene = { pose: c.t >= 5 && c.t < 8.5 ? 'phone' : 'talk', mood: 'sad' };
  } else rider.scene = { pose: 'talk', mood: 'surprised' };
  if (c.t < (ok ? ARGUE_OK : ARGUE_LONG)) return;
  if (c.outcome === 'ok') {
    sim.talk(cop, 'csgt.ok', 1, 2.4);
    nextPhase(c, 'release');
  } else if (c.outcome === 'fine') {
    sim.talk(cop, 'csgt.fine', 1, 2.4);
    nextPhase(c, 'fine');
  } else {
    sim.talk(cop, 'csgt.impound', 1, 2.8);
    nextPhase(c, 'call');
  }
}

function release(sim: Sim, c: RoadsideCheck, rider: Person, v: Vehicle | undefined, dt: number): void {
  if (cueAt(c.t, dt)(0.8)) sim.talk(rider, c.outcome === 'ok' ? 'check.thanks' : 'check.grumble', 1, 2.4);
  if (c.t < RELEASE_WALK || !v) return;
  const spot = sim.mountSpot(v);
  rider.scene = { pose: 'walk', mood: 'calm' };
  let there = sim.walkTo(rider, spot.x, spot.y, dt);
  for (const id of c.kin) {
    const p = sim.personLive(id);
    if (p && !sim.walkTo(p, spot.x - v.dir * KIN_BEHIND, spot.y, dt) && c.t < RELEASE_WALK + KIN_WALK_LIMIT) there = false;
  }
  if (!there) return;
  sim.emit('game', 'trafficCheckDone', c.veh, { outcome: c.outcome });
  sim.endCheck();
}

function call(sim: Sim, c: RoadsideCheck, cop: Person, rider: Person, v: Vehicle | undefined, dt: number): void {
  const at = cueAt(c.t, dt);
  cop.scene = { pose: c.t < 3.5 ? 'phone' : 'stand', mood: 'calm' };
  if (at(0.5)) sim.talk(cop, 'csgt.callTruck', 1, 2.4);
  if (at(2)) sim.talk(rider, 'check.beg', 1, 2.4);
  if (at(3.5) && v) {
    const scene = { x: v.x + v.dir * TRUCK_BEYOND, truck: c.truck };
    sim.callPolice(scene);
    c.truck = scene.truck;
  }
  const kin = sim.personLive(c.kin[0]);
  if (at(5.5) && kin) {
    if (kin.body === 'kid') sim.talk(cop, 'arrest.copKid', 1, 2.4);
    else sim.talk(kin, 'arrest.palGo', 1, 2.4);
  }
  const truck = truckOf(sim, c.truck);
  if (parked(truck) && c.officer === null) {
    const loader = officerOut(sim, truck, -truck.dir * LOADER_BEHIND, 'check', 'Công an', policeLook);
    loader.kind = 'npc';
    c.officer = loader.id;
    sim.talk(loader, 'cop.load', 1, 2.2);
    nextPhase(c, 'load');
  } else if (c.t > TRUCK_LIMIT) {
    c.outcome = 'fine';
    nextPhase(c, 'release');
  }
}

function load(sim: Sim, c: RoadsideCheck, cop: Person, rider: Person, v: Vehicle | undefined, dt: number): void {
  const truck = truckOf(sim, c.truck);
  const loader = sim.personLive(c.officer);
  if (!truck || !loader) {
    sim.endCheck();
    return;
  }
  if (cueAt(c.t, dt)(0.5)) sim.talk(cop, 'csgt.done', 0.8, 2.2);
  const bikeOn = !v || v.state === 'gone';
  if (!bikeOn && v) {
    if (c.t > LOAD_LIMIT) sim.loadBike(v, truck);
    else if (c.t > 2.5 || v.scripted) sim.haulBike(loader, v, truck, dt);
    rider.scene = { pose: 'stand', mood: 'sad' };
    return;
  }
  const bed = bedPoint(sim, truck);
  if (!c.boarded.includes(rider.id)) {
    rider.scene = { pose: 'walk', mood: 'sad' };
    if (sim.walkTo(rider, bed.x, bed.y, dt) || c.t > RIDER_LIMIT) c.boarded.push(rider.id);
  }
  c.kin.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p || c.boarded.includes(id)) return;
    c.boarded = c.t > KIN_LIMIT ? [...c.boarded, id] : sim.kinBoard(p, rider, c.boarded, truck, k, dt);
  });
  const others = [rider.id, ...c.kin.filter((id) => sim.personLive(id))];
  if (others.every((id) => c.boarded.includes(id)) && !c.boarded.includes(loader.id)) {
    if (sim.walkTo(loader, bed.x + truck.dir * 30, bed.y, dt) || c.t > LOADER_LIMIT) c.boarded.push(loader.id);
  }
  sim.rideBed(c, truck);
  if (!c.boarded.includes(loader.id)) return;
  cop.cast = undefined;
  cop.scene = undefined;
  sim.sendPoliceHome(truck);
  sim.emit('game', 'trafficCheckDone', c.veh, { outcome: 'impound' });
  nextPhase(c, 'haul');
}

simMethods({
  spawnPolice(): boolean {
    if (this.people.some((p) => p.kind === 'police' && p.state !== 'gone')) return false;
    const cfg = this.config;
    const from = this.viewRight + BEYOND_VIEW;
    const want = cfg.stopLineLeft + PATROL_PARK;
    const length = this.vehicleLength(PATROL_BIKE.kind);
    const at = this.parkSpot(want, length, from) ?? this.parkSpot(want, length, from, true) ?? want;
    const p = this.newPerson('police', null, { ...trafficPoliceLook }, from, cfg.laneFarY, -1);
    p.name = 'CSGT';
    driveToKerb(this, p, { kind: PATROL_BIKE.kind, from, at, model: PATROL_BIKE.model, color: PATROL_BIKE.color });
    return true;
  },

  maybeTrafficCheck(officer: Person, dt: number): void {
    if (this.check || this.elapsed < this.checkCool || this.angelLive()) return;
    if (!(this.rand() < dt * CHECK_RATE)) return;
    const v = this.vehicles.find((o) => checkable(this, o, officer));
    const rider = v ? this.personLive(v.riderId) : undefined;
    if (!v || !rider) return;
    const want = officer.x + PULL_AHEAD;
    v.targetX = this.parkSpot(want, v.length) ?? Math.ceil(want / RASTER) * RASTER;
    const car = v.defId === 'oto';
    const r = this.rand();
    const outcome = r < OK_BELOW ? 'ok' : r < (car ? 1 : FINE_BELOW) ? 'fine' : 'impound';
    this.check = {
      phase: 'pull', t: 0, cop: officer.id, rider: rider.id, veh: v.id, car, outcome,
      reason: Math.floor(this.rand() * 5), truck: null, officer: null, kin: [], boarded: [],
    };
    this.checkCool = this.elapsed + (COOL.base + COOL.spread * this.rand()) / this.lively.mult;
    officer.cast = 'check';
    this.talk(officer, 'csgt.stop', 1, 2);
    this.emit('game', 'trafficCheck', v.id, { x: v.x, car: car ? 1 : 0 });
  },

  updateCheck(dt: number): void {
    const c = this.check;
    if (!c) return;
    c.t += dt;
    const cop = this.personLive(c.cop);
    const rider = this.personLive(c.rider);
    if (!cop || !rider || this.phase !== 'open') {
      this.endCheck();
      return;
    }
    const v = this.vehicleById(c.veh);
    const live = v && v.state !== 'gone' ? v : undefined;
    if (c.phase === 'pull') pull(this, c, cop, rider, live);
    else if (c.phase === 'walk') {
      riderStands(this, c, rider, cop, 'surprised');
      cop.scene = { pose: 'walk', mood: 'calm' };
      if (this.walkTo(cop, rider.x + (cop.x >= rider.x ? 1 : -1) * BESIDE, rider.y, dt, 0.9)) {
        this.talk(cop, 'csgt.papers', 1, 2.6);
        nextPhase(c, 'papers');
      }
    } else if (c.phase === 'papers') {
      riderStands(this, c, rider, cop, 'surprised');
      if (cueAt(c.t, dt)(0.6)) this.talk(rider, 'check.hand', 1, 2.2);
      rider.scene = { pose: c.t < 1.4 ? 'give' : 'stand', mood: 'surprised' };
      cop.scene = { pose: c.t >= 1.2 ? 'read' : 'stand', mood: 'calm', look: c.t > 3.2 && live ? { x: live.x, y: live.y } : undefined };
      if (c.t >= PAPERS_FOR) {
        this.talk(cop, `csgt.reason${c.reason}`, 1, 2.8);
        nextPhase(c, 'argue');
      }
    } else if (c.phase === 'argue') {
      riderStands(this, c, rider, cop, c.outcome === 'ok' ? 'surprised' : 'sad');
      argue(this, c, cop, rider, dt);
    } else if (c.phase === 'fine') {
      cop.scene = { pose: 'write', mood: 'calm' };
      if (cueAt(c.t, dt)(2.6)) this.talk(rider, 'check.sign', 1, 2.2);
      if (c.t >= FINE_FOR) nextPhase(c, 'release');
    } else if (c.phase === 'release') release(this, c, rider, live, dt);
    else if (c.phase === 'call') call(this, c, cop, rider, live, dt);
    else if (c.phase === 'load') load(this, c, cop, rider, live, dt);
    else if (c.phase === 'haul') {
      const truck = truckOf(this, c.truck);
      if (truck) this.rideBed(c, truck);
      if (truckAway(this, c.truck) || c.t > HAUL_LIMIT) this.endCheck();
    }
  },

  endCheck(): void {
    const c = this.check;
    if (!c) return;
    const cop = this.personLive(c.cop);
    if (cop) {
      cop.cast = undefined;
      cop.scene = undefined;
      cop.holding = null;
    }
    for (const id of c.boarded) {
      const p = this.personById(id);
      if (p) p.state = 'gone';
    }
    const rider = this.personLive(c.rider);
    const v = this.vehicleById(c.veh);
    const vehicleLives = v !== undefined && v.state !== 'gone';
    const riderHere = rider !== undefined && rider.cast === 'check';
    for (const id of c.kin) {
      const p = this.personLive(id);
      if (!p) continue;
      if (vehicleLives && riderHere && v) {
        p.cast = undefined;
        p.scene = undefined;
        p.mounted = true;
        p.state = 'riding';
        p.x = v.x;
        p.y = v.y;
      } else this.releaseKin(p, riderHere ? rider : undefined);
    }
    if (rider && rider.cast === 'check') {
      rider.cast = undefined;
      rider.scene = undefined;
      if (vehicleLives) this.releaseVehicle(rider);
      else this.leaveStreet(rider, -1);
    }
    const loader = this.personLive(c.officer);
    if (loader) loader.state = 'gone';
    if (v) this.waveOn(v);
    this.check = null;
  },
});
