// One step of every vehicle: yielding to sirens, following, weaving, the
// zebra, people in the road, the light, merging, parking, and the speed that
// all of these leave it.

import { vehicleKinds } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, Vehicle } from '../records';
import { standsInLane } from './doublePark';
import { findLeader } from './leader';
import type { Lead } from './leader';
import type { LightColour } from './light';
import { countPedWait, laneStop, peopleInLanes, zebraFar, zebraNear, zebraStop } from './pedestrians';
import { stepYard } from './policeYard';
import { isTwoWheeler } from './shapes';
import { ownOffset, weave } from './weaving';
import { lapseUnmannedHold } from './zebra';
import { laterVehicleFields } from './newVehicle';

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

laterVehicleFields('halt', 'yielding', 'hurry', 'lat', 'stuckT');

declare module '../Sim' {
  interface Sim {
    updateVehicles(dt: number): void;
  }
}

/** Deceleration used for braking distances and stopping speeds, px/s². */
const BRAKE = 1400;
const ACCEL = 380;
const SIREN_REACH = 760;
/** Hurry is skewed toward calm drivers by this power. */
const HURRY_SKEW = 1.6;
/** A fender-bender or a double-parked vehicle this far behind to this far ahead makes a driver swerve. */
const WRECK_BEHIND = 60;
const WRECK_AHEAD = 420;
const SWERVE_LAT = 82;
/** A four-wheeler this far off its lane has swerved, and returns once nothing in the way is within `FENDER_CLEAR`. */
const SWERVED = 60;
const FENDER_CLEAR = 500;
/** Speed factors near an officer, near a crowd of `CROWD_WATCHERS` within `CROWD_REACH`, and near a work zone. */
const OFFICER_SLOW = 0.62;
const CROWD_SLOW = 0.85;
const CROWD_WATCHERS = 3;
const CROWD_REACH = 380;
const WORK_ZONE_SLOW = 0.78;
const WORK_ZONE_MARGIN = 150;
const CREEP_GAP = 110;
const CREEP_LEADER = 40;
/** The creeping crawl: its pulse's rate grows with hurry; its speed, px/s, pulses between a share and its top. */
const CREEP_PULSE = 2.2;
const CREEP_PULSE_PER_HURRY = 1.5;
const CRAWL = 30;
const CRAWL_PER_HURRY = 30;
const CRAWL_LOW = 0.35;
const CRAWL_MIN = 6;
const HONK_AFTER = 2.5;
/** Chance per second that a stuck driver speaks up; a driver this hurried honks, a calmer one sighs. */
const SPEAK_UP = 0.25;
const HONKS_FROM = 0.55;
/** Chance and seconds of the drivers' lines. */
const HONK_LINE = [0.5, 1.8] as const;
const CALM_LINE = [0.25, 2] as const;
const YIELD_LINE = [0.35, 1.8] as const;
/** Cruise: a siren's speed-up, a yielding driver's share, and the driver's pace from calm to hurried. */
const SIREN_SPEED = 1.45;
const YIELD_SPEED = 0.35;
const PACE = 0.88;
const PACE_PER_HURRY = 0.3;
/** Share of the speed a full flood takes away. */
const FLOOD_SLOW = 0.72;
/** A two-wheeler this near its lane weaves through traffic. */
const WEAVE_LANE = 90;
const MERGE_OFF = 65;
/** A merging vehicle waits for lane traffic faster than `MERGE_MOVING` from this far behind to a little ahead. */
const MERGE_BEHIND = 420;
const MERGE_AHEAD = 40;
const MERGE_LANE = 30;
const MERGE_MOVING = 10;
/** A stop line is honoured until the front is this far past it; the stop is this far before it. */
const LINE_PASSED = 2;
const LINE_GAP = 8;
/** Stopping before the zebra keeps this gap. */
const ZEBRA_GAP = 10;
const PARK_BLINK = 700;
const PARK_EASE = 320;
/** Parked once this near the spot and slower than `PARK_SPEED`; eased toward the kerb at this rate further out. */
const PARK_AT = 1.5;
const PARK_SPEED = 30;
const PARK_RATE = 2.5;
/** Pulling over for a siren: the near lane's offset toward the kerb, and the far lane's from the parking line. */
const PULL_OVER_NEAR = 60;
const PULL_OVER_FAR = 16;
/** A four-wheeler blinks this far off its lateral target. */
const BLINK_OFF = 8;
/** Lateral easing rates: a two-wheeler's grows with hurry; a yielding vehicle's; any other's. */
const STEER_TWO = 1.6;
const STEER_TWO_PER_HURRY = 2.2;
const STEER_YIELDING = 3;
const STEER = 2.2;

