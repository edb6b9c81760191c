// What a build or upgrade keeps of its crew on top of the setup record, and
// how the crew's people and truck are looked up from it.

import { tierDef } from '../../../../content';
import type { Sim } from '../../../Sim';
import type { Person, Slot, Vehicle } from '../../../records';
import type { SetupJob } from '../../stallBuild';

declare module '../../stallBuild' {
  interface SetupJob {
    /** Pieces still to move in a shuttle phase: "umbrella", "table", "crate", "bag". */
    items?: string[];
    /** Umbrellas moved in the running shuttle phase. */
    moved?: number;
    /** The old stand is being lifted onto the truck. */
    lift?: boolean;
    /** Tier art the view shows while the lot's real tier differs. */
    showTier?: number;
  }
  interface SetupBill {
    /** Who settled the bill. */
    by?: 'auto' | 'hero';
  }
}

/** The phases in which the hand-over waits for somebody to receive the lot. */
export const HANDOVER_PHASES: ReadonlySet<string> = new Set(['covered', 'unveil', 'sweep', 'chairs']);
/** The phases that need the truck and both porters. */
export const TRUCK_PHASES: ReadonlySet<string> = new Set(['delivering', 'haul', 'unload', 'carry', 'build', 'fit']);

export interface Crew {
  porters: Person[];
  truck: Vehicle | null;
}

export function crewOf(sim: Sim, setup: SetupJob): Crew {
  const porters: Person[] = [];
  for (const id of setup.porters) {
    const p = sim.personLive(id);
    if (p) porters.push(p);
  }
  const truck = setup.truck === null ? undefined : sim.vehicleById(setup.truck);
  return { porters, truck: truck && truck.state !== 'gone' ? truck : null };
}

/** An upgrade into a shop or a building front is built on the spot. */
export function buildsOnSpot(setup: SetupJob): boolean {
  if (!setup.up) return false;
  const art = tierDef(setup.up.to).art;
  return art === 'shop' || art === 'building';
}

/** An upgrade into an umbrella tier waits for its umbrellas to be fitted. */
export function umbrellaUpgrade(setup: SetupJob): boolean {
  return Boolean(setup.up) && tierDef(setup.up?.to ?? 1).art === 'umbrella';
}

export function enterPhase(setup: SetupJob, phase: string): void {
  setup.phase = phase;
  setup.t = 0;
}

/** The lot takes the tier its upgrade was bought for; a front tier takes its house off the vacated list. */
export function raiseTier(sim: Sim, slot: Slot, setup: SetupJob): void {
  if (!setup.up || slot.tier >= setup.up.to) return;
  slot.tier = setup.up.to;
  if (slot.tier >= 3) {
    const house = sim.houseAtSlot(slot.index);
    if (house) sim.vacated = sim.vacated.filter((key) => key !== house.key);
  }
}
