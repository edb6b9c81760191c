// Measures the world's fixed step: a scenario builds and drives one seeded
// world through whole days at the main loop's step with no renderer, and
// the figures are printed. Nothing here passes or fails.
//
// The clock is read here, outside src/world, so the world itself stays pure.

import { performance } from 'node:perf_hooks';
import { DEFAULT_SEED, Sim } from '../../src/world/index';

export const STEP = 1 / 60;
/** The fixed view window every scenario starts with: the stand and the first lots. */
export const VIEW = { left: 400, right: 1480 } as const;

export interface SimScenario {
  name: string;
  days: number;
  /** Prepares the world after construction (liveliness, a stall, cash...). */
  setup?: (sim: Sim) => void;
  /** Runs between steps, as the HUD's answers do. */
  between?: (sim: Sim) => void;
  /** Once the run is over: lines of its own figures for the report (and any tidying up). */
  finish?: (sim: Sim) => string[];
}

export interface SimBenchResult {
  name: string;
  days: number;
  steps: number;
  seconds: number;
  meanMs: number;
  p99Ms: number;
  people: { last: number; peak: number };
  vehicles: { last: number; peak: number };
  extra: string[];
}

/** The scenario's world of this seed, prepared and showing the bench's view window. */
export function scenarioWorld(scenario: SimScenario, seed = DEFAULT_SEED): Sim {
  const sim = new Sim(undefined, seed);
  sim.viewLeft = VIEW.left;
  sim.viewRight = VIEW.right;
  scenario.setup?.(sim);
  return sim;
}

/**
 * Drives the world through the scenario's days: `step` advances it one step,
 * `dayOver` (if given) sees each day's summary before the next day starts.
 */
export function driveDays(sim: Sim, scenario: SimScenario, step: () => void, dayOver?: () => void): void {
  const lastDay = sim.day + scenario.days - 1;
  for (;;) {
    step();
    if (sim.phase === 'summary') {
      dayOver?.();
      if (sim.day >= lastDay || sim.gameOver) return;
      sim.startDay();
    }
    scenario.between?.(sim);
  }
}

export function measure(scenario: SimScenario): SimBenchResult {
  const sim = scenarioWorld(scenario);
  const times: number[] = [];
  let peakPeople = 0;
  let peakVehicles = 0;
  const started = performance.now();
  driveDays(sim, scenario, () => {
    const t0 = performance.now();
    sim.update(STEP);
    times.push(performance.now() - t0);
    peakPeople = Math.max(peakPeople, sim.people.length);
    peakVehicles = Math.max(peakVehicles, sim.vehicles.length);
  });
  const seconds = (performance.now() - started) / 1000;
  const sorted = [...times].sort((a, b) => a - b);
  return {
    name: scenario.name,
    days: scenario.days,
    steps: times.length,
    seconds,
    meanMs: times.reduce((a, b) => a + b, 0) / times.length,
    p99Ms: sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.99))],
    people: { last: sim.people.length, peak: peakPeople },
    vehicles: { last: sim.vehicles.length, peak: peakVehicles },
    extra: scenario.finish?.(sim) ?? [],
  };
}

export function report(r: SimBenchResult): string {
  const rate = Math.round(r.steps / r.seconds).toLocaleString('en-US');
  return [
    `${r.name}: seed ${DEFAULT_SEED} · ${r.days} whole days · view ${VIEW.left}–${VIEW.right} · step 1/60 s`,
    `  steps ${r.steps} in ${r.seconds.toFixed(2)} s → ${rate} steps/s`,
    `  step time mean ${r.meanMs.toFixed(4)} ms · p99 ${r.p99Ms.toFixed(4)} ms`,
    `  people ${r.people.last} (peak ${r.people.peak}) · vehicles ${r.vehicles.last} (peak ${r.vehicles.peak})`,
    ...r.extra.map((line) => `  ${line}`),
  ].join('\n');
}
