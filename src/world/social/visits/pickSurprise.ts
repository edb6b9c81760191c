// Who brings which piece of life: one visitor per request in table order,
// then one request drawn by weight among those that found a visitor.

import type { Sim } from '../../Sim';
import { pick } from '../../core/pick';
import { lifeRequests, type LifeRequest, type RequestWho } from './lifeRequests';

export interface SurprisePick {
  def: LifeRequest;
  rid: number;
  w: number;
}

/** A friend's request comes from one of the player's twelve best acquaintances of its tier. */
const BEST_FRIENDS = 12;
const SHOPKEEPER = 'chủ tiệm';
const PARTNER_TIER = 3;

function busyIds(sim: Sim): Set<number> {
  const busy = new Set<number>();
  for (const p of sim.people) if (p.state !== 'gone' && p.rid) busy.add(p.rid);
  return busy;
}

function pickOne(sim: Sim, ids: number[]): number | null {
  return ids.length > 0 ? pick(sim, ids) : null;
}

type Chooser = (sim: Sim, def: LifeRequest, free: (id: number) => boolean, candidates: number[]) => number | null;

const choosers: Record<RequestWho, Chooser> = {
  friend(sim, def, _free, candidates) {
    const fit = candidates.filter((id) => sim.soc.tier(id) >= def.minTier);
    return fit.length > 0 ? fit[Math.floor(sim.rand() * Math.min(fit.length, BEST_FRIENDS))] : null;
  },
  staff(sim, _def, free) {
    return pickOne(sim, sim.workers.map((w) => w.rid).filter((rid) => rid > 0 && free(rid)));
  },
  neighbor(sim, _def, free) {
    const ids: number[] = [];
    for (const slot of sim.ownedSlots) {
      const house = sim.slotHouse(slot.index);
      if (!house) continue;
      for (const r of sim.residentsOf(house.key)) {
        if (free(r.id) && sim.jobOf(r.id).startsWith(SHOPKEEPER) && !ids.includes(r.id)) ids.push(r.id);
      }
    }
    return pickOne(sim, ids);
  },
  partner(sim, _def, free) {
    const ids: number[] = [];
    for (const slot of sim.ownedSlots) {
      if (slot.tier < PARTNER_TIER) continue;
      for (const who of sim.dealPeople({ kind: 'upgrade', slot: slot.index, tier: slot.tier })) {
        if (who.role === 'partner' && free(who.rid) && !ids.includes(who.rid)) ids.push(who.rid);
      }
    }
    return pickOne(sim, ids);
  },
};

export function pickSurprise(sim: Sim): SurprisePick | null {
  const busy = busyIds(sim);
  const free = (id: number) => !busy.has(id);
  const candidates = sim.soc.acquaintances().filter((id) => free(id) && sim.resident(id)?.age !== 'kid');
  const options: SurprisePick[] = [];
  for (const def of lifeRequests) {
    const rid = choosers[def.who](sim, def, free, candidates);
    if (rid !== null && sim.resident(rid)) options.push({ def, rid, w: def.weight });
  }
  if (options.length === 0) return null;
  let roll = sim.rand() * options.reduce((sum, o) => sum + o.w, 0);
  for (const option of options) {
    roll -= option.w;
    if (roll < 0) return option;
  }
  return options[options.length - 1];
}
