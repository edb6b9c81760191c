// Small helpers for tests that drive a world.

import { stringifyWorld } from '../../shared';
import { Sim, type Person, type PersonKind, type Vehicle, type WorldInputs } from '../index';

export const STEP = 1 / 60;

/**
 * Tests that step the whole street through whole days may take this long. It
 * is there to catch a hang: on a loaded two-core machine such a test runs many
 * times its idle time.
 */
export const WHOLE_DAYS = 20 * 60_000;

export function newWorld(seed?: number, inputs?: Partial<WorldInputs>): Sim {
  return new Sim(undefined, seed, inputs);
}

/** Puts the clock at game hour h. */
export function setHour(sim: Sim, h: number): void {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((h - dayStartHour) * dayLength) / (dayEndHour - dayStartHour);
}

/** A new world with its clock at game hour h. */
export function worldAt(h: number, seed?: number): Sim {
  const sim = newWorld(seed);
  setHour(sim, h);
  return sim;
}

export const plainLook = { shirt: 0, pants: 0, head: 'cap', accent: 0, top: 'tee' };

/** A person of the kind on the sidewalk at x 700, with the fields a test sets. */
export function putPerson(sim: Sim, kind: PersonKind, over: Partial<Person> = {}): Person {
  const p = sim.newPerson(kind, null, plainLook, 700, sim.config.walkY, 1);
  Object.assign(p, over);
  sim.people.push(p);
  return p;
}

/** A new motorbike of the rider at the world's origin, not on the street. */
export function newBike(sim: Sim, rider: Person): Vehicle {
  return sim.newVehicle({
    defId: 'xemay',
    x: 0,
    y: 0,
    dir: 1,
    riderId: rider.id,
    exitX: 0,
    targetX: null,
    speed: 0,
    length: 0,
    blink: false,
    model: 'wave',
    color: 0,
  });
}

export function stepFor(sim: Sim, seconds: number): void {
  const steps = Math.round(seconds / STEP);
  for (let i = 0; i < steps; i++) sim.update(STEP);
}

/** Steps until the day reaches its summary (at most one day and a minute). */
export function runToSummary(sim: Sim): void {
  const limit = Math.ceil((sim.config.dayLength + 60) / STEP);
  for (let i = 0; i < limit && sim.phase !== 'summary'; i++) sim.update(STEP);
}

/** Everything the world holds of its own, as text: less the bus with its listeners and what it is given from outside. */
export function worldState(sim: Sim): string {
  const { bus: _bus, inputs: _inputs, ...fields } = sim as unknown as Record<string, unknown>;
  return stringifyWorld(fields);
}
