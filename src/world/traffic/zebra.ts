// The zebra crossing: pedestrians waiting at the near kerb and crossing on
// red or when the traffic officer holds the cars, and the officer's holds.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { zebraCentre } from './pedestrians';
import { registerStates } from '../streetLife/personStates';
import { moverLabels as L } from '../streetLife/streetTexts';

declare module '../records' {
  interface PersonStates {
    crossWait: true;
  }
}

declare module '../Sim' {
  interface Sim {
    /** The directing officer's work at the zebra: holding traffic while people cross. */
    csgtZebra(officer: Person, dt: number): void;
  }
}

const SIDE_POINTS = 7;
const SAFE_RED = 4;
const OFFICER_REACH = 260;
const HOLD = 6;
const HOLD_KEEP = 0.8;
const HOLD_LONGEST = 20;
const REST = 10;

// Scans of every step for each waiting walker, by index: no closure or iterator is made.
function vehicleAt(sim: Sim, x: number): boolean {
  const vehicles = sim.vehicles;
  for (let i = 0; i < vehicles.length; i++) {
    const v = vehicles[i];
    if (v.state === 'moving' && Math.abs(v.x - x) < v.length / 2 + 25) return true;
  }
  return false;
}

function someoneWaits(sim: Sim): boolean {
  const people = sim.people;
  for (let i = 0; i < people.length; i++) if (people[i].state === 'crossWait') return true;
  return false;
}

function officerAtZebra(sim: Sim): boolean {
  const centre = zebraCentre(sim.config);
  return sim.people.some((p) => p.state === 'directing' && !p.cast && Math.abs(p.x - centre) <= OFFICER_REACH);
}

/**
 * Only the officer at the zebra counts a hold down; one who goes off duty, is
 * drawn into a scene or leaves the street mid-hold would otherwise leave the
 * traffic stopping at an empty crossing for good.
 */
export function lapseUnmannedHold(sim: Sim): void {
  if (sim.zebraHold <= 0 || officerAtZebra(sim)) return;
  sim.zebraHold = 0;
  sim.zebraRest = REST;
}

/** Steps aside along the stripes to the first point no vehicle stands on. */
function sideStep(sim: Sim, p: Person, dt: number): void {
  const [from, to] = sim.config.zebra;
  for (let i = 0; i < SIDE_POINTS; i++) {
    const x = from + 20 + ((to - from - 40) * i) / (SIDE_POINTS - 1);
    if (vehicleAt(sim, x)) continue;
    const step = sim.config.walkSpeed * dt;
    p.dir = x >= p.x ? 1 : -1;
    p.x = Math.abs(x - p.x) <= step ? x : p.x + p.dir * step;
    sim.moved(p, L.zebraAside);
    return;
  }
}

function mayGo(sim: Sim, p: Person): boolean {
  if (sim.crossing(p)) return true;
  if (sim.zebraHold > 0) return !vehicleAt(sim, p.x);
  if (sim.light !== 'red' || sim.redLeft < SAFE_RED) return false;
  return !sim.vehicles.some((v) => v.speed > 15 && Math.abs(v.x - p.x) < v.length / 2 + 90);
}

registerStates({
  crossWait(sim, p, dt) {
    if (vehicleAt(sim, p.x)) {
      sideStep(sim, p, dt);
      return;
    }
    if (!mayGo(sim, p)) {
      if (p.stopX !== p.x) p.dir = p.stopX > p.x ? 1 : -1;
      return;
    }
    const rushed = sim.zebraHold <= 0 && sim.light !== 'red';
    const pace = rushed ? (p.body === 'elder' ? 1.5 : 2.3) : 1;
    if (!sim.walkTo(p, p.x, sim.config.curbY - 10, dt, pace)) return;
    p.state = p.kind === 'stall' ? 'toStall' : 'walking';
  },
});

simMethods({
  csgtZebra(officer: Person, dt: number): void {
    if (Math.abs(officer.x - zebraCentre(this.config)) > OFFICER_REACH) return;
    this.zebraRest = Math.max(0, this.zebraRest - dt);
    const waiting = someoneWaits(this);
    if (this.zebraHold > 0) {
      this.zebraHold -= dt;
      this.zebraHeld += dt;
      officer.dir = 1;
      if (waiting && this.zebraHeld < HOLD_LONGEST) this.zebraHold = Math.max(this.zebraHold, HOLD_KEEP);
      if (this.zebraHold <= 0 || !waiting) {
        this.zebraHold = 0;
        this.zebraRest = REST;
        this.talk(officer, 'csgt.go');
      }
      return;
    }
    if (!waiting) return;
    if (this.light !== 'red' && this.zebraRest <= 0 && this.rand() < 0.5 * dt) {
      this.zebraHold = HOLD;
      this.zebraHeld = 0;
      this.talk(officer, 'csgt.hold');
    } else if (this.zebraRest > 0 && !officer.say && this.rand() < 0.1 * dt) {
      this.talk(officer, 'csgt.wait', 0.8);
    }
  },
});
