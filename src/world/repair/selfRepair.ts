// The world's repair checks: states that no single rule forbids but that
// spoil a long game (negative cash, unbalanced books, orphaned orders, people
// and vehicles stuck for good, twitching animals, memory that keeps growing).

import { Sim } from '../Sim';
import { sumBalances } from '../business/books';
import { simFields, simMethods } from '../extendSim';
import { Guardian } from './Guardian';
import { repairNames as N } from '../core/texts';
import { outsideView } from '../core/view';

declare module '../Sim' {
  interface Sim {
    guardian: Guardian;
    healthReady: boolean;
    vehStuck: Map<number, { odo: number; t: number }>;
    parkRide: Map<number, number>;
    /** Person id → elapsed time of its last twitch fix. */
    jitFixAt: Map<number, number>;
    /** Installs the repair checks once; the first update step calls it. */
    setupHealth(): void;
  }
}

const STUCK_STATES = new Set(['walking', 'leaving', 'toStall', 'back']);
const TWITCH_LIMIT = 8;
const TWITCH_COOL = 20;
const MAX_BONDS = 4000;
const KEPT_BONDS = 2500;

simFields(() => ({
  guardian: new Guardian(),
  healthReady: false,
  vehStuck: new Map<number, { odo: number; t: number }>(),
  parkRide: new Map<number, number>(),
  jitFixAt: new Map<number, number>(),
}));

function negativeCash(sim: Sim): number {
  const wrong = sim.coins < 0 || sim.ledger.some((e) => !(e.amount > 0) || e.cash < 0);
  if (wrong) sim.fixNegativeCash();
  if (sim.agentDebt < 0) sim.agentDebt = 0;
  return wrong ? 1 : 0;
}

function ledger(sim: Sim): number {
  return sim.reconcileBooks() + (Math.abs(sumBalances(sim.books)) > 1 ? 1 : 0);
}

function tiers(sim: Sim): number {
  let fixed = 0;
  for (const slot of sim.slots) {
    if (slot.tier >= 1) continue;
    slot.tier = 1;
    fixed++;
  }
  return fixed;
}

/** Ingredient orders for lots that lost their stall; orders waiting far too long to park. */
function orphanOrders(sim: Sim): number {
  const before = sim.pending.length;
  sim.pending = sim.pending.filter((o) => o.goodsId || (o.slot !== undefined && sim.slots[o.slot]?.stallId));
  let reset = 0;
  for (const order of sim.pending) {
    if (order.dispatched || order.eta >= -60) continue;
    order.eta = -7;
    reset++;
  }
  return before - sim.pending.length + reset;
}

function stuckPeople(sim: Sim): number {
  let fixed = 0;
  for (const p of sim.people) {
    if (p.cast || p.react || p.mounted || p.seated || p.state === 'gone') continue;
    if ((p.idleT ?? 0) < 30 || !STUCK_STATES.has(p.state)) continue;
    if (outsideView(sim, p.x, 300) || ((p.idleT ?? 0) > 60 && p.state === 'leaving')) {
      p.state = 'gone';
    } else {
      p.route = null;
      p.idleT = 0;
    }
    fixed++;
  }
  return fixed;
}

function stuckVehicles(sim: Sim): number {
  let removed = 0;
  const present = new Set<number>();
  for (const v of sim.vehicles) {
    present.add(v.id);
    if (v.state !== 'moving' || v.crash || v.yard) continue;
    const record = sim.vehStuck.get(v.id);
    if (!record || Math.abs(v.odometer - record.odo) > 2) {
      sim.vehStuck.set(v.id, { odo: v.odometer, t: 0 });
      continue;
    }
    record.t += 3;
    if (record.t > 45 && outsideView(sim, v.x, 400)) {
      v.state = 'gone';
      const rider = sim.personById(v.riderId);
      if (rider && rider.mounted) rider.state = 'gone';
      removed++;
    }
  }
  for (const id of [...sim.vehStuck.keys()]) if (!present.has(id)) sim.vehStuck.delete(id);
  return removed;
}

