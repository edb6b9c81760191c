// The trade of a save: goods, quests, lots, orders and staff. Ids that the
// catalogs no longer know are dropped without a word, so a save outlives
// the removal of a stall kind, a goods kind or a quest.

import { goodsCatalog, questCatalog, questOrder, stallCatalog, tierDef } from '../../content';
import type { PendingOrder } from '../business/supply/supply';
import type { Sim } from '../Sim';
import type { Slot } from '../records';
import { entriesWhere, isRecord, listOr, numberOr, textsOf, type SavedRecord } from './savedValues';

const knownGoods = (id: string) => goodsCatalog.has(id);

/** The numbers of a saved record kept under known goods ids. */
function goodsNumbers(saved: unknown): Array<[string, number]> {
  return entriesWhere(saved, knownGoods).filter((e): e is [string, number] => typeof e[1] === 'number');
}

/** Step 7: stock, goods levels, the hero's hand and today's expired goods. */
export function loadGoods(sim: Sim, s: SavedRecord): void {
  for (const [id, n] of goodsNumbers(s.stock)) sim.stock.set(id, n);
  for (const [id, n] of goodsNumbers(s.goodsLevel)) sim.goodsLevels.set(id, n);
  for (const [id, n] of goodsNumbers(s.carried)) sim.hero.carried.set(id, n);
  for (const id of textsOf(s.expired)) if (knownGoods(id)) sim.expiredToday[id] = true;
}

/** Step 8: counters, finished quests and the stall kinds ever opened. */
export function loadProgress(sim: Sim, s: SavedRecord): void {
  sim.counters = new Map(entriesWhere(s.counters, () => true).filter((e): e is [string, number] => typeof e[1] === 'number'));
  sim.questsDone = new Set(textsOf(s.questsDone).filter((id) => questCatalog.has(id)));
  const lotStalls = listOr<unknown>(s.slots, []).map((lot) => (isRecord(lot) ? lot.stallId : null));
  sim.stallsOpened = new Set(textsOf([...textsOf(s.stallsOpened), ...lotStalls]).filter((id) => stallCatalog.has(id)));
  // A quest can only be finished after those before it: a gap left by an older build is closed.
  const quests = questOrder();
  const lastDone = quests.findLastIndex((q) => sim.questsDone.has(q.id));
  for (let i = 0; i < lastDone; i++) sim.questsDone.add(quests[i].id);
}

function savedStaff(value: unknown): number {
  if (typeof value === 'boolean') return value ? 1 : 0;
  return numberOr(value, 0);
}

function loadLot(slot: Slot, saved: SavedRecord): void {
  const stallId = typeof saved.stallId === 'string' && stallCatalog.has(saved.stallId) ? saved.stallId : null;
  slot.stallId = stallId;
  slot.tier = numberOr(saved.tier, 1);
  slot.revenue = numberOr(saved.revenue, 0);
  slot.staff = stallId ? savedStaff(saved.staff) : 0;
  slot.stock = stallId ? numberOr(saved.stock, tierDef(slot.tier).stockCap) : 0;
  if (stallId) {
    if (saved.extraTables !== undefined) slot.extraTables = saved.extraTables as number;
    if (saved.standee !== undefined) slot.standee = saved.standee as boolean;
    if (saved.lightbox !== undefined) slot.lightbox = saved.lightbox as boolean;
    if (saved.seizedUntil !== undefined) slot.seizedUntil = saved.seizedUntil as number;
    if (saved.standeeSeizedUntil !== undefined) slot.standeeSeizedUntil = saved.standeeSeizedUntil as number;
  }
  // A build cannot be resumed mid-way: it starts again under its cover.
  if (saved.setup === true) slot.setup = { phase: 'covered', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 };
}

/** Steps 9 and 10: the lots, the free lots on offer, the orders under way and the goods staff. */
export function loadLots(sim: Sim, s: SavedRecord): void {
  const lots = listOr<unknown>(s.slots, []).filter(isRecord);
  const wanted = Math.min(lots.length, sim.maxSlots());
  while (sim.slots.length < wanted) sim.addSlot();
  for (const saved of lots) {
    const slot = Number.isInteger(saved.index) ? sim.slots[saved.index as number] : undefined;
    if (slot) loadLot(slot, saved);
  }
  sim.ensureFreeSlots();
  sim.pending = listOr<unknown>(s.pending, [])
    .filter(isRecord)
    .filter((o) => (typeof o.goodsId === 'string' && knownGoods(o.goodsId)) || (Number.isInteger(o.slot) && sim.slots[o.slot as number]))
    .map((o) => ({ ...o }) as unknown as PendingOrder);
  for (const [id, n] of goodsNumbers(s.goodsStaff)) sim.goodsStaff[id] = n;
}
