// One step of every vehicle: yielding to sirens, following, weaving, the
// zebra, people in the road, the light, merging, parking, and the speed that
// all of these leave it.

import { vehicleKinds } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Vehicle } from '../records';
import { findLeader } from './leader';
import type { Lead } from './leader';
import { countPedWait, laneStop, zebraSpan, zebraStop } from './pedestrians';
import { stepYard } from './policeYard';
import { isTwoWheeler } from './shapes';
import { ownOffset, weave } from './weaving';
import { lapseUnmannedHold } from './zebra';

declare module '../records' {
  interface Vehicle {
    /** Seconds a scene holds it stopped. */
    halt?: number;
    /** Pulled aside for a siren. */
    yielding?: boolean;
    /** How pushy its driver is, 0..1 (from the id). */
    hurry?: number;
    /** Lateral offset in its lane. */
    lat?: number;
    /** Seconds it has crawled behind a blocked lane. */
    stuckT?: number;
  }
}

declare module '../Sim' {
  interface Sim {
    updateVehicles(dt: number): void;
  }
}

/** Deceleration used for braking distances and stopping speeds, px/s². */
const BRAKE = 1400;
const ACCEL = 380;
const SIREN_REACH = 760;
const SWERVE_LAT = 82;
const FENDER_CLEAR = 500;
const CREEP_GAP = 110;
const CREEP_LEADER = 40;
const HONK_AFTER = 2.5;
const MERGE_OFF = 65;
const PARK_BLINK = 700;
const PARK_EASE = 320;

/** 0..1 from the id: how pushy its driver is. */
function hurryOf(id: number): number {
  return ((Math.imul(id, 2654435761) >>> 0) / 4294967296) ** 1.6;
}

function riderOf(sim: Sim, v: Vehicle) {
  const rider = sim.personById(v.riderId);
  return rider && rider.mounted ? rider : undefined;
}

function startYielding(sim: Sim, v: Vehicle): boolean {
  if (v.siren) return false;
  return sim.vehicles.some((o) => {
    if (o === v || !o.siren || o.state !== 'moving' || o.yard || o.dir !== v.dir) return false;
    const behind = (v.x - o.x) * v.dir;
    return behind > 0 && behind < SIREN_REACH;
  });
}

function swerve(sim: Sim, v: Vehicle): void {
  const ahead = (o: Vehicle) => (o.x - v.x) * v.dir;
  if (!v.fender) {
    const wreck = sim.vehicles.some((o) => o.fender && o.dir === v.dir && ahead(o) >= -60 && ahead(o) <= 420);
    if (wreck) v.lat = v.dir === 1 ? -SWERVE_LAT : SWERVE_LAT;
  }
  if (!isTwoWheeler(v) && Math.abs(v.lat ?? 0) > 60) {
    const near = sim.vehicles.some((o) => o.fender && Math.abs(o.x - v.x) < FENDER_CLEAR);
    if (!near) v.lat = 0;
  }
}

/** Speed factor from what slows the street down around the vehicle. */
function slowdowns(sim: Sim, v: Vehicle): number {
  if (v.siren) return 1;
  let w = 1;
  const officer = sim.orderly(v.x);
  if (officer) w *= 0.62;
  const crowd = sim.hotspotsNow.some((h) => h.watchers >= 3 && h.kind !== 'fun' && Math.abs(h.x - v.x) < 380);
  if (crowd && !officer) w *= 0.85;
  if (sim.workZonesNow.some((z) => z.truck !== v.id && Math.abs(z.x - v.x) < z.r + 150)) w *= 0.78;
  return w;
}

/** A stuck driver creeps after a slow leader and sooner or later loses patience. */
function creep(sim: Sim, v: Vehicle, lead: Lead, free: number, stopping: number, dt: number): number {
  const hurry = v.hurry ?? 0;
  if (!lead.vehicle || lead.vehicle.speed >= CREEP_LEADER || free >= CREEP_GAP) {
    v.stuckT = 0;
    return stopping;
  }
  const pulse = Math.max(0, Math.sin(sim.elapsed * (2.2 + 1.5 * hurry) + v.id));
  const crawl = (30 + 30 * hurry) * (0.35 + 0.65 * pulse) + 6;
  v.stuckT = (v.stuckT ?? 0) + dt;
  if (v.stuckT > HONK_AFTER && sim.rand() < 0.25 * dt) {
    const rider = riderOf(sim, v);
    if (hurry > 0.55) {
      sim.emit('vehicle', 'honk', v.id, { x: v.x });
      if (rider && !rider.say) sim.talk(rider, 'traffic.honk', 0.5, 1.8);
    } else if (rider) {
      sim.talk(rider, 'traffic.calm', 0.25, 2);
    }
    v.stuckT = 0;
  }
  return Math.min(stopping, crawl);
}

function park(sim: Sim, v: Vehicle, lane: number, dt: number): void {
  const cfg = sim.config;
  const target = v.targetX as number;
  const n = Math.abs(target - v.x);
  v.blink = n < PARK_BLINK;
  const y = cfg.parkY + (lane - cfg.parkY) * Math.min(1, n / PARK_EASE);
  v.y = n < PARK_EASE ? y : v.y + (y - v.y) * Math.min(1, 2.5 * dt);
  if (n >= 1.5 || v.speed >= 30) return;
  v.x = target;
  v.y = cfg.parkY;
  v.state = 'parked';
  v.speed = 0;
  v.blink = false;
  sim.emit('vehicle', 'parked', v.id, { x: v.x });
  const rider = sim.personById(v.riderId);
  if (rider) sim.onParked(rider, v);
}