/** A rider sitting on a parked bike for good drives off. */
function parkedRiders(sim: Sim): number {
  let released = 0;
  const seen = new Set<number>();
  for (const v of sim.vehicles) {
    if (v.state !== 'parked' || v.scripted || v.yard || v.crash) continue;
    if (sim.check?.veh === v.id || sim.ev?.veh === v.id) continue;
    const rider = sim.personById(v.riderId);
    if (!rider || !rider.mounted || rider.state !== 'riding' || rider.cast) continue;
    if (!Sim.PARK_RIDE_KINDS.has(rider.kind)) continue;
    seen.add(v.id);
    const t = (sim.parkRide.get(v.id) ?? 0) + 2;
    if (t > 40) {
      sim.releaseVehicle(rider);
      sim.parkRide.delete(v.id);
      released++;
    } else {
      sim.parkRide.set(v.id, t);
    }
  }
  for (const id of [...sim.parkRide.keys()]) if (!seen.has(id)) sim.parkRide.delete(id);
  return released;
}

function twitchyAnimals(sim: Sim): number {
  let fixed = 0;
  for (const p of sim.people) {
    if (p.kind !== 'animal' || p.state === 'gone' || (p.jitter ?? 0) < TWITCH_LIMIT) continue;
    p.route = null;
    p.jitter = 0;
    p.action = null;
    p.seat = null;
    p.brainT = 0;
    p.brainCool = TWITCH_COOL;
    const lastFix = sim.jitFixAt.get(p.id);
    if (p.followId !== null && lastFix !== undefined && sim.elapsed - lastFix < TWITCH_COOL) {
      p.followId = null;
      p.state = 'leaving';
      p.exitX = sim.offscreenX(p.dir, p.x);
    } else if (p.followId === null) {
      p.stopX = p.x + p.dir * (250 + sim.rand() * 250);
    }
    sim.jitFixAt.set(p.id, sim.elapsed);
    fixed++;
  }
  return fixed;
}

function memory(sim: Sim): number {
  let dropped = false;
  const bonds = sim.townMem.bonds;
  if (bonds.size > MAX_BONDS) {
    const strongest = [...bonds].sort((a, b) => b[1] - a[1]).slice(0, KEPT_BONDS);
    sim.townMem.bonds = new Map(strongest);
    dropped = true;
  }
  const onStreet = new Set(sim.people.map((p) => p.id));
  for (const id of [...sim.petGrumpAt.keys()]) {
    if (onStreet.has(id)) continue;
    sim.petGrumpAt.delete(id);
    dropped = true;
  }
  for (const id of [...sim.jitFixAt.keys()]) if (!onStreet.has(id)) sim.jitFixAt.delete(id);
  return dropped ? 1 : 0;
}

simMethods({
  setupHealth(): void {
    if (this.healthReady) return;
    this.healthReady = true;
    const g = this.guardian;
    g.add({ name: N.negativeCash, every: 2, run: () => negativeCash(this) });
    g.add({ name: N.ledger, every: 5, run: () => ledger(this) });
    g.add({ name: N.tier, every: 3, run: () => tiers(this) });
    g.add({ name: N.orphanOrders, every: 3, run: () => orphanOrders(this) });
    g.add({ name: N.stuckPeople, every: 2, run: () => stuckPeople(this) });
    g.add({ name: N.stuckVehicles, every: 3, run: () => stuckVehicles(this) });
    g.add({ name: N.parkedRiders, every: 2, run: () => parkedRiders(this) });
    g.add({ name: N.leftBehind, every: 1, run: () => this.guardCustody(1) });
    g.add({ name: N.twitchyAnimals, every: 1, run: () => twitchyAnimals(this) });
    g.add({ name: N.memory, every: 30, run: () => memory(this) });
  },
});
