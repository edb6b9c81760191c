import type { Sim } from '../../Sim';

/** A prize ceremony, a raid, the gang's demand, a crash or a brawl holds the street: the visits wait. */
export function streetHeld(sim: Sim): boolean {
  return Boolean(sim.ceremony || sim.raid || sim.incident || sim.crash || sim.brawl);
}
