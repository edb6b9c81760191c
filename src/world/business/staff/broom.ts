// Sweeping with a broom: an actor claims a piece of litter, sweeps it up,
// takes up to four pieces in one go and empties them into the nearest bin.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Litter } from '../../sweeper/sweeping';
import type { Actor } from '../sales/stumbles';
import { hypot } from '../../../shared';

export interface Broom {
  phase: 'go' | 'sweep' | 'toBin' | 'dump';
  /** The claimed piece, or null. */
  litterId: number | null;
  t: number;
  /** Pieces swept, 0..4. */
  carry: number;
}

/** One step toward a point; true on arrival. */
export type Move = (x: number, y: number) => boolean;

declare module '../../Sim' {
  interface Sim {
    /** Leaves two or three pieces of the night's litter around the stand. */
    overnightLitter(): void;
    /** Claims the unclaimed piece nearest in x among those within r (the y distance counting double). */
    claimLitter(x: number, y: number, r: number): Litter | null;
    startBroom(x: number, y: number, r: number): Broom | null;
    /** Lets go of the broom's claimed piece. */
    dropBroom(broom: Broom): void;
    /** One step of a broom job; true when it is done. */
    broomStep(actor: Actor, broom: Broom, move: Move, dt: number): boolean;
  }
}

const BESIDE = 44;
const SWEEP_SECS = 1.5;
const FULL_LOAD = 4;
const NEXT_REACH = 260;
const TIP_AT = 0.4;
const DUMP_SECS = 0.9;
const FILL_PER_PIECE = 0.06;
const PICK_SECS = 0.9;
const DROP_SECS = 0.75;

export function broomOf(actor: Actor): Broom | null {
  return actor.broom ?? null;
}

/** Broom jobs around a point until no unclaimed litter is left there; true once none is left. */
export function sweepAround(sim: Sim, actor: Actor, x: number, y: number, r: number, move: Move, dt: number): boolean {
  let broom = broomOf(actor);
  if (!broom) {
    broom = sim.startBroom(x, y, r);
    if (!broom) return true;
    actor.broom = broom;
  }
  if (sim.broomStep(actor, broom, move, dt)) actor.broom = null;
  return false;
}

/** Puts a running broom job down, letting go of its claim. */
export function endBroom(sim: Sim, actor: Actor): void {
  const broom = broomOf(actor);
  if (broom) sim.dropBroom(broom);
  actor.broom = null;
}

/** What a worker's hand does, for the figure to show: picking a piece up or dropping the load in a bin. */
function showAct(actor: Actor, kind: 'pick' | 'drop', x: number, y: number): void {
  if ('shift' in actor) actor.act = { kind, x, y, t: kind === 'pick' ? PICK_SECS : DROP_SECS };
}

simMethods({
  overnightLitter(): void {
    const { standX, standY } = this.config;
    const pieces = 2 + (this.rand() < 0.5 ? 1 : 0);
    for (let i = 0; i < pieces; i++) {
      const x = standX + (this.rand() - 0.5) * 420;
      this.dropLitter(x, standY + 10 + this.rand() * 60);
    }
  },

  claimLitter(x: number, y: number, r: number): Litter | null {
    let best: Litter | null = null;
    for (const item of this.litter) {
      if (item.claimed || hypot(item.x - x, 2 * (item.y - y)) >= r) continue;
      if (!best || Math.abs(item.x - x) < Math.abs(best.x - x)) best = item;
    }
    if (best) best.claimed = true;
    return best;
  },

  sweepLitter(x: number, y: number, r: number): void {
    this.litter = this.litter.filter((l) => l.claimed || hypot(l.x - x, l.y - y) > r);
  },

  startBroom(x: number, y: number, r: number): Broom | null {
    const item = this.claimLitter(x, y, r);
    return item ? { phase: 'go', litterId: item.id, t: 0, carry: 0 } : null;
  },

  dropBroom(broom: Broom): void {
    const item = this.litter.find((l) => l.id === broom.litterId);
    if (item) item.claimed = false;
    broom.litterId = null;
  },

  broomStep(actor: Actor, broom: Broom, move: Move, dt: number): boolean {
    if (broom.phase === 'go') {
      const item = this.litter.find((l) => l.id === broom.litterId);
      if (!item) {
        broom.litterId = null;
        if (broom.carry === 0) return true;
        broom.phase = 'toBin';
        return false;
      }
      const side = actor.x >= item.x ? 1 : -1;
      if (move(item.x + side * BESIDE, item.y - 6)) {
        actor.dir = side > 0 ? -1 : 1;
        broom.phase = 'sweep';
        broom.t = 0;
      }
      return false;
    }
    if (broom.phase === 'sweep') {
      broom.t += dt;
      if (broom.t < SWEEP_SECS) return false;
      const at = this.litter.findIndex((l) => l.id === broom.litterId);
      if (at >= 0) {
        const [item] = this.litter.splice(at, 1);
        broom.carry += 1;
        showAct(actor, 'pick', item.x, item.y);
      }
      broom.litterId = null;
      const next = broom.carry < FULL_LOAD ? this.claimLitter(actor.x, actor.y, NEXT_REACH) : null;
      broom.phase = next ? 'go' : 'toBin';
      broom.litterId = next?.id ?? null;
      return false;
    }
    const bin = this.nearestBin(actor.x);
    if (!bin) return true;
    if (broom.phase === 'toBin') {
      if (move(bin.x - BESIDE, bin.y + 8)) {
        broom.phase = 'dump';
        broom.t = 0;
        showAct(actor, 'drop', bin.x, bin.y);
      }
      return false;
    }
    const before = broom.t;
    broom.t += dt;
    if (before < TIP_AT && broom.t >= TIP_AT) this.fillBin(bin, FILL_PER_PIECE * broom.carry);
    return broom.t >= DUMP_SECS;
  },
});
