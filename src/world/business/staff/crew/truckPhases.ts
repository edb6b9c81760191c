// The crew's work with the truck: hauling the old gear away, building a
// front on the spot, unloading and carrying the covered load to the counter,
// and fitting the last pieces.

import { tierDef } from '../../../../content';
import { Sim } from '../../../Sim';
import type { Person, Slot, Vehicle } from '../../../records';
import type { SetupJob } from '../../stallBuild';
import { crewTexts } from '../texts';
import { buildsOnSpot, enterPhase, raiseTier, umbrellaUpgrade, type Crew } from './crewRecord';
import type { Point } from './shuttle';

declare module '../../../records' {
  interface PersonActions {
    point: true;
  }
}

const LOAD_PACE = 0.8;
const STAND_OFF = 150;
const LIFT_HOLD = 1.2;
const LIFT_GO = 1.4;
const UNLOAD_SECS = 1.2;
const BUILD_SIDE = 120;
const FALLEN_PIECES = 3;

/** Where the load rides: between the two porters carrying it. */
function loadBetween(setup: SetupJob, a: Person, b: Person): void {
  setup.cx = (a.x + b.x) / 2;
  setup.cy = Math.min(a.y, b.y) - 110;
}

/** Both porters walk to their points; true once both stand there. */
function bothTo(sim: Sim, a: Person, b: Person, pa: Point, pb: Point, dt: number, pace: number): boolean {
  const first = sim.walkTo(a, pa.x, pa.y, dt, pace);
  const second = sim.walkTo(b, pb.x, pb.y, dt, pace);
  return first && second;
}

function tailOf(sim: Sim, truck: Vehicle): Point {
  return { x: truck.x + 150, y: sim.config.parkY - 60 };
}

function counterOf(sim: Sim, slot: Slot): Point {
  return { x: sim.counterX(slot), y: sim.config.stallY + 24 };
}

/** Litter falls around the counter where the crew worked. */
export function dropAround(sim: Sim, slot: Slot, pieces: number): void {
  const cx = sim.counterX(slot);
  for (let i = 0; i < pieces; i++) {
    const x = cx + (sim.rand() - 0.5) * 380;
    const y = sim.config.stallY + 30 + sim.rand() * 50;
    sim.dropLitter(x, y);
  }
}

function haul(sim: Sim, slot: Slot, setup: SetupJob, [a, b]: Person[], truck: Vehicle, dt: number): void {
  if (!setup.lift) {
    setup.items ??= ['umbrella', 'umbrella', ...Array<string>(slot.tablesOut).fill('table'), 'crate'];
    const busy = sim.shuttle(setup, [a, b], counterOf(sim, slot), tailOf(sim, truck), dt, (item) => {
      if (item === 'table') slot.tablesOut = Math.max(0, slot.tablesOut - 1);
      if (item === 'umbrella' && (setup.moved = (setup.moved ?? 0) + 1) >= 2) setup.showTier = 1;
    });
    if (busy) return;
    setup.lift = true;
    setup.t = 0;
    return;
  }
  const cx = sim.counterX(slot);
  const y = sim.config.stallY + 24;
  if (setup.t < LIFT_GO) {
    // The clock waits at the lift until both porters have hold of the old stand.
    const there = bothTo(sim, a, b, { x: cx - STAND_OFF, y }, { x: cx + STAND_OFF, y }, dt, LOAD_PACE);
    if (!there) setup.t = Math.min(setup.t, LIFT_HOLD);
    return;
  }
  loadBetween(setup, a, b);
  const py = sim.config.parkY - 60;
  if (!bothTo(sim, a, b, { x: truck.x - 60, y: py }, { x: truck.x + 240, y: py }, dt, LOAD_PACE)) return;
  setup.lift = false;
  setup.items = undefined;
  setup.moved = 0;
  raiseTier(sim, slot, setup);
  if (umbrellaUpgrade(setup)) setup.showTier = 1;
  else setup.showTier = undefined;
  if (buildsOnSpot(setup)) {
    setup.cover = 0;
    enterPhase(setup, 'build');
    sim.emit('game', 'secretDone', 0, { story: 'build', text: crewTexts.building(tierDef(slot.tier).name) });
  } else {
    enterPhase(setup, 'unload');
  }
}

