// Where people on the road make a vehicle stop: at the zebra while someone
// crosses or the officer holds traffic, and short of anyone standing in its
// lane. A driver kept waiting 12 s by people in the road edges on through.

import type { WorldConfig } from '../../shared';
import type { Sim } from '../Sim';
import type { Person, Vehicle } from '../records';
import { laterVehicleFields } from './newVehicle';

declare module '../records' {
  interface Vehicle {
    /** Seconds it has waited for walkers on the crossing. */
    pedWait?: number;
  }
}

laterVehicleFields('pedWait');

/** After this long waiting for people in the road a driver goes regardless, until the wait reaches PED_RESET. */
export const PED_PATIENCE = 12;
const PED_RESET = 16;
/** A person is in the road this far below the kerb, and in a lane this far to either side of its line. */
const OFF_KERB = 10;
const IN_LANE = 110;

type ZebraPlace = Pick<WorldConfig, 'zebra'>;

/** The middle of the crossing, where the officer holds traffic. */
export function zebraCentre(cfg: ZebraPlace): number {
  return (cfg.zebra[0] + cfg.zebra[1]) / 2;
}

/** On the stripes or a step beside them. */
function onStripes(cfg: ZebraPlace, x: number): boolean {
  return x >= cfg.zebra[0] - 20 && x <= cfg.zebra[1] + 20;
}

/** The near edge of the crossing along a vehicle's way. */
export function zebraNear(cfg: ZebraPlace, dir: -1 | 1): number {
  return dir === 1 ? cfg.zebra[0] : -cfg.zebra[1];
}

/** The far edge of the crossing along a vehicle's way. */
export function zebraFar(cfg: ZebraPlace, dir: -1 | 1): number {
  return dir === 1 ? cfg.zebra[1] : -cfg.zebra[0];
}

function outOfLane(cfg: WorldConfig, p: Person, lane: number): boolean {
  return p.y < cfg.curbY + OFF_KERB || Math.abs(p.y - lane) > IN_LANE;
}

const NO_ONE: readonly Person[] = [];

/**
 * Everyone on foot in either lane: the only people a vehicle can stop for.
 * Vehicles neither move anyone nor mount or unmount a rider, so one list
 * serves all vehicles of a step, which then test each person as before.
 * Mostly no one is out there, and no list is made.
 */
export function peopleInLanes(sim: Sim): readonly Person[] {
  const cfg = sim.config;
  const kerb = cfg.curbY + OFF_KERB;
  const people = sim.people;
  let found: Person[] | null = null;
  // By index, like the vehicles' other scans of every step: no iterator is made while the code is still cold.
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    // `outOfLane` for both lanes, its kerb test first: it rules out nearly everyone.
    if (p.y < kerb || p.mounted) continue;
    if (Math.abs(p.y - cfg.laneNearY) > IN_LANE && Math.abs(p.y - cfg.laneFarY) > IN_LANE) continue;
    (found ??= []).push(p);
  }
  return found ?? NO_ONE;
}

function isDirecting(p: Person): boolean {
  return p.state === 'directing';
}

// The place tests come first: they rule out nearly everyone. The crossing's
// band lies inside the lane's of `outOfLane`.
function onCrossing(sim: Sim, p: Person, lane: number): boolean {
  const cfg = sim.config;
  if (!onStripes(cfg, p.x) || p.y < cfg.curbY + OFF_KERB || p.y > cfg.laneNearY + 120 || Math.abs(p.y - lane) > 105) {
    return false;
  }
  if (p.mounted || p.kind === 'animal' || isDirecting(p)) return false;
  return p.state !== 'crossWait' || sim.crossing(p);
}

function someoneCrossing(sim: Sim, walkers: readonly Person[], lane: number): boolean {
  for (let i = 0; i < walkers.length; i++) if (onCrossing(sim, walkers[i], lane)) return true;
  return false;
}

/**
 * The stop before the zebra (its near edge `near`) when someone of `walkers`
 * crosses or the officer holds traffic, else null.
 */
export function zebraStop(sim: Sim, v: Vehicle, lane: number, near: number, walkers: readonly Person[]): number | null {
  const s = v.x * v.dir;
  const front = s + v.length / 2;
  if (front > near + 2 || (v.pedWait ?? 0) >= PED_PATIENCE) return null;
  if (sim.zebraHold <= 0 && !someoneCrossing(sim, walkers, lane)) return null;
  return near - 10 - v.length / 2;
}

/** The nearest stop short of a person of `walkers` standing ahead in the vehicle's lane, else null. */
export function laneStop(sim: Sim, v: Vehicle, lane: number, onZebra: boolean, walkers: readonly Person[]): number | null {
  if ((v.pedWait ?? 0) >= PED_PATIENCE) return null;
  const cfg = sim.config;
  const s = v.x * v.dir;
  const front = s + v.length / 2;
  const swerved = Math.abs(v.lat ?? 0) >= 60;
  let stop: number | null = null;
  for (let i = 0; i < walkers.length; i++) {
    const p = walkers[i];
    if (outOfLane(cfg, p, lane)) continue;
    if (p.state === 'gone' || p.mounted || isDirecting(p) || (p.state === 'crossWait' && !sim.crossing(p))) continue;
    if (p.cast && (Math.abs(p.x - v.x) < v.length / 2 + 12 || swerved)) continue;
    const ps = p.x * v.dir;
    if (ps <= s) continue;
    if (onZebra && onStripes(cfg, p.x) && Math.abs(ps - front) > 30) continue;
    const limit = ps - v.length / 2 - 60;
    if (stop === null || limit < stop) stop = limit;
  }
  return stop;
}

/** How long the vehicle has stood before people in the road. */
export function countPedWait(v: Vehicle, stop: number | null, dt: number): void {
  const s = v.x * v.dir;
  let wait = v.pedWait ?? 0;
  if (wait >= PED_PATIENCE) {
    wait += dt;
    if (wait > PED_RESET) wait = 0;
  } else if (stop !== null && v.speed < 5 && Math.abs(stop - s) <= 4) {
    wait += dt;
  } else if (stop === null || stop - s > 40) {
    wait = 0;
  }
  v.pedWait = wait;
}
