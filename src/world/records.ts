// Plain records held by the world's lists. They are mutable values owned by
// the world, read by the views, and written into snapshots with the world
// JSON codec, so every field is data a JSON round trip keeps.
//
// This file holds what every record has from the start. A concern that
// writes more adds its fields in its own file by merging into the interface
// (`declare module '<path>/records' { interface Person { ... } }`), and its
// person states and actions by merging into `PersonStates` and
// `PersonActions`; a person's optional field is also registered unset with
// `laterPersonFields` (core/people.ts), so every person keeps one layout.
// Optional fields stay undefined until a step first writes them.

import type { Look } from '../shared';

export type { Look };

export type PersonKind =
  | 'passer'
  | 'resident'
  | 'stall'
  | 'goods'
  | 'visitor'
  | 'atm'
  | 'bus'
  | 'animal'
  | 'npc'
  | 'police'
  | 'gang'
  | 'supplier'
  | 'sweeper'
  | 'electric';

/**
 * The behaviour states a person can be in, by name; the values say nothing.
 * The concern that owns a state adds it here beside the step it registers
 * (streetLife/personStates.ts).
 */
export interface PersonStates {
  /** On the way along the street. */
  walking: true;
  /** Leaving the world; the step's clean-up removes it. */
  gone: true;
  /** An extra that a scene moves; the people step leaves it be. */
  npc: true;
}

export type PersonState = keyof PersonStates;

/** Idle actions a person shows, by name; a concern adds the ones it sets. */
export interface PersonActions {
  chat: true;
  phone: true;
  rest: true;
  sit: true;
}

export type PersonAction = keyof PersonActions;

export type Body = 'adult' | 'kid' | 'elder';

export interface WalkPoint {
  x: number;
  y: number;
}

/** Values a speaker passes into a line's blanks: {s} a shop, {d} a dish, {a} an amount or a time. */
export type LineVars = Record<string, string | number>;

export interface Person {
  id: number;
  name: string;
  kind: PersonKind;
  defId: string | null;
  look: Look;
  state: PersonState;
  x: number;
  y: number;
  dir: -1 | 1;
  vehicleId: number | null;
  mounted: boolean;
  mountT: number;
  slotIndex: number;
  dishId: string | null;
  goodsId: string | null;
  holding: string | null;
  patience: number;
  patienceMax: number;
  stopX: number;
  qty: number;
  angry: boolean;
  tipRate: number;
  exitX: number;
  doorX: number | null;
  fade: number;
  body: Body;
  gait: 'walk' | 'jog';
  species: 'cat' | 'dog' | 'rat' | null;
  followId: number | null;
  say: string | null;
  sayTimer: number;
  grumpy: boolean;
  seated: boolean;
  wait: number;
  complained: boolean;
  vendor: 'ganh' | 'vechai' | 'banhmi' | 'kem' | null;
  breed: string | null;
  action: PersonAction | null;
  roam: number;
}

export interface Vehicle {
  id: number;
  defId: string;
  x: number;
  y: number;
  dir: -1 | 1;
  riderId: number;
  exitX: number;
  odometer: number;
  state: 'moving' | 'parked' | 'gone';
  targetX: number | null;
  speed: number;
  length: number;
  blink: boolean;
  model: string;
  color: number;
}

export interface ServeStepRun {
  kind: string;
  label: string;
  time: number;
}

export interface WorkSeq {
  steps: ServeStepRun[];
  step: number;
  t: number;
}

export interface Station {
  dishId: string | null;
  forCustomer: number | null;
  /** The dish being made for that customer. */
  work: WorkSeq | null;
}

export interface Slot {
  index: number;
  x: number;
  stallId: string | null;
  tier: number;
  cost: number;
  station: Station;
  staff: number;
  stock: number;
  tablesOut: number;
  revenue: number;
}

/** What the hero or a worker is about: where it goes and what it does there. */
export interface HeroTask {
  kind: TaskKind;
  slot?: number;
  goodsId?: string;
  personId?: number;
  /** A table task stows a table instead of setting one out. */
  in?: boolean;
  away?: boolean;
}

/** The kinds of task, by name; a concern adds the ones it gives. */
export interface TaskKinds {
  sell: true;
  receive: true;
}

export type TaskKind = keyof TaskKinds;

/** Poses of the hero and the staff, by name; a concern adds the ones it sets. */
export interface Poses {
  idle: true;
  walk: true;
  work: true;
}

export type Pose = keyof Poses;

export interface Hero {
  x: number;
  y: number;
  dir: -1 | 1;
  pose: Pose;
  task: HeroTask | null;
  work: WorkSeq | null;
  atSlot: number | null;
  say: string | null;
  sayTimer: number;
  timer: number;
  carried: Map<string, number>;
}

export type Shift = 'off' | 'arriving' | 'working' | 'cleaning' | 'goodbye' | 'leaving';

export interface Worker {
  id: string;
  slot: number | null;
  goodsId: string | null;
  index: number;
  x: number;
  y: number;
  dir: -1 | 1;
  pose: Pose;
  task: HeroTask | null;
  work: WorkSeq | null;
  servingId: number | null;
  dishId: string | null;
  look: Look;
  name: string;
  rid: number;
  hunger: number;
  tired: number;
  shift: Shift;
  shiftTimer: number;
}

export interface SlotDayStats {
  stallId: string;
  revenue: number;
  served: number;
  lost: number;
  tips: number;
  cost: number;
  soldOut: number;
  wage?: number;
}

export interface GoodsDayStats {
  sold: number;
  revenue: number;
  cost: number;
  lost: number;
  expired: number;
  expiredCost: number;
  wage?: number;
  refund?: number;
}

export interface StaffPayLine {
  /** "s<lot index>" or "g<goods id>". */
  at: string;
  name: string;
  amount: number;
  hours: number;
  quit?: boolean;
}

export interface DayStats {
  day: number;
  bySlot: Record<number, SlotDayStats>;
  goods: Record<string, GoodsDayStats>;
  wages: number;
  rewards: number;
  staffPay?: StaffPayLine[];
  /** Social money by cause (guests, save, gift, loan, rent), in k to one decimal. */
  social?: Record<string, number>;
}

export interface ShopProfitCell {
  p: number;
  c: number;
}

export interface ShopDayProfit {
  day: number;
  v: Record<string, ShopProfitCell>;
  live?: boolean;
}

export interface Rumour {
  day: number;
  hour: number;
  who: string;
  text: string;
}

/** A remembered event: [kind, day, extra?]. */
export type MemoryEvent = [kind: string, day: number, extra?: string];

export interface ResidentMemory {
  /** Meals bought. */
  fam: number;
  /** Last day seen. */
  lastDay: number;
  /** The last events, oldest first. */
  ev: MemoryEvent[];
  /** Favourite dish id. */
  fav?: string;
  /** Name of the stall of the last meal. */
  favShop?: string;
}

export interface TownMemory {
  mem: Map<number, ResidentMemory>;
  bonds: Map<string, number>;
}

export interface GearState {
  seizedUntil: number;
  packed: boolean;
  taken: number;
}
