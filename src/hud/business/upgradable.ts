import { goodsCatalog, nextTierPrice } from '../../content';
import type { DealTarget, Sim, Slot } from '../../world';

/** What can be upgraded now: goods ids, slot indices and whether a new stall can be built. */
export interface Upgradable {
  goods: string[];
  slots: number[];
  build: boolean;
}

/** What the upgrade badge reads of the HUD: the world and the count's cache. */
export interface UpgradableHost {
  sim: Sim;
  upCache: { at: number; v: Upgradable } | null;
}

/** The count is worked out at most this often (ms); the menu always works it out afresh. */
const CACHE_MS = 250;

/** A deal target the world can build or upgrade now: no deal needed, or the deal is ready. */
function gateOpen(sim: Sim, target: DealTarget): boolean {
  const gate = sim.dealGate(target);
  return !gate.need || gate.ready;
}

/** The first lot without a stall, or undefined. */
export function freeLot(sim: Sim): Slot | undefined {
  return sim.slots.find((slot) => !slot.stallId);
}

/** Goods levels open to buy, lots whose next tier is affordable and open, and whether a stall can be built. */
export function upgradableRaw(sim: Sim): Upgradable {
  const goods = goodsCatalog
    .list()
    .filter((def) => sim.nextLevel(def.id)?.blocked === null)
    .map((def) => def.id);
  if (sim.busyBuilding()) return { goods, slots: [], build: false };
  const slots = sim.ownedSlots
    .filter((slot) => {
      const price = nextTierPrice(slot.stallId!, slot.tier);
      if (price === null || price > sim.coins + sim.stallTradeIn(slot)) return false;
      return gateOpen(sim, { kind: 'upgrade', slot: slot.index, tier: slot.tier + 1 });
    })
    .map((slot) => slot.index);
  const lot = freeLot(sim);
  const build =
    lot !== undefined &&
    sim.buildOptions(lot.index).some((option) => option.affordable) &&
    gateOpen(sim, { kind: 'build', slot: lot.index, tier: 1 });
  return { goods, slots, build };
}

/** The upgradable record, kept for 250 ms; `fresh` works it out now and refreshes the cache. */
export function upgradable(host: UpgradableHost, fresh = false, now = performance.now()): Upgradable {
  const cache = host.upCache;
  if (!fresh && cache && now - cache.at < CACHE_MS) return cache.v;
  const v = upgradableRaw(host.sim);
  host.upCache = { at: now, v };
  return v;
}
