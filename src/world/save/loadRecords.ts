// The business, social and story records of a save, each laid over its
// fresh defaults so that a save of an older build, which lacks some parts,
// still gives whole records.

import { deepMerge } from '../../shared';
import type { LeaseBook } from '../business/leases';
import type { Paper } from '../business/papers';
import type { TakeoverState } from '../business/takeovers';
import type { TaxState } from '../business/taxes';
import type { Sim } from '../Sim';
import type { ResidentMemory } from '../records';
import { newSocialState } from '../social/relations/RelationshipBook';
import { newStoryState } from '../social/story';
import { isRecord, listOr, numberOr, recordOr, textsOf, type SavedRecord } from './savedValues';
import { saveTexts } from './texts';

/** A saved record over the defaults; anything but a record leaves the defaults. */
export function overlay<T>(defaults: T, saved: unknown): T {
  return isRecord(saved) ? deepMerge(defaults, saved) : defaults;
}

/** The town memory of a save (or of ties carried into a new game), by resident id and pair key. */
export function loadTownMemory(sim: Sim, town: SavedRecord): void {
  const mem = new Map<number, ResidentMemory>();
  for (const [key, value] of Object.entries(recordOr(town.mem, {}))) {
    const id = Number(key);
    if (Number.isInteger(id) && id > 0 && isRecord(value)) mem.set(id, value as unknown as ResidentMemory);
  }
  const bonds = new Map<string, number>();
  for (const [key, value] of Object.entries(recordOr(town.bonds, {}))) {
    if (typeof value === 'number' && Number.isFinite(value)) bonds.set(key, value);
  }
  sim.townMem = { mem, bonds };
}

/** Step 3 of loading: the records with defaults for their missing parts. */
export function loadRecords(sim: Sim, s: SavedRecord): void {
  if (isRecord(s.town)) loadTownMemory(sim, s.town);
  sim.social = overlay(newSocialState(), s.social);
  sim.deals = overlay({ done: -1, next: 0, clues: {}, focus: '', request: null }, s.deals);
  sim.prologue = isRecord(s.prologue) ? ({ ...s.prologue, collapsed: false } as Sim['prologue']) : null;
  const cutscene = s.cutscene;
  sim.cutscene = isRecord(cutscene) && Array.isArray(cutscene.lines) ? ({ ...cutscene, t: 0 } as Sim['cutscene']) : null;
  const papers = listOr<Paper>(s.papers, []);
  sim.papers = papers;
  sim.inspect = (s.inspect ?? null) as Sim['inspect'];
  sim.takeover = overlay(
    { offer: null, done: [], next: 0, amort: {}, declined: {}, landlord: {} } as TakeoverState,
    s.takeover,
  );
  sim.attpDone = s.attpDone === true || papers.some((p) => isRecord(p) && p.id === 'attp');
  sim.staffRids = recordOr(s.staffRids, {});
  sim.owes = listOr(s.owes, []);
  const bulk = recordOr<SavedRecord>(s.bulk, {});
  sim.bulk = { day: numberOr(bulk.day, 0), uses: numberOr(bulk.uses, 0), coolUntil: 0 };
  sim.leases = overlay<LeaseBook>({ from: {}, debts: [], paid: 0, tows: [], good: {} }, s.leases);
  sim.taxes = overlay({ due: null, dueDay: 0, paid: 0, history: [], visit: 0 } as TaxState, s.taxes);
  sim.story = overlay(newStoryState(), s.story);
}

function pendingCapital(saved: unknown): { amount: number; name: string } | null {
  if (!isRecord(saved) || !(numberOr(saved.amount, 0) > 0)) return null;
  return { amount: saved.amount as number, name: typeof saved.name === 'string' ? saved.name : saveTexts.capitalPackage };
}

/** Step 4 of loading: the investor's visits and the investor page. */
export function loadInvestor(sim: Sim, s: SavedRecord): void {
  const angel = s.angel;
  if (isRecord(angel)) {
    const deals = numberOr(angel.deals, 0);
    sim.angel = {
      nextDay: numberOr(angel.nextDay, 3),
      at: -1,
      skips: numberOr(angel.skips, 0),
      deals,
      // Saves from before the sent list was kept had been sent the first links, one per deal.
      sent: Array.isArray(angel.sent) ? textsOf(angel.sent) : sim.legacyShareLinks().slice(0, deals),
      rot: numberOr(angel.rot, 0),
      pending: pendingCapital(angel.pending),
      pendT: 0,
    };
  }
  sim.investor = overlay({ shown: 0, highSince: null, codes: [] }, s.investor);
}
