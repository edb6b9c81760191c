// The lots' tables over a step: how long a lot has waited for them, and the
// stowing of extra tables nobody watches.

import type { Sim } from '../Sim';

/** Seconds before an extra table with nobody to watch it is stowed. */
const STOW_AFTER = 25;

/** How long each lot has waited for its tables, and the stowing of tables beyond the lot's count. */
export function stepTables(sim: Sim, dt: number): void {
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const slot = owned[i];
    const tables = sim.tableCount(slot);
    const waiting = sim.phase === 'open' && !sim.raid && !slot.setup && !slot.paused && slot.tablesOut < tables;
    slot.tableWait = waiting ? (slot.tableWait ?? 0) + dt : 0;

    if (slot.tablesOut <= tables) continue;
    const staffed = sim.workers.some((w) => w.slot === slot.index && w.shift === 'working');
    const hauled = sim.raid?.slots?.includes(slot.index) ?? false;
    if (staffed || hauled) continue;
    const heroStowing = sim.hero.task?.kind === 'table' && sim.hero.task.slot === slot.index;
    slot.stowT = heroStowing ? 0 : (slot.stowT ?? 0) + dt;
    if (slot.stowT > STOW_AFTER) {
      slot.tablesOut -= 1;
      slot.stowT = 0;
    }
  }
}
