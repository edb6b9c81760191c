// The raid on the street: the crew gets out, inspects the raided lots one
// after another, waits for the player's answer, hauls off the tables and
// the neighbours' goods, and drives away.

import { policeLook } from '../../../shared';
import { dialogueLines } from '../../../content';
import { simMethods } from '../../extendSim';
import { pick } from '../../core/pick';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { Raid } from '../raids';
import { militiaLook } from '../policeKit/truck';
import { cueAt } from '../react/cues';
import { livePeople } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    /** The hauler's next piece of the neighbours' goods; true while there is hauling to do. */
    haulNeighbor(raid: Raid, hauler: Person, truck: Vehicle, dt: number): boolean;
  }
}

const CREW_LEFT = [40, 70, 100];
const INSPECT_EACH = 3;
const INSPECT_SPOTS = [-60, 130, 220];
const BELOW_STAND = 60;
const BELOW_STAND_SPREAD = 20;
const WARN_SECS = 2.6;
const PLEAD_SECS = 3;
const HAUL_LINE = 0.5;
const HAUL_PACE = 1;
const NEIGHBOUR_TO = 1.6;
const NEIGHBOUR_BACK = 1.5;
const SEIZE_NEIGHBOUR_DAYS = 3;
const DOOR_RISE = 170;
const NEIGHBOUR_CRY = 'Ối, đồ của tui!';
const CRY_KEY = 'raid.neighborCry';
const BOARD_LEFT = 30;
const LEAVE_AFTER = 0.5;
const UNPACK_AFTER = 0.8;
const CREW_PATIENCE = 999;

function crewOf(sim: Sim, raid: Raid): Person[] {
  return livePeople(sim, raid.crew);
}

function arrive(sim: Sim, raid: Raid, truck: Vehicle): void {
  if (truck.state !== 'parked') return;
  const looks = [policeLook, militiaLook, militiaLook];
  raid.crew = looks.map((look, role) => {
    const p = sim.newPerson('police', null, { ...look }, truck.x - CREW_LEFT[role], sim.config.parkY - 50, -1);
    p.state = 'npc';
    p.raid = true;
    p.stopX = role;
    p.patience = CREW_PATIENCE;
    sim.people.push(p);
    return p.id;
  });
  nextPhase(raid, 'inspect');
}

function inspect(sim: Sim, raid: Raid, crew: Person[], dt: number): void {
  const officer = crew[0];
  if (raid.slots.length === 0) {
    if (officer) sim.talk(officer, 'raid.warn', 1, WARN_SECS);
    nextPhase(raid, 'haul');
    return;
  }
  const k = Math.min(raid.slots.length - 1, Math.floor(raid.t / INSPECT_EACH));
  const slot = sim.slots[raid.slots[k]];
  const cx = sim.counterX(slot);
  if (officer && (cueAt(raid.t, dt)(INSPECT_EACH * k) || raid.t <= dt)) sim.talk(officer, 'raid.warn', 1, WARN_SECS);
  crew.forEach((p, role) => {
    const y = sim.config.standY + BELOW_STAND + BELOW_STAND_SPREAD * ((p.id % 3) / 2);
    if (sim.walkTo(p, cx + INSPECT_SPOTS[role], y, dt)) {
      p.dir = cx >= p.x ? 1 : -1;
      p.scene = { pose: role === 0 ? 'point' : 'stand', mood: 'calm', hold: role === 1 ? 'camera' : undefined };
    }
  });
  if (raid.t >= INSPECT_EACH * raid.slots.length + 1) {
    nextPhase(raid, 'choice');
    sim.talk(sim.hero, 'raid.plead', 1, PLEAD_SECS);
  }
}

/** The tail of the truck, where the hauled pieces go. */
function rearOf(sim: Sim, truck: Vehicle): { x: number; y: number } {
  return { x: truck.x - truck.dir * (truck.length / 2 + 20), y: sim.config.parkY - 40 };
}

