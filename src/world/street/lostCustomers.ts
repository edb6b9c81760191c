// Customers of a lot that stopped serving give up on it: a rider still
// looking for a parking place drives on, someone on foot switches to another
// lot that serves or goes back, grumbling.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { setOff } from '../walking';
import { newReaction } from './crowds';

declare module '../Sim' {
  interface Sim {
    /** Sends the customers of lots that stopped serving elsewhere (after the people step). */
    checkLostTargets(): void;
  }
}

const ON_THEIR_WAY: ReadonlySet<string> = new Set(['toStall', 'ordered', 'served', 'dining', 'walking']);
const HAD_ORDERED: ReadonlySet<string> = new Set(['ordered', 'served', 'dining']);
const SWITCH_REACH = 1600;
const SWITCH_CHANCE = 0.5;
const LOST_SECS = { base: 2.8, spread: 0.8, nominal: 3.2 };

/** The nearest other lot that serves and has stock, within reach. */
function alternative(sim: Sim, p: Person): number | null {
  let best: number | null = null;
  let bestD = SWITCH_REACH;
  for (const slot of sim.ownedSlots) {
    if (slot.index === p.slotIndex || slot.stock <= 0 || !sim.slotServing(slot.index)) continue;
    const d = Math.abs(sim.counterX(slot) - p.x);
    if (d <= bestD) {
      best = slot.index;
      bestD = d;
    }
  }
  return best;
}

function loseFoot(sim: Sim, p: Person): void {
  const slot = sim.slots[p.slotIndex];
  const oldCounter = slot ? sim.counterX(slot) : p.x;
  const ordered = HAD_ORDERED.has(p.state);
  p.seated = false;
  p.holding = null;
  p.standSpot = undefined;
  const alt = alternative(sim, p);
  const switched = alt !== null && p.vehicleId === null && sim.rand() < SWITCH_CHANCE;
  if (switched) {
    p.slotIndex = alt;
    p.state = 'toStall';
  } else {
    p.slotIndex = -1;
    if (p.vehicleId !== null) setOff(p, 'back');
    else sim.leaveStreet(p, p.x >= oldCounter ? 1 : -1);
  }
  const t = LOST_SECS.base + LOST_SECS.spread * sim.rand();
  const r = newReaction('lost', t, LOST_SECS.nominal, { x: oldCounter });
  if (switched) r.n = 1;
  if (ordered) r.foe = 1;
  p.react = r;
}

simMethods({
  checkLostTargets(): void {
    for (const p of this.people) {
      if (p.kind !== 'stall' || p.slotIndex < 0 || p.cast || p.react || p.state === 'gone') continue;
      if (this.slotServing(p.slotIndex)) continue;
      if (p.mounted && p.state === 'riding') {
        const v = this.vehicleById(p.vehicleId);
        if (v && v.targetX !== null) {
          v.targetX = null;
          v.exitX = this.offscreenX(v.dir, v.x);
        }
        p.slotIndex = -1;
      } else if (!p.mounted && ON_THEIR_WAY.has(p.state)) {
        loseFoot(this, p);
      }
    }
  },
});
