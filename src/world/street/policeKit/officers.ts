// Officers on foot that a police scene can enlist on the spot, letting them
// go again, and sending the crowd around a scene on its way.

import { simMethods } from '../../extendSim';
import type { Person, PersonState } from '../../records';

declare module '../../Sim' {
  interface Sim {
    /** The nearest officer on foot who can be enlisted, within range in x and 450 px in y. */
    officerNear(x: number, y: number, range?: number): Person | undefined;
    /** Claims the officer for the scene; returns his state before. */
    enlistOfficer(officer: Person, cast: string): PersonState;
    releaseOfficer(officer: Person, prev: PersonState): void;
    /** Tells the onlookers and the fleeing within range (x) to go. */
    disperseCrowd(x: number, range?: number): void;
  }
}

const OFFICER_RANGE = 900;
const OFFICER_RANGE_Y = 450;
const OFFICER_FADE = 0.5;
const DISPERSE_RANGE = 600;
const DISPERSE_LEFT = { base: 0.6, spread: 1.6 };
const CROWD_LINE = { chance: 0.3, secs: 1.8 };
const SCENE_PATIENCE = 999;

/** States in which an officer is busy with something he cannot drop. */
const busyStates: ReadonlySet<string> = new Set([
  'gone', 'riding', 'entering', 'exiting', 'dismounting', 'mounting', 'shopping', 'boarding', 'scene', 'npc',
]);
const crowdKinds: ReadonlySet<string> = new Set(['flee', 'gather', 'watch', 'live', 'call', 'yell']);
/** A customer in these states holds its lot. */
const atLot: ReadonlySet<string> = new Set(['toStall', 'ordered', 'served', 'waiting', 'dining']);

function enlistable(p: Person): boolean {
  const officer = p.uniform !== undefined || (p.kind === 'police' && p.state === 'directing');
  if (!officer || p.cast !== undefined || p.mounted || p.raid || p.kind === 'animal') return false;
  return p.body === 'adult' && p.fade > OFFICER_FADE && !busyStates.has(p.state);
}

simMethods({
  officerNear(x: number, y: number, range = OFFICER_RANGE): Person | undefined {
    let best: Person | undefined;
    for (const p of this.people) {
      if (!enlistable(p) || Math.abs(p.x - x) > range || Math.abs(p.y - y) > OFFICER_RANGE_Y) continue;
      if (!best || Math.abs(p.x - x) < Math.abs(best.x - x)) best = p;
    }
    return best;
  },

  enlistOfficer(p: Person, cast: string): PersonState {
    const prev = p.state;
    if (p.kind === 'stall' && p.slotIndex >= 0) {
      const slot = this.slots[p.slotIndex];
      if (slot && slot.station.forCustomer === p.id) {
        slot.stock += 1;
        slot.station.forCustomer = null;
        slot.station.work = null;
        slot.station.dishId = null;
      }
      if (atLot.has(p.state)) p.slotIndex = -1;
    }
    p.standSpot = undefined;
    p.seated = false;
    p.react = undefined;
    p.followId = null;
    p.holding = null;
    p.route = null;
    p.approach = false;
    p.cast = cast;
    p.state = 'scene';
    p.patience = SCENE_PATIENCE;
    return prev;
  },

  releaseOfficer(p: Person, prev: PersonState): void {
    p.cast = undefined;
    p.scene = undefined;
    p.react = undefined;
    if (p.kind === 'stall') p.slotIndex = -1;
    if (p.kind === 'police' && prev === 'directing') {
      p.state = 'directing';
      return;
    }
    const vehicle = this.vehicleById(p.vehicleId);
    if (vehicle && vehicle.state !== 'gone') p.state = 'back';
    else this.leaveStreet(p, this.rand() < 0.5 ? -1 : 1);
  },

  disperseCrowd(x: number, range = DISPERSE_RANGE): void {
    for (const p of this.people) {
      const r = p.react;
      if (!r || !crowdKinds.has(r.kind) || Math.abs(p.x - x) > range) continue;
      r.t = Math.min(r.t, DISPERSE_LEFT.base + DISPERSE_LEFT.spread * this.rand());
      r.fled = true;
      r.x = undefined;
      r.y = undefined;
      this.talk(p, 'duty.crowd', CROWD_LINE.chance, CROWD_LINE.secs);
    }
  },
});
