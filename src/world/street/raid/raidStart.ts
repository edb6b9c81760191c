// The sidewalk raid's plan at the day's start, and its start at the hour:
// the lots with tables or a sign out, the neighbours with goods out, the
// clean pass, the truck and the fine.

import { policeLook } from '../../../shared';
import { simMethods, simStatics } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Slot } from '../../records';
import { driveToKerb } from '../../business/driveToKerb';
import { POLICE_TRUCK } from '../policeKit/truck';

declare module '../../Sim' {
  namespace Sim {
    /** Days a refused lot's tables and sign stay seized. */
    let RAID: { seizeDays: number };
  }
}

simStatics({ RAID: { seizeDays: 5 } });

const FIRST_DAY = 4;
const HOUR_FROM = 9;
const HOUR_SPREAD = 7;
const CHANCE = 0.15;
const CHANCE_TIPPED = 0.075;
const NEIGHBOUR_REACH = 950;
const UNPACK_AFTER = 0.8;
const BEYOND_VIEW = 500;
const BEYOND_CENTRE = 1400;
const FINE_BASE = 150;
const FINE_PER_TABLE = 60;
const FINE_PER_SIGN = 40;
const CLEAN_PASS_SECS = 2.6;
const CREW_PATIENCE = 999;

/** The lot's stall stands inside a building: raids leave it alone. */
export function inBuilding(sim: Sim, slot: Slot): boolean {
  return sim.tierOf(slot).art === 'building';
}

/** The fine for tables and signs out on the sidewalk (k). */
export function raidFine(tables: number, signs: number): number {
  return FINE_BASE + FINE_PER_TABLE * tables + FINE_PER_SIGN * signs;
}

/** Tables set out on the sidewalk: none on a packed or seized lot, whatever is still being stowed. */
function tablesOut(sim: Sim, slot: Slot): number {
  return Math.min(slot.tablesOut, sim.tableCount(slot));
}

function raidedSlots(sim: Sim): Slot[] {
  return sim.ownedSlots.filter((slot) => tablesOut(sim, slot) > 0 || sim.standeeOut(slot));
}

simMethods({
  planRaid(): void {
    this.raidPlan = null;
    if (this.day < FIRST_DAY || this.day <= this.planRaidQuiet) return;
    const tables = this.ownedSlots.some((slot) => this.tableCount(slot) > 0 && !inBuilding(this, slot));
    if (!tables) return;
    const chance = this.perk('attic_turn') ? CHANCE_TIPPED : CHANCE;
    if (this.rand() < chance) this.raidPlan = { day: this.day, at: HOUR_FROM + HOUR_SPREAD * this.rand(), warned: false };
  },

  startRaid(): void {
    const cfg = this.config;
    const slots = raidedSlots(this);
    const centre =
      slots.length > 0
        ? slots.reduce((sum, slot) => sum + this.counterX(slot), 0) / slots.length
        : (this.viewLeft + this.viewRight) / 2;
    const neighbors = this.houses(centre - NEIGHBOUR_REACH, centre + NEIGHBOUR_REACH)
      .filter((house) => this.gearOf(house).some((_, i) => this.gearOut(house, i)))
      .map((house) => ({ key: house.key, taken: 0 }));
    if (slots.length === 0) {
      this.emit('raid', 'clean', 0);
      this.talk(this.hero, 'raid.cleanPass', 1, CLEAN_PASS_SECS);
      this.unpackLater = this.hour + UNPACK_AFTER;
      if (neighbors.length === 0) return;
    }
    const from = Math.max(this.viewRight + BEYOND_VIEW, centre + BEYOND_CENTRE);
    const length = this.vehicleLength(POLICE_TRUCK);
    // A planned raid comes: with the kerb full the truck double-parks by the stalls.
    const stop = this.kerbStop(centre, length, from, true);
    if (stop === null) return;
    const at = stop.x;
    const driver = this.newPerson('npc', null, { ...policeLook }, from, cfg.laneFarY, -1);
    driver.raid = true;
    driver.patience = CREW_PATIENCE;
    const truck = driveToKerb(this, driver, { kind: POLICE_TRUCK, from, at, model: 'truck', color: 0xf4f6f8, cargo: 0, double: stop.double });
    truck.siren = false;
    const tables = slots.reduce((sum, slot) => sum + tablesOut(this, slot), 0);
    const signs = slots.filter((slot) => this.standeeOut(slot)).length;
    this.raid = {
      phase: 'arrive',
      t: 0,
      truck: truck.id,
      crew: [],
      fine: raidFine(tables, signs),
      slots: slots.map((slot) => slot.index),
      neighbors,
    };
    this.angelTrouble = { day: this.day, kind: 'raid' };
    this.emit('raid', 'arrive', 0, { x: at });
  },
});
