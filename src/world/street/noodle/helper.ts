// The helper's jobs around the noodle cart (the cook's own, without a
// helper): tables out and in, bowls to the guests, wiping, clacking the
// sticks for customers, picking up litter and taking out the trash.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { NoodleCart } from '../noodle';
import { handOver } from './cook';
import { relocate } from './cart';
import { nextPhase } from '../../core/nextPhase';

type Job = NonNullable<NoodleCart['job']>;

const BY_CART = 60;
const PACE = { fetch: 1.2, carry: 1.2, toCart: 1.3, knock: 0.8, litter: 1.1, bin: 1.1 };
const SET_RIGHT = 44;
const TIMES = { set: 0.6, fold: 0.6, hand: 0.8, serve: 0.5, wipe: 1.4, knockStay: 4, pick: 0.8, empty: 0.8 };
const KNOCK_SPAN = { left: 420, right: 280 };
const KNOCK_EVERY = { from: 3.5, spread: 3 };
const LITTER_SPAN = { left: 450, past: 150 };
const BIN_FILL = { base: 0.05, each: 0.03 };
const HAND_CHANCE = 0.45;
const BRING_CHANCE = 0.7;

function job(kind: string, target: number | null = null, tx = 0): Job {
  return { kind, target, stage: 0, t: 0, tx };
}

function nearestLitter(sim: Sim, n: NoodleCart, from: number): number | null {
  let best: number | null = null;
  let bestD = Infinity;
  for (const l of sim.litter) {
    if (l.claimed || l.y <= sim.config.facadeY || l.x < n.x - LITTER_SPAN.left || l.x > n.cartX + LITTER_SPAN.past) continue;
    const d = Math.abs(l.x - from);
    if (d < bestD) {
      best = l.id;
      bestD = d;
    }
  }
  return best;
}

/** The next job, in the cart's order of needs; null with nothing to do. */
function choose(sim: Sim, n: NoodleCart, p: Person, isCook: boolean): Job | null {
  const cook = sim.personLive(n.owner);
  if (n.phase === 'setup') {
    const k = n.tables.findIndex((t) => !t.out);
    if (k >= 0) return job('set', k);
    n.phase = 'serve';
    if (cook) sim.talk(cook, 'noodle.setup', 1, 2.2);
    return null;
  }
  if (n.phase === 'pack') {
    const k = n.tables.findIndex((t) => t.out);
    if (k >= 0) return job('pack', k);
    if (n.trash > 0) return job('bin');
    if (n.moveTo !== null) relocate(sim, n);
    else {
      n.phase = 'leave';
      n.dir = n.from;
      if (cook) sim.talk(cook, 'noodle.leave', 1, 2.2);
    }
    return null;
  }
  if (n.ready.length > 0) return job('bring', n.ready[0]);
  const dirty = n.tables.findIndex((t) => t.dirty && t.guest === null);
  if (dirty >= 0) return job('wipe', dirty);
  if (n.phase === 'clean') {
    const litter = nearestLitter(sim, n, p.x);
    if (litter !== null) {
      const l = sim.litter.find((o) => o.id === litter);
      if (l) l.claimed = true;
      return job('litter', litter);
    }
    if (n.trash > 0) return job('bin');
    n.phase = 'pack';
    return null;
  }
  if (n.phase === 'serve' && !isCook) return job('knock', null, n.x - KNOCK_SPAN.left + (KNOCK_SPAN.left + KNOCK_SPAN.right) * sim.rand());
  return null;
}

function nextStage(j: Job): void {
  j.stage += 1;
  j.t = 0;
}

function walkCarry(sim: Sim, p: Person, x: number, y: number, dt: number, pace: number, hold?: string): boolean {
  const there = sim.noodleWalk(p, x, y, dt, pace);
  if (hold !== undefined) p.scene = { ...(p.scene ?? {}), pose: there ? 'stand' : 'walk', mood: 'calm', hold };
  return there;
}

function atCart(n: NoodleCart): { x: number; y: number } {
  return { x: n.cartX - n.dir * BY_CART, y: n.cartY };
}