function build(sim: Sim, slot: Slot, setup: SetupJob, [a, b]: Person[], dt: number): void {
  const cx = sim.counterX(slot);
  const y = sim.config.stallY + 24;
  if (sim.walkTo(a, cx - BUILD_SIDE, y, dt)) a.action = 'rummage';
  if (sim.walkTo(b, cx + BUILD_SIDE, y, dt)) b.action = 'point';
  if (setup.t < Sim.BUILD_SECS) return;
  a.action = null;
  b.action = null;
  sim.talk(a, 'delivery.done');
  dropAround(sim, slot, FALLEN_PIECES);
  const tier = tierDef(slot.tier);
  sim.emit('stall', 'upgraded', slot.index, { kind: slot.stallId ?? '', tier: slot.tier, name: tier.name, x: cx });
  enterPhase(setup, 'fit');
  setup.items = ['crate', 'crate', 'bag'];
  setup.moved = 0;
}

function fit(sim: Sim, slot: Slot, setup: SetupJob, porters: Person[], truck: Vehicle, dt: number): void {
  const busy = sim.shuttle(setup, porters, tailOf(sim, truck), counterOf(sim, slot), dt, (item) => {
    if (item === 'umbrella' && (setup.moved = (setup.moved ?? 0) + 1) >= 2) setup.showTier = undefined;
  });
  if (busy) return;
  setup.items = undefined;
  if (buildsOnSpot(setup)) {
    setup.cover = 0;
    enterPhase(setup, 'sweep');
    dropAround(sim, slot, 1);
  } else {
    enterPhase(setup, 'covered');
  }
}

function unload(sim: Sim, setup: SetupJob, [a, b]: Person[], truck: Vehicle, dt: number): void {
  const py = sim.config.parkY - 60;
  const there = bothTo(sim, a, b, { x: truck.x - 60, y: py }, { x: truck.x + 240, y: py }, dt, 1);
  // The phase clock only counts once both stand at the truck.
  if (!there) setup.t = 0;
  else if (setup.t >= UNLOAD_SECS) enterPhase(setup, 'carry');
}

function carry(sim: Sim, slot: Slot, setup: SetupJob, [a, b]: Person[], dt: number): void {
  loadBetween(setup, a, b);
  const cx = sim.counterX(slot);
  const y = sim.config.stallY + 24;
  if (!bothTo(sim, a, b, { x: cx - STAND_OFF, y }, { x: cx + STAND_OFF, y }, dt, LOAD_PACE)) return;
  setup.cx = cx;
  setup.cy = y - 110;
  sim.talk(a, 'delivery.done');
  if (umbrellaUpgrade(setup)) {
    enterPhase(setup, 'fit');
    setup.items = ['umbrella', 'umbrella', 'crate'];
    setup.moved = 0;
  } else {
    enterPhase(setup, 'covered');
  }
  sim.emit('stall', 'delivered', slot.index, { kind: slot.stallId ?? '', x: cx });
  if (setup.up) {
    const tier = tierDef(slot.tier);
    sim.emit('stall', 'upgraded', slot.index, { kind: slot.stallId ?? '', tier: slot.tier, name: tier.name, x: cx });
  }
}

/** One step of the truck phases after the delivery; without the truck and both porters the load is simply there. */
export function stepTruckPhase(sim: Sim, slot: Slot, setup: SetupJob, crew: Crew, dt: number): void {
  const { porters, truck } = crew;
  if (porters.length < 2 || !truck) {
    // Nobody is left to carry on: the lot gets what it paid for, covered and ready to hand over.
    raiseTier(sim, slot, setup);
    setup.showTier = undefined;
    setup.items = undefined;
    setup.lift = false;
    enterPhase(setup, 'covered');
    return;
  }
  if (setup.phase === 'haul') haul(sim, slot, setup, porters, truck, dt);
  else if (setup.phase === 'build') build(sim, slot, setup, porters, dt);
  else if (setup.phase === 'fit') fit(sim, slot, setup, porters, truck, dt);
  else if (setup.phase === 'unload') unload(sim, setup, porters, truck, dt);
  else if (setup.phase === 'carry') carry(sim, slot, setup, porters, dt);
}