function keepLane(sim: Sim, v: Vehicle, lane: number, merging: boolean, dt: number): void {
  const cfg = sim.config;
  const hurry = v.hurry ?? 0;
  const two = isTwoWheeler(v);
  const pullOver = v.dir === 1 ? cfg.laneNearY + 60 : cfg.parkY + 16;
  const target = v.yielding ? pullOver : lane + (v.lat ?? 0);
  v.blink = Boolean(v.yielding) || (!two && Math.abs(v.y - target) > 8);
  if (merging) return;
  const rate = two ? 1.6 + 2.2 * hurry : v.yielding ? 3 : 2.2;
  v.y += (target - v.y) * Math.min(1, rate * dt);
}

function driveOne(sim: Sim, v: Vehicle, dt: number): void {
  const cfg = sim.config;
  const def = vehicleKinds.has(v.defId) ? vehicleKinds.get(v.defId) : null;
  const kindSpeed = def ? def.speed : v.speed;
  const lane = v.dir === 1 ? cfg.laneNearY : cfg.laneFarY;
  const s = v.x * v.dir;
  const len = v.length;

  const yielding = startYielding(sim, v);
  if (yielding && !v.yielding) {
    const rider = riderOf(sim, v);
    if (rider) sim.talk(rider, 'yield.siren', 0.35, 1.8);
  }
  v.yielding = yielding;

  if (v.hurry === undefined) {
    v.hurry = hurryOf(v.id);
    v.lat = isTwoWheeler(v) ? ownOffset(v.id) : 0;
  }
  swerve(sim, v);

  const lead = findLeader(sim, v);
  let c = s + lead.gap;
  const parking = v.targetX !== null;
  if (isTwoWheeler(v) && !v.siren && !yielding && !parking && Math.abs(v.y - lane) <= 90) {
    weave(sim, v, lane, lead, kindSpeed, dt);
  }

  const zebra = zebraSpan(sim, v);
  const front = s + len / 2;
  const onZebra = front > zebra.m && s - len / 2 < zebra.h;
  const atZebra = zebraStop(sim, v, lane, zebra);
  const inLane = laneStop(sim, v, lane, onZebra);
  let pedStop: number | null = inLane;
  if (atZebra !== null) {
    c = Math.min(c, atZebra);
    pedStop = pedStop === null ? atZebra : Math.min(pedStop, atZebra);
  }
  if (inLane !== null) c = Math.min(c, inLane);
  countPedWait(v, pedStop, dt);

  if (sim.light !== 'green' && !v.siren) {
    const line = v.dir === 1 ? cfg.stopLineRight : -cfg.stopLineLeft;
    const braking = (v.speed * v.speed) / BRAKE;
    if (front <= line + 2 && (sim.light === 'red' || line - front > braking)) c = Math.min(c, line - 8 - len / 2);
  }
  if (!onZebra && c + len / 2 > zebra.m && c - len / 2 < zebra.h) c = Math.min(c, zebra.m - 10 - len / 2);

  const merging =
    !parking &&
    Math.abs(v.y - lane) > MERGE_OFF &&
    sim.vehicles.some((o) => {
      if (o === v || o.state !== 'moving' || o.dir !== v.dir || o.speed <= 10 || Math.abs(o.y - lane) > 30) return false;
      const rel = (o.x - v.x) * v.dir;
      return rel >= -420 && rel <= (len + o.length) / 2 + 40;
    });
  if (merging) c = s;
  if (parking) c = Math.min(c, (v.targetX as number) * v.dir);

  const free = Math.max(0, c - s);
  const stopping = creep(sim, v, lead, free, Math.sqrt(BRAKE * free), dt);
  const q = (v.siren ? 1 : 0.88 + 0.3 * (v.hurry ?? 0)) * (1 - 0.72 * sim.tideLv);
  const cruise = kindSpeed * (v.siren ? 1.45 : 1) * (yielding ? 0.35 : 1) * slowdowns(sim, v) * q;
  const target = Math.min(cruise, stopping);
  v.speed = target > v.speed ? Math.min(target, v.speed + ACCEL * dt) : target;
  const move = Math.min(v.speed * dt, free);
  v.x += v.dir * move;
  v.odometer += move;

  if (parking) {
    park(sim, v, lane, dt);
    return;
  }
  keepLane(sim, v, lane, merging, dt);
  if (sim.offscreen(v.x, v.dir, len) && (v.x - v.exitX) * v.dir > 0) {
    v.state = 'gone';
    const rider = sim.personById(v.riderId);
    if (rider && rider.vehicleId === v.id) rider.state = 'gone';
  }
}

simMethods({
  updateVehicles(dt: number): void {
    lapseUnmannedHold(this);
    for (const v of this.vehicles) {
      if (v.state === 'gone' || v.crash || v.scripted) continue;
      if ((v.halt ?? 0) > 0) {
        v.halt = Math.max(0, (v.halt ?? 0) - dt);
        v.speed = 0;
        continue;
      }
      if (stepYard(this, v, dt)) continue;
      if (v.state === 'moving') driveOne(this, v, dt);
    }
  },
});
