// Worlds for the save tests: stepped through whole days as the HUD runs
// them, saved and loaded the way storage hands the records back.

import { defaultWorldConfig, Lcg, parseWorld, stringifyWorld } from '../../../shared';
import { Sim } from '../../index';
import type { GameSave } from '../GameSave';
import { STEP } from '../../__tests__';

export { WHOLE_DAYS } from '../../__tests__';

/** A world whose camera looks at the stand, so that the street's people and talk run. */
export function watchedWorld(seed: number, dayLength = defaultWorldConfig.dayLength): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength }, seed);
  sim.viewLeft = 400;
  sim.viewRight = 1480;
  return sim;
}

/** Steps, starting each next day from its summary. */
export function play(sim: Sim, seconds: number): void {
  const steps = Math.round(seconds / STEP);
  for (let i = 0; i < steps; i++) {
    sim.update(STEP);
    if (sim.phase === 'summary') sim.startDay();
  }
}

/** The save as it comes back from storage: plain JSON. */
export function stored(save: GameSave): Record<string, unknown> {
  return JSON.parse(JSON.stringify(save)) as Record<string, unknown>;
}

/** The snapshot's world record as it comes back from storage. */
export function storedSnapshot(sim: Sim): unknown {
  return parseWorld(stringifyWorld(sim.worldSnapshot()));
}

/** A fresh world (of another seed) with the save loaded. */
export function loaded(save: GameSave | Record<string, unknown>, dayLength?: number): Sim {
  const sim = watchedWorld(7, dayLength);
  sim.load(save);
  return sim;
}

/**
 * The generator's state, the meeting clock and the street's passing crowd
 * state (the hotspots of the moment, flashes, who grumbled at an animal and
 * which pop-up showed when) are transient, never saved: a loaded world draws from the seed its caller
 * gave it and finds its crowds afresh. To compare two worlds step by step,
 * both get the same of each from here on.
 */
export function runAlike(original: Sim, copy: Sim, state = 12345): void {
  const ga = new Lcg(state);
  const gb = new Lcg(state);
  (original as { rand: () => number }).rand = () => ga.next();
  (copy as { rand: () => number }).rand = () => gb.next();
  copy.meetT = original.meetT;
  copy.hotspotsNow = structuredClone(original.hotspotsNow);
  copy.flashes = structuredClone(original.flashes);
  copy.prevSpots = structuredClone(original.prevSpots);
  copy.petGrumpAt = structuredClone(original.petGrumpAt);
  copy.shopDramaAt = structuredClone(original.shopDramaAt);
  // The story director's watches and countdown live outside the save.
  Object.assign(copy.director, structuredClone({ watch: original.director.watch, checkT: original.director.checkT, choosing: original.director.choosing }));
  copy.storySay = structuredClone(original.storySay);
  copy.secretPullAt = structuredClone(original.secretPullAt);
}

export function text(value: unknown): string {
  return stringifyWorld(value);
}
