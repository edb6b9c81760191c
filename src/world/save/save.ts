// The world written as its durable save record. Collections become plain
// JSON (the save is stored as plain JSON text); the `PERSIST` fields go
// into one world-JSON text so that their maps and sets come back as such.

import { stringifyWorld } from '../../shared';
import { BOOK_LIMITS } from '../business/books';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Slot } from '../records';
import { PERSIST } from './fieldLists';
import type { GameSave, SavedSlot } from './GameSave';

declare module '../Sim' {
  interface Sim {
    save(): GameSave;
  }
}

/** A delivery under way is saved as one about to be sent, at most this many seconds out. */
const SAVED_ETA_CAP = 6;

function savedSlot(slot: Slot): SavedSlot {
  const saved: SavedSlot = {
    index: slot.index,
    stallId: slot.stallId,
    tier: slot.setup?.up?.to ?? slot.tier,
    revenue: slot.revenue,
    staff: slot.staff,
    stock: slot.stock,
    setup: Boolean(slot.setup),
  };
  if (slot.extraTables !== undefined) saved.extraTables = slot.extraTables;
  if (slot.standee !== undefined) saved.standee = slot.standee;
  if (slot.lightbox !== undefined) saved.lightbox = slot.lightbox;
  if (slot.seizedUntil !== undefined) saved.seizedUntil = slot.seizedUntil;
  if (slot.standeeSeizedUntil !== undefined) saved.standeeSeizedUntil = slot.standeeSeizedUntil;
  return saved;
}

function persistedFields(sim: Sim): string {
  const world = sim as unknown as Record<string, unknown>;
  const kept: Record<string, unknown> = {};
  for (const name of PERSIST) if (Object.hasOwn(world, name)) kept[name] = world[name];
  return stringifyWorld(kept);
}

simMethods({
  save(): GameSave {
    const angel = this.angel;
    const deals = this.deals;
    const saved: GameSave = {
      v: 4,
      name: this.playerName,
      coins: this.coins,
      day: this.day,
      // A day that is closing or closed is saved at its end.
      clock: this.phase === 'open' ? this.clock : this.config.dayLength,
      dayLen: this.config.dayLength,
      stock: Object.fromEntries(this.stock),
      carried: Object.fromEntries(this.hero.carried),
      expired: Object.keys(this.expiredToday).filter((id) => this.expiredToday[id]),
      goodsLevel: Object.fromEntries(this.goodsLevels),
      counters: Object.fromEntries(this.counters),
      questsDone: [...this.questsDone],
      stallsOpened: [...this.stallsOpened],
      slots: this.slots.map(savedSlot),
      goodsStaff: { ...this.goodsStaff },
      pending: this.pending.map((order) => ({ ...order, dispatched: false, eta: Math.min(order.eta, SAVED_ETA_CAP) })),
      storiesSeen: [...this.storiesSeen],
      lottery: { dry: this.lottery.dry, winners: this.lottery.winners.map((w) => ({ ...w })) },
      autoSupply: this.autoSupply,
      supplyFill: this.supplyFill,
      ledger: this.ledger.slice(-BOOK_LIMITS.savedLedger),
      books: this.books,
      investor: this.investor,
      angel: {
        nextDay: angel.nextDay,
        skips: angel.skips,
        deals: angel.deals,
        sent: [...angel.sent],
        rot: angel.rot,
        pending: angel.pending,
      },
      town: this.trimmedTownMem(),
      social: this.soc.trimmed(),
      taxes: this.taxes,
      leases: this.leases,
      papers: this.papers,
      bulk: this.bulk,
      persist: persistedFields(this),
      inspect: this.inspect,
      takeover: this.takeover,
      attpDone: this.attpDone,
      owes: this.owes,
      staffRids: this.staffRids,
      prologue: this.prologue,
      deals: { done: deals.done, next: deals.next, clues: deals.clues, focus: deals.focus, request: deals.request },
      story: this.story,
      agentDebt: this.agentDebt,
      supplyDebt: this.supplyDebt,
      debtDay: this.debtDay,
      gameOver: this.gameOver,
      closedDay: this.closedDay,
    };
    if (this.cutscene) saved.cutscene = this.cutscene;
    return saved;
  },
});