/** What every vehicle of a step reads alike. */
interface RoadNow {
  light: LightColour;
  /** The share of its speed the flood leaves a vehicle. */
  flood: number;
  /** The people a vehicle may have to stop for. */
  walkers: readonly Person[];
  /**
   * Somewhere a crowd watches, a work zone is set up, a siren sounds, a
   * fender-bender or a double-parked vehicle stands in a lane; mostly none
   * of these, and no vehicle looks for them.
   */
  crowded: boolean;
  working: boolean;
  sirens: boolean;
  wrecks: boolean;
}

function roadNow(sim: Sim): RoadNow {
  let sirens = false;
  let wrecks = false;
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const v = vehicles[i];
    if (v.siren) sirens = true;
    if (inTheWay(v)) wrecks = true;
  }
  return {
    light: sim.light,
    flood: 1 - FLOOD_SLOW * sim.tideLv,
    walkers: peopleInLanes(sim),
    crowded: sim.hotspotsNow.some(isCrowd),
    working: sim.workZonesNow.length > 0,
    sirens,
    wrecks,
  };
}

/** 0..1 from the id: how pushy its driver is. */
function hurryOf(id: number): number {
  return ((Math.imul(id, 2654435761) >>> 0) / 4294967296) ** HURRY_SKEW;
}

function riderOf(sim: Sim, v: Vehicle) {
  const rider = sim.personById(v.riderId);
  return rider && rider.mounted ? rider : undefined;
}

function startYielding(sim: Sim, v: Vehicle, road: RoadNow): boolean {
  if (v.siren || !road.sirens) return false;
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const o = vehicles[i];
    if (o === v || !o.siren || o.state !== 'moving' || o.yard || o.dir !== v.dir) continue;
    const behind = (v.x - o.x) * v.dir;
    if (behind > 0 && behind < SIREN_REACH) return true;
  }
  return false;
}

/** Stands in its lane where the traffic behind must go round it. */
function inTheWay(v: Vehicle): boolean {
  return Boolean(v.fender) || standsInLane(v);
}

/** A long vehicle standing in the lane is gone round along its whole length: the reaches grow by its half. */
function reachBeyond(o: Vehicle): number {
  return standsInLane(o) ? o.length / 2 : 0;
}

function wreckAhead(sim: Sim, v: Vehicle): boolean {
  for (const o of sim.vehicles) {
    if (!inTheWay(o) || o.dir !== v.dir) continue;
    const ahead = (o.x - v.x) * v.dir;
    if (ahead >= -WRECK_BEHIND - reachBeyond(o) && ahead <= WRECK_AHEAD + reachBeyond(o)) return true;
  }
  return false;
}

function wreckNear(sim: Sim, v: Vehicle): boolean {
  for (const o of sim.vehicles) if (inTheWay(o) && Math.abs(o.x - v.x) < FENDER_CLEAR + reachBeyond(o)) return true;
  return false;
}

function swerve(sim: Sim, v: Vehicle, two: boolean, road: RoadNow): void {
  const wrecks = road.wrecks;
  if (wrecks && !v.fender && wreckAhead(sim, v)) v.lat = v.dir === 1 ? -SWERVE_LAT : SWERVE_LAT;
  if (Math.abs(v.lat ?? 0) > SWERVED && !two && !(wrecks && wreckNear(sim, v))) v.lat = 0;
}

function isCrowd(spot: Sim['hotspotsNow'][number]): boolean {
  return spot.watchers >= CROWD_WATCHERS && spot.kind !== 'fun';
}

function crowdNear(sim: Sim, x: number): boolean {
  for (const h of sim.hotspotsNow) if (isCrowd(h) && Math.abs(h.x - x) < CROWD_REACH) return true;
  return false;
}

function workNear(sim: Sim, v: Vehicle): boolean {
  for (const z of sim.workZonesNow) if (z.truck !== v.id && Math.abs(z.x - v.x) < z.r + WORK_ZONE_MARGIN) return true;
  return false;
}

