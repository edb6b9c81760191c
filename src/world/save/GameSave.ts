// The durable record of a game (save format 4) and the fuller picture of the
// running street that is written beside some saves.

import type { Books, JournalEntry } from '../business/books';
import type { ResidentMemory } from '../records';
import type { Sim } from '../Sim';
import type { Cutscene } from '../social/cutscenes';
import type { DealsState } from '../social/deals';
import type { AngelState } from '../social/investor';
import type { SocialState } from '../social/relations/RelationshipBook';
import type { StoryState } from '../social/story';

/** One lot as a save keeps it. */
export interface SavedSlot {
  index: number;
  stallId: string | null;
  /** The upgrade's target tier while an upgrade is being built. */
  tier: number;
  revenue: number;
  staff: number | boolean;
  stock: number;
  /** True while a build runs. */
  setup: boolean;
  extraTables?: number;
  standee?: boolean;
  lightbox?: boolean;
  seizedUntil?: number;
  standeeSeizedUntil?: number;
}

/** The town memory cut for the save: memories by resident id, bonds by pair key. */
export interface SavedTown {
  mem: Record<string, ResidentMemory>;
  bonds: Record<string, number>;
}

export interface GameSave {
  v: 4;
  name: string;
  coins: number;
  day: number;
  /** The clock while the day is open, else the day's length. */
  clock: number;
  dayLen: number;
  stock: Record<string, number>;
  carried: Record<string, number>;
  expired: string[];
  goodsLevel: Record<string, number>;
  counters: Record<string, number>;
  questsDone: string[];
  stallsOpened: string[];
  slots: SavedSlot[];
  goodsStaff: Record<string, number>;
  pending: Sim['pending'];
  storiesSeen: string[];
  lottery: { dry: number; winners: Sim['lottery']['winners'] };
  autoSupply: boolean;
  supplyFill: number;
  /** The last 150 journal entries. */
  ledger: JournalEntry[];
  books: Books;
  investor: Sim['investor'];
  angel: Omit<AngelState, 'at' | 'pendT'>;
  /** The trimmed town memory. */
  town: SavedTown;
  social: SocialState;
  taxes: Sim['taxes'];
  leases: Sim['leases'];
  papers: Sim['papers'];
  bulk: Sim['bulk'];
  /** World JSON of the persisted world fields present on the world. */
  persist: string;
  inspect: Sim['inspect'];
  takeover: Sim['takeover'];
  attpDone: boolean;
  owes: Sim['owes'];
  staffRids: Sim['staffRids'];
  cutscene?: Cutscene;
  prologue: Sim['prologue'];
  deals: DealsState;
  story: StoryState;
  agentDebt: number;
  supplyDebt: number;
  debtDay: number | null;
  gameOver: string | null;
  /** The last day whose close has run; saves of older builds lack it. */
  closedDay?: number;
}

/** Every world field that is neither an operation nor transient, less those the save carries. */
export type WorldRecord = Record<string, unknown>;

export interface WorldSnapshot {
  day: number;
  clock: number;
  /** Milliseconds of the save pass that wrote it. */
  at: number;
  /** The scene's camera state, which the world keeps without reading it. */
  cam?: unknown;
  world: WorldRecord;
}
