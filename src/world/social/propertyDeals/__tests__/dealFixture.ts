// Small helpers for the property deals' tests: a world with a stall whose
// next upgrade needs the owners, a gate made ready, and fixed draws.

import { vi } from 'vitest';
import type { Sim } from '../../../index';
import { openStall } from '../../../business/__tests__';
import { atTier, socialWorld } from '../../__tests__/socialFixture';
import type { DealTarget } from '../../deals';

/** Lot 0's stall from tier 2 to tier 3: the owner and one co-owner must agree. */
export const upTo3: DealTarget = { kind: 'upgrade', slot: 0, tier: 3 };

export function stallWorld(coins = 3000, tier = 2): Sim {
  const sim = socialWorld(coins, 10);
  sim.prep = null;
  openStall(sim, 0, 'xoi', tier);
  return sim;
}

/** Every deal person known by face at the tier asked, and a lead of the owner close enough to introduce. */
export function readyGate(sim: Sim, target: DealTarget): void {
  for (const p of sim.dealGate(target).people) {
    sim.deals.clues[p.rid] = 2;
    atTier(sim, p.rid, p.need);
  }
  const owner = sim.dealPeople(target)[0].rid;
  atTier(sim, sim.dealLeads(target).get(owner)![0].rid, 2);
}

/** Runs the call with every draw of the world at that value. */
export function withDraw<T>(sim: Sim, value: number, call: () => T): T {
  const spy = vi.spyOn(sim, 'rand').mockReturnValue(value);
  try {
    return call();
  } finally {
    spy.mockRestore();
  }
}

export function stepWhile(sim: Sim, going: () => boolean, secs: number): void {
  for (let i = 0; i < secs * 60 && going(); i++) sim.update(1 / 60);
}

/** The game time deals count in: day × 24 + hour. */
export const gameTime = (sim: Sim) => sim.day * 24 + sim.hour;
