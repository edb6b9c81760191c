// A save applied to a world just built, in a fixed order: later steps rely
// on what earlier ones set (the lots on the stall kinds, the persisted day
// records on the fresh ones, the clock on the day length).

import { agentDebtLimit, deepMerge, parseWorld } from '../../shared';
import { newBooks } from '../business/books';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import { PERSIST } from './fieldLists';
import { loadInvestor, loadRecords } from './loadRecords';
import { loadGoods, loadLots, loadProgress } from './loadTrade';
import { isRecord, listOr, numberOr, savedDayLength, textsOf, type SavedRecord } from './savedValues';
import { saveTexts } from './texts';

declare module '../Sim' {
  interface Sim {
    /** Applies a save of format 4 to a freshly built world; throws on a save of a newer format. */
    load(save: object): void;
  }
}

const SAVE_VERSION = 4;
const SUPPLY_FILLS: ReadonlySet<unknown> = new Set([50, 75, 100]);

function simpleFields(sim: Sim, s: SavedRecord): void {
  if (typeof s.name === 'string' && s.name !== '') sim.playerName = s.name;
  sim.storiesSeen = Array.isArray(s.storiesSeen) ? textsOf(s.storiesSeen) : [saveTexts.firstChapter];
  sim.agentDebt = numberOr(s.agentDebt, 0);
  sim.supplyDebt = numberOr(s.supplyDebt, 0);
  sim.debtDay = sim.agentDebt >= agentDebtLimit ? numberOr(s.debtDay, numberOr(s.day, 1)) : null;
  sim.gameOver = typeof s.gameOver === 'string' ? s.gameOver : null;
  const lottery = isRecord(s.lottery) ? s.lottery : {};
  sim.lottery.dry = numberOr(lottery.dry, 0);
  sim.lottery.winners = listOr(lottery.winners, []);
  if (s.autoSupply === false) sim.autoSupply = false;
  if (SUPPLY_FILLS.has(s.supplyFill)) sim.supplyFill = s.supplyFill as number;
  sim.ledger = listOr(s.ledger, []);
  sim.books = isRecord(s.books) ? deepMerge(newBooks(), s.books) : newBooks();
}

function persistedFields(sim: Sim, text: unknown): void {
  if (typeof text !== 'string') return;
  let kept: unknown;
  try {
    kept = parseWorld(text);
  } catch {
    return;
  }
  if (!isRecord(kept)) return;
  const world = sim as unknown as Record<string, unknown>;
  for (const name of PERSIST) {
    if (Object.hasOwn(kept, name) && Object.hasOwn(world, name)) world[name] = deepMerge(world[name], kept[name]);
  }
  if (!isRecord(sim.today) || sim.today.day !== sim.day || !isRecord(sim.today.bySlot)) sim.today = sim.freshStats();
}

simMethods({
  load(save: object): void {
    const s = save as SavedRecord;
    if (typeof s.v === 'number' && s.v > SAVE_VERSION) throw new Error(saveTexts.newerSave(s.v));

    simpleFields(this, s);
    loadRecords(this, s);
    loadInvestor(this, s);

    this.coins = numberOr(s.coins, this.coins);
    this.day = numberOr(s.day, 1);
    const dayLength = this.config.dayLength;
    const savedLength = savedDayLength(s.dayLen);
    // A save of the same day length keeps its clock exactly; scaling by d / d can round it.
    const clock = numberOr(s.clock, 0);
    this.clock = Math.min(savedLength === dayLength ? clock : (clock * dayLength) / savedLength, dayLength - 1);
    this.closedDay = numberOr(s.closedDay, 0);

    loadGoods(this, s);
    loadProgress(this, s);
    loadLots(this, s);

    this.today = this.freshStats();
    this.planScenes();
    this.planDayRest();
    this.syncWorkers();

    persistedFields(this, s.persist);
    // After the persisted wages owed are in place, or they would overwrite the repair.
    this.fixNegativeCash();
    if (s.leases === undefined) this.leaseMigrate();
  },
});
