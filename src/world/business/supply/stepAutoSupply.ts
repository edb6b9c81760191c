// The automatic restock: while the stalls are open, each owned lot that runs
// low orders its supplies, the hero phoning for a lot nobody staffs.

import type { Sim } from '../../Sim';

/** The hero's phone call for supplies: always said, for 2 s. */
const SUPPLY_CALL_LINE = [1, 2] as const;

export function stepAutoSupply(sim: Sim): void {
  if (sim.phase !== 'open' || !sim.autoSupply) return;
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const slot = owned[i];
    if (!sim.needsSupply(slot)) continue;
    const refusal = sim.orderSupply(slot.index, sim.supplyFill);
    const unstaffed = !sim.workers.some((w) => w.slot === slot.index);
    if (refusal === null && unstaffed) sim.talk(sim.hero, 'supply.call', ...SUPPLY_CALL_LINE);
  }
}