/** Carries the lots' tables to the truck one by one; true while any is left or carried. */
function haulTables(sim: Sim, raid: Raid, hauler: Person, truck: Vehicle, dt: number): boolean {
  if (hauler.holding === 'table') {
    const rear = rearOf(sim, truck);
    if (sim.walkTo(hauler, rear.x, rear.y, dt, HAUL_PACE)) {
      hauler.holding = null;
      truck.cargo = (truck.cargo ?? 0) + 1;
    }
    return true;
  }
  const slot = raid.slots.map((i) => sim.slots[i]).find((s) => s.tablesOut > 0);
  if (!slot) return false;
  const spot = sim.tableAt(slot, slot.tablesOut - 1);
  if (sim.walkTo(hauler, spot.x, spot.y, dt, HAUL_PACE)) {
    slot.tablesOut -= 1;
    hauler.holding = 'table';
    sim.talk(hauler, 'raid.haul', HAUL_LINE, 2);
  }
  return true;
}

function leave(sim: Sim, raid: Raid, crew: Person[], truck: Vehicle, dt: number): void {
  for (const p of crew) {
    p.scene = undefined;
    if (sim.walkTo(p, truck.x - BOARD_LEFT, sim.config.parkY - 50, dt)) p.state = 'gone';
  }
  if (crewOf(sim, raid).length > 0) {
    raid.t = 0;
    return;
  }
  if (raid.t < LEAVE_AFTER) return;
  const driver = sim.personById(truck.riderId);
  truck.dir = -1;
  truck.y = sim.config.laneFarY;
  if (driver) sim.releaseVehicle(driver);
  sim.raid = null;
  sim.unpackLater = sim.hour + UNPACK_AFTER;
}

simMethods({
  updateRaid(dt: number): void {
    const raid = this.raid;
    if (!raid) return;
    const truck = this.vehicleById(raid.truck);
    if (!truck || truck.state === 'gone') {
      this.raid = null;
      return;
    }
    raid.t += dt;
    const crew = crewOf(this, raid);
    if (raid.phase === 'arrive') arrive(this, raid, truck);
    else if (raid.phase === 'inspect') inspect(this, raid, crew, dt);
    else if (raid.phase === 'haul') {
      const hauler = crew[2] ?? crew[0];
      const photographer = crew[1];
      if (photographer && photographer !== hauler) photographer.scene = { pose: 'stand', mood: 'calm', hold: 'camera' };
      const busy = hauler && (haulTables(this, raid, hauler, truck, dt) || this.haulNeighbor(raid, hauler, truck, dt));
      if (!busy) nextPhase(raid, 'leave');
    } else if (raid.phase === 'leave') leave(this, raid, crew, truck, dt);
  },

  haulNeighbor(raid: Raid, hauler: Person, truck: Vehicle, dt: number): boolean {
    if (hauler.holding === 'gear') {
      const rear = rearOf(this, truck);
      if (this.walkTo(hauler, rear.x, rear.y, dt, NEIGHBOUR_BACK)) {
        hauler.holding = null;
        truck.cargo = (truck.cargo ?? 0) + 1;
      }
      return true;
    }
    for (const entry of raid.neighbors) {
      const house = this.houses().find((h) => h.key === entry.key);
      if (!house) continue;
      const pieces = this.gearOf(house);
      const state = this.gearState(house.key);
      const seized = this.day < state.seizedUntil;
      if (state.packed || seized || !this.shopOpen(house) || state.taken >= pieces.length) continue;
      const piece = pieces[state.taken];
      if (!this.walkTo(hauler, piece.x, piece.y, dt, NEIGHBOUR_TO)) return true;
      state.taken += 1;
      entry.taken += 1;
      hauler.holding = 'gear';
      this.talk(hauler, 'raid.haul', HAUL_LINE, 2);
      if (state.taken >= pieces.length) {
        state.seizedUntil = this.day + SEIZE_NEIGHBOUR_DAYS;
        state.taken = 0;
        const text = dialogueLines.has(CRY_KEY) ? pick(this, dialogueLines.get(CRY_KEY).texts) : NEIGHBOUR_CRY;
        this.emit('game', 'neighborSeized', house.key, { x: house.door, y: this.config.facadeY - DOOR_RISE, text });
      }
      return true;
    }
    return false;
  },
});