/** Speed factor from what slows the street down around the vehicle. */
function slowdowns(sim: Sim, v: Vehicle, road: RoadNow): number {
  if (v.siren) return 1;
  const officer = sim.orderly(v.x);
  const crowd = road.crowded && crowdNear(sim, v.x) && !officer;
  const working = road.working && workNear(sim, v);
  if (!officer && !crowd && !working) return 1;
  return (officer ? OFFICER_SLOW : 1) * (crowd ? CROWD_SLOW : 1) * (working ? WORK_ZONE_SLOW : 1);
}

/** Lane traffic that a vehicle merging into `lane` waits for. */
function mergeBlocked(sim: Sim, v: Vehicle, lane: number): boolean {
  for (const o of sim.vehicles) {
    if (o === v || o.state !== 'moving' || o.dir !== v.dir || o.speed <= MERGE_MOVING) continue;
    if (Math.abs(o.y - lane) > MERGE_LANE) continue;
    const rel = (o.x - v.x) * v.dir;
    if (rel >= -MERGE_BEHIND && rel <= (v.length + o.length) / 2 + MERGE_AHEAD) return true;
  }
  return false;
}

/** A stuck driver creeps after a slow leader and sooner or later loses patience. */
function creep(sim: Sim, v: Vehicle, lead: Lead, free: number, stopping: number, dt: number): number {
  const hurry = v.hurry ?? 0;
  if (!lead.vehicle || lead.vehicle.speed >= CREEP_LEADER || free >= CREEP_GAP) {
    v.stuckT = 0;
    return stopping;
  }
  const pulse = Math.max(0, Math.sin(sim.elapsed * (CREEP_PULSE + CREEP_PULSE_PER_HURRY * hurry) + v.id));
  const crawl = (CRAWL + CRAWL_PER_HURRY * hurry) * (CRAWL_LOW + (1 - CRAWL_LOW) * pulse) + CRAWL_MIN;
  v.stuckT = (v.stuckT ?? 0) + dt;
  if (v.stuckT > HONK_AFTER && sim.rand() < SPEAK_UP * dt) {
    const rider = riderOf(sim, v);
    if (hurry > HONKS_FROM) {
      sim.emit('vehicle', 'honk', v.id, { x: v.x });
      if (rider && !rider.say) sim.talk(rider, 'traffic.honk', ...HONK_LINE);
    } else if (rider) {
      sim.talk(rider, 'traffic.calm', ...CALM_LINE);
    }
    v.stuckT = 0;
  }
  return Math.min(stopping, crawl);
}

function park(sim: Sim, v: Vehicle, lane: number, dt: number): void {
  // A double-parking vehicle keeps to its lane and stands there with its hazard lights on.
  const kerb = v.doubleParked ? lane : sim.config.parkY;
  const target = v.targetX as number;
  const n = Math.abs(target - v.x);
  v.blink = n < PARK_BLINK;
  const y = kerb + (lane - kerb) * Math.min(1, n / PARK_EASE);
  v.y = n < PARK_EASE ? y : v.y + (y - v.y) * Math.min(1, PARK_RATE * dt);
  if (n >= PARK_AT || v.speed >= PARK_SPEED) return;
  v.x = target;
  v.y = kerb;
  v.state = 'parked';
  v.speed = 0;
  v.blink = Boolean(v.doubleParked);
  sim.emit('vehicle', 'parked', v.id, { x: v.x });
  const rider = sim.personById(v.riderId);
  if (rider) sim.onParked(rider, v);
}

function keepLane(sim: Sim, v: Vehicle, lane: number, two: boolean, merging: boolean, dt: number): void {
  const cfg = sim.config;
  const hurry = v.hurry ?? 0;
  const pullOver = v.dir === 1 ? cfg.laneNearY + PULL_OVER_NEAR : cfg.parkY + PULL_OVER_FAR;
  const target = v.yielding ? pullOver : lane + (v.lat ?? 0);
  const astray = Math.abs(v.y - target) > BLINK_OFF;
  v.blink = Boolean(v.yielding) || (!two && astray);
  if (merging) return;
  const rate = two ? STEER_TWO + STEER_TWO_PER_HURRY * hurry : v.yielding ? STEER_YIELDING : STEER;
  v.y += (target - v.y) * Math.min(1, rate * dt);
}

