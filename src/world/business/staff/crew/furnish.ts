// The porters set the lot's tables out from the truck, one table each at a
// time, each to its own place, in order.

import { simMethods } from '../../../extendSim';
import type { Person, Slot } from '../../../records';
import type { SetupJob } from '../../stallBuild';
import { crewOf } from './crewRecord';
import { waitedAt } from './shuttle';

declare module '../../../Sim' {
  interface Sim {
    /** The truck still brings tables the lot is missing. */
    furnishing(slot: Slot): boolean;
    /** Sets tables out from the parked truck; true while busy. */
    furnish(slot: Slot, setup: SetupJob, dt: number, porters?: Person[]): boolean;
  }
}

const TABLE_PACE = 0.8;
const SET_SECS = 0.7;
const TAKE_SECS = 0.6;

function holdsTable(p: Person): boolean {
  return p.holding === 'table';
}

simMethods({
  furnishing(slot: Slot): boolean {
    const setup = slot.setup;
    if (!setup) return false;
    const { porters, truck } = crewOf(this, setup);
    if (!truck || slot.tablesOut >= this.tableCount(slot)) return false;
    return (truck.cargo ?? 0) > 0 || porters.some(holdsTable);
  },

  furnish(slot: Slot, setup: SetupJob, dt: number, porters?: Person[]): boolean {
    const crew = crewOf(this, setup);
    const truck = crew.truck;
    if (!truck || truck.state !== 'parked') return false;
    const hands = porters ?? crew.porters;
    const count = this.tableCount(slot);
    const inHand = crew.porters.filter(holdsTable).length;
    truck.cargo = Math.min(truck.cargo ?? 0, Math.max(0, count - slot.tablesOut - inHand));
    if (slot.tablesOut >= count) {
      for (const p of crew.porters) if (holdsTable(p)) p.holding = null;
      return false;
    }
    const cfg = this.config;
    for (const p of hands) {
      if (holdsTable(p)) {
        const place = this.tableAt(slot, p.stopX);
        const there = this.walkTo(p, place.x + 50, place.y + 6, dt, TABLE_PACE);
        // Tables go out in order: one for a later place waits until the earlier ones are out.
        if (waitedAt(p, there && slot.tablesOut >= p.stopX, SET_SECS, dt)) {
          slot.tablesOut = Math.max(slot.tablesOut, p.stopX + 1);
          p.holding = null;
          this.talk(p, 'delivery.table', 0.35);
        }
      } else if ((truck.cargo ?? 0) > 0) {
        const dx = p.id === setup.porters[1] ? 40 : 0;
        const there = this.walkTo(p, truck.x + 150 + dx, cfg.parkY - 60, dt);
        if (waitedAt(p, there, TAKE_SECS, dt)) {
          truck.cargo = (truck.cargo ?? 0) - 1;
          p.stopX = slot.tablesOut + crew.porters.filter(holdsTable).length;
          p.holding = 'table';
        }
      }
    }
    return this.furnishing(slot);
  },
});
