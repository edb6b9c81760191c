// Every person once per step: the common frame (movement measures, doors,
// speech, scenes, reactions, riding) and then the behaviour of its state.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { SHOPPER_MARK } from '../houses/shoppers';
import { stepBubble } from '../talk/speak';
import { stateStep } from './personStates';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** Seconds it has stood still, and the point where. */
    idleT?: number;
    idleAt?: number;
    idleY?: number;
    /** How often it flipped direction lately, the x it was last measured at, and its last heading. */
    jitter?: number;
    jitX?: number;
    jitDir?: number;
    /** Has reached its stop. */
    approach?: boolean;
    /** Has reached the spot its current state works at (a counter, the hero, a vendor ...). */
    onSpot?: boolean;
  }
}

laterPersonFields('idleT', 'idleAt', 'idleY', 'jitter', 'jitX', 'jitDir', 'approach', 'onSpot');

declare module '../Sim' {
  interface Sim {
    updatePeople(dt: number): void;
  }
}

const TWITCH_MOVE = 0.2;
const IDLE_NEAR = 1;
const DOOR_CHECKS = 0.2;
const COUNTER_STATES = new Set(['toStall', 'ordered', 'served']);

function measure(p: Person, dt: number, decay: number): void {
  const d = p.x - (p.jitX ?? p.x);
  p.jitter = (p.jitter ?? 0) * decay;
  if (Math.abs(d) > TWITCH_MOVE) {
    const sign = d > 0 ? 1 : -1;
    if (!p.mounted && p.jitDir !== undefined && sign !== p.jitDir) p.jitter += 1;
    p.jitDir = sign;
  }
  p.jitX = p.x;
  if (Math.abs(p.x - (p.idleAt ?? p.x)) + Math.abs(p.y - (p.idleY ?? p.y)) <= IDLE_NEAR && p.idleAt !== undefined) {
    p.idleT = (p.idleT ?? 0) + dt;
  } else {
    p.idleT = 0;
    p.idleAt = p.x;
    p.idleY = p.y;
  }
}

/** A walker heading for a door that can no longer be used gives up on it. */
function checkDoor(sim: Sim, p: Person): void {
  const door = p.doorX;
  if (door === null || p.mounted || p.kind === 'animal' || p.y < sim.config.facadeY - 2) return;
  if (p.state !== 'walking' && p.state !== 'entering') return;
  const shopper = p.qty === SHOPPER_MARK;
  if (!shopper && p.stopX !== door) return;
  // Residents may still go in behind a lowered shutter: people live there after the shop closes.
  if ((sim.elapsed * 4 + p.id) % 1 >= DOOR_CHECKS || sim.doorUsable(door, p.kind === 'resident')) return;
  if (shopper) sim.talk(p, 'shop.closed', 0.7, 2.2);
  p.doorX = null;
  p.approach = false;
  sim.leaveStreet(p, p.x >= sim.hero.x ? 1 : -1);
}

/** Riders go where their vehicle goes; a pillion whose ride is over is gone. */
function ride(sim: Sim, p: Person): void {
  if (!p.mounted && !p.pillion) return;
  const vehicle = sim.vehicleById(p.vehicleId);
  if (p.pillion && (!vehicle || vehicle.state === 'gone' || vehicle.pillion !== p.id)) {
    p.state = 'gone';
    return;
  }
  if (!p.mounted) return;
  if (!vehicle || vehicle.state === 'gone') {
    p.mounted = false;
    p.vehicleId = null;
    sim.leaveStreet(p, p.dir);
    return;
  }
  p.x = vehicle.x;
  p.y = vehicle.y;
  p.dir = vehicle.dir;
}

function stepPerson(sim: Sim, p: Person, dt: number, decay: number): void {
  if (p.state !== 'walking') p.approach = false;
  measure(p, dt, decay);
  if (p.standSpot !== undefined && !COUNTER_STATES.has(p.state)) p.standSpot = undefined;
  checkDoor(sim, p);
  stepBubble(p, dt);
  if (p.cast) return;
  if (p.react) {
    sim.updateReact(p, dt);
    return;
  }
  ride(sim, p);
  if (p.state === 'gone') return;
  stateStep(p.state)?.(sim, p, dt);
}

simMethods({
  updatePeople(dt: number): void {
    // People who join during the step (followers, buyers called out of a house) start with the next one.
    const n = this.people.length;
    // The direction-flip measure fades with a half-life of 2 ln 2 s.
    const decay = Math.exp(-dt / 2);
    for (let i = 0; i < n; i++) {
      const p = this.people[i];
      if (p.state !== 'gone') stepPerson(this, p, dt, decay);
    }
  },
});
