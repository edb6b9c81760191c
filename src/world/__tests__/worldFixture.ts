// Small helpers for tests that drive a world.

import { Sim } from '../index';

export const STEP = 1 / 60;

/** Tests that step the whole street through whole days may take this long. */
export const WHOLE_DAYS = 120_000;

export function newWorld(seed?: number): Sim {
  return new Sim(undefined, seed);
}

/** Puts the clock at game hour h. */
export function setHour(sim: Sim, h: number): void {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((h - dayStartHour) * dayLength) / (dayEndHour - dayStartHour);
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