function driveOne(sim: Sim, v: Vehicle, road: RoadNow, dt: number): void {
  const cfg = sim.config;
  const kind = vehicleKinds.items.get(v.defId);
  const kindSpeed = kind ? kind.speed : v.speed;
  const two = isTwoWheeler(v);
  const lane = v.dir === 1 ? cfg.laneNearY : cfg.laneFarY;
  const s = v.x * v.dir;
  const len = v.length;

  const yielding = startYielding(sim, v, road);
  if (yielding && !v.yielding) {
    const rider = riderOf(sim, v);
    if (rider) sim.talk(rider, 'yield.siren', ...YIELD_LINE);
  }
  v.yielding = yielding;

  if (v.hurry === undefined) {
    v.hurry = hurryOf(v.id);
    v.lat = two ? ownOffset(v.id) : 0;
  }
  swerve(sim, v, two, road);

  const lead = findLeader(sim, v);
  let c = s + lead.gap;
  const parking = v.targetX !== null;
  if (two && !v.siren && !yielding && !parking && Math.abs(v.y - lane) <= WEAVE_LANE) {
    weave(sim, v, lane, lead, kindSpeed, dt);
  }

  const zebraM = zebraNear(cfg, v.dir);
  const zebraH = zebraFar(cfg, v.dir);
  const front = s + len / 2;
  const onZebra = front > zebraM && s - len / 2 < zebraH;
  const atZebra = zebraStop(sim, v, lane, zebraM, road.walkers);
  const inLane = laneStop(sim, v, lane, onZebra, road.walkers);
  let pedStop: number | null = inLane;
  if (atZebra !== null) {
    c = Math.min(c, atZebra);
    pedStop = pedStop === null ? atZebra : Math.min(pedStop, atZebra);
  }
  if (inLane !== null) c = Math.min(c, inLane);
  countPedWait(v, pedStop, dt);

  if (road.light !== 'green' && !v.siren) {
    const line = v.dir === 1 ? cfg.stopLineRight : -cfg.stopLineLeft;
    const braking = (v.speed * v.speed) / BRAKE;
    const held = front <= line + LINE_PASSED && (road.light === 'red' || line - front > braking);
    if (held) c = Math.min(c, line - LINE_GAP - len / 2);
  }
  if (!onZebra && c + len / 2 > zebraM && c - len / 2 < zebraH) c = Math.min(c, zebraM - ZEBRA_GAP - len / 2);

  const merging = !parking && Math.abs(v.y - lane) > MERGE_OFF && mergeBlocked(sim, v, lane);
  if (merging) c = s;
  if (parking) c = Math.min(c, (v.targetX as number) * v.dir);

  const free = Math.max(0, c - s);
  const stopping = creep(sim, v, lead, free, Math.sqrt(BRAKE * free), dt);
  const q = (v.siren ? 1 : PACE + PACE_PER_HURRY * (v.hurry ?? 0)) * road.flood;
  const cruise = kindSpeed * (v.siren ? SIREN_SPEED : 1) * (yielding ? YIELD_SPEED : 1) * slowdowns(sim, v, road) * q;
  const target = Math.min(cruise, stopping);
  v.speed = target > v.speed ? Math.min(target, v.speed + ACCEL * dt) : target;
  const move = Math.min(v.speed * dt, free);
  v.x += v.dir * move;
  v.odometer += move;

  if (parking) {
    park(sim, v, lane, dt);
    return;
  }
  keepLane(sim, v, lane, two, merging, dt);
  if ((v.x - v.exitX) * v.dir > 0 && sim.offscreen(v.x, v.dir, len)) {
    v.state = 'gone';
    const rider = sim.personById(v.riderId);
    if (rider && rider.vehicleId === v.id) rider.state = 'gone';
  }
}

simMethods({
  updateVehicles(dt: number): void {
    lapseUnmannedHold(this);
    let road: RoadNow | null = null;
    const vehicles = this.vehicles;
    for (let i = 0; i < vehicles.length; i++) {
      const v = vehicles[i];
      if (v.state === 'gone' || v.crash || v.scripted) continue;
      if ((v.halt ?? 0) > 0) {
        v.halt = Math.max(0, (v.halt ?? 0) - dt);
        v.speed = 0;
        continue;
      }
      if (stepYard(this, v, dt)) continue;
      // Nothing is left standing in a lane for good: a double-parked vehicle whose rider has left the world is cleared away.
      if (standsInLane(v) && !this.personById(v.riderId)) v.state = 'gone';
      if (v.state !== 'moving') continue;
      road ??= roadNow(this);
      driveOne(this, v, road, dt);
    }
  },
});