/** Runs one step of the job; true when it is done. */
function work(sim: Sim, n: NoodleCart, p: Person, isCook: boolean, j: Job, dt: number): boolean {
  j.t += dt;
  const cart = atCart(n);
  const table = j.target !== null ? n.tables[j.target] : undefined;
  switch (j.kind) {
    case 'set':
      if (!table) return true;
      if (j.stage === 0) {
        if (walkCarry(sim, p, cart.x, cart.y, dt, PACE.fetch)) nextStage(j);
      } else if (j.stage === 1) {
        if (walkCarry(sim, p, table.x + SET_RIGHT, table.y, dt, PACE.carry, 'table')) nextStage(j);
      } else if (j.t >= TIMES.set) {
        table.out = true;
        p.scene = undefined;
        return true;
      }
      return false;
    case 'pack':
      if (!table) return true;
      if (j.stage === 0) {
        if (walkCarry(sim, p, table.x + SET_RIGHT, table.y, dt, PACE.fetch)) nextStage(j);
      } else if (j.stage === 1) {
        if (j.t >= TIMES.fold) {
          table.out = false;
          table.dirty = false;
          nextStage(j);
        }
      } else if (walkCarry(sim, p, cart.x, cart.y, dt, PACE.carry, 'table')) {
        p.scene = undefined;
        return true;
      }
      return false;
    case 'bring':
      return bring(sim, n, p, isCook, j, cart, dt);
    case 'wipe':
      if (!table) return true;
      if (j.stage === 0) {
        if (walkCarry(sim, p, table.x + SET_RIGHT, table.y, dt, PACE.fetch)) nextStage(j);
      } else if (j.stage === 1) {
        p.scene = { pose: 'wipe', mood: 'calm' };
        if (j.t >= TIMES.wipe) {
          table.dirty = false;
          nextStage(j);
        }
      } else if (walkCarry(sim, p, cart.x, cart.y, dt, PACE.carry, 'bowls')) {
        p.scene = undefined;
        return true;
      }
      return false;
    case 'knock':
      if (n.ready.length > 0 || n.tables.some((t) => t.dirty && t.guest === null)) return true;
      if (j.stage === 0 && walkCarry(sim, p, j.tx, sim.config.walkY, dt, PACE.knock)) nextStage(j);
      n.knockT -= dt;
      if (n.knockT <= 0) {
        sim.talk(p, 'noodle.knock', 1, 1.6);
        n.knockT = KNOCK_EVERY.from + KNOCK_EVERY.spread * sim.rand();
      }
      return j.stage === 1 && j.t >= TIMES.knockStay;
    case 'litter': {
      const l = sim.litter.find((o) => o.id === j.target);
      if (!l) return true;
      if (j.stage === 0) {
        if (walkCarry(sim, p, l.x, l.y, dt, PACE.litter)) nextStage(j);
        return false;
      }
      if (j.t < TIMES.pick) return false;
      sim.litter = sim.litter.filter((o) => o !== l);
      n.trash += 1;
      p.holding = 'trashBag';
      return true;
    }
    default:
      return bin(sim, n, p, j, dt);
  }
}

function bring(sim: Sim, n: NoodleCart, p: Person, isCook: boolean, j: Job, cart: { x: number; y: number }, dt: number): boolean {
  const guestId = j.target as number;
  const guest = n.guests[guestId];
  if (!guest) {
    n.ready = n.ready.filter((g) => g !== guestId);
    p.holding = null;
    return true;
  }
  const table = n.tables[guest.table];
  if (j.stage === 0) {
    if (!walkCarry(sim, p, cart.x, cart.y, dt, PACE.toCart)) return false;
    n.ready = n.ready.filter((g) => g !== guestId);
    if (!isCook) {
      handOver(n, p.id);
      const cook = sim.personLive(n.owner);
      if (cook && cook.rid !== p.rid) sim.talk(cook, 'noodle.hand', HAND_CHANCE, 2);
    }
    p.holding = 'hutieu.go';
    nextStage(j);
  } else if (j.stage === 1) {
    if (walkCarry(sim, p, table.x + SET_RIGHT, table.y, dt, PACE.carry, 'hutieu.go')) nextStage(j);
  } else if (j.t >= TIMES.serve) {
    nextPhase(guest, 'eat');
    p.holding = null;
    p.scene = undefined;
    sim.talk(p, 'noodle.bring', BRING_CHANCE, 2);
    return true;
  }
  return false;
}

function bin(sim: Sim, n: NoodleCart, p: Person, j: Job, dt: number): boolean {
  const target = sim.nearestBin(p.x);
  if (!target) {
    n.trash = 0;
    p.holding = null;
    return true;
  }
  if (j.stage === 0) {
    p.holding = 'trashBag';
    if (sim.noodleWalk(p, target.x, target.y + 20, dt, PACE.bin)) nextStage(j);
    return false;
  }
  if (j.t < TIMES.empty) return false;
  sim.fillBin(target, BIN_FILL.base + BIN_FILL.each * n.trash);
  n.trash = 0;
  p.holding = null;
  return true;
}

/** One step of the helper's (or the cook's own) jobs. */
export function noodleHelper(sim: Sim, n: NoodleCart, p: Person, isCook: boolean, dt: number): void {
  n.job ??= choose(sim, n, p, isCook);
  const j = n.job;
  if (!j) {
    const cart = atCart(n);
    if (sim.noodleWalk(p, cart.x, cart.y + 30, dt)) p.scene = { pose: 'stand', mood: 'calm' };
    return;
  }
  if (work(sim, n, p, isCook, j, dt)) n.job = null;
}
