// Plain records held by the world's lists. They are mutable values owned by
// the world, read by the views, and written into snapshots with the world
// JSON codec, so every field is data a JSON round trip keeps. Optional fields
// stay absent until a step first writes them.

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

export type Body = 'adult' | 'kid' | 'elder';

export interface WalkPoint {
  x: number;
  y: number;
}

/**
 * A walker's sidewalk route. Routes come back from snapshots, so every field
 * beyond the goal and the waypoints may be missing and then reads as unset.
 */
export interface WalkRoute {
  /** The goal it was planned for. */
  tx: number;
  ty: number;
  /** Waypoints still ahead. */
  pts: WalkPoint[];
  /** Elapsed time of the plan. */
  at?: number;
  /** Position and time of the last headway mark. */
  last?: WalkPoint;
  lastAt?: number;
  /** How often the walker was found stuck on the way to this goal. */
  stuck?: number;
  /** A point beside the goal to head for instead. */
  alt?: WalkPoint | null;
  /** Elapsed time until which the walker stands. */
  waitUntil?: number | null;
  /** Headway since the stuck count last rose. */
  gain?: number;
  [extra: string]: unknown;
}

/** A goal an animal's instinct picks: where to go, what to do there, what to say. */
export interface AnimalGoal {
  x: number;
  y: number;
  act: string;
  run?: boolean;
  say?: string;
  /** Which instinct chose it. */
  why: string;
}

export interface Reaction {
  kind: string;
  t: number;
  t0: number;
  x?: number;
  [extra: string]: unknown;
}

export interface ScenePose {
  pose?: string;
  mood?: string;
  hold?: string;
  reach?: WalkPoint;
  look?: WalkPoint;
}

/** Values a speaker passes into a line's blanks: {s} a shop, {d} a dish, {a} an amount or a time. */
export type LineVars = Record<string, string | number>;

/** A line queued to be said later; `to` is a person id, −1 for the hero, or null for nobody. */
export interface QueuedLine {
  at: number;
  key: string;
  to: number | null;
  vars?: LineVars;
}

export interface Person {
  id: number;
  name: string;
  kind: PersonKind | string;
  defId: string | null;
  look: Look;
  state: string;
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
  action: string | null;
  roam: number;

  // Each optional field is also listed, unset, in every new person (core/people.ts).
  rid?: number;
  female?: boolean;
  uniform?: 'cop' | 'csgt' | 'militia';
  pal?: number;
  react?: Reaction;
  cast?: string;
  scene?: ScenePose;
  route?: WalkRoute | null;
  idleT?: number;
  /** x and y of the point it has stood still at. */
  idleAt?: number;
  idleY?: number;
  jitter?: number;
  jitX?: number;
  jitDir?: number;
  approach?: boolean;
  /** Has reached the spot its current state works at (a counter, the hero, a vendor ...). */
  onSpot?: boolean;
  standSpot?: number;
  sayKey?: string;
  /** The text whose bubble time was last granted. */
  saySeen?: string;
  sayQueue?: QueuedLine[];
  eyed?: number[];
  metAt?: number;
  fume?: 1 | 2;
  bulk?: number;
  reward?: number;
  prize?: string;
  neighborKey?: string;
  bill?: number;
  dash?: number;
  bolt?: { t: number; x: number; dir: number };
  brainT?: number;
  brainCool?: number;
  lastSeen?: number;
  stillT?: number;
  binId?: number;
  binAt?: number;
  kf?: number;
  kfCool?: number;
  bornHour?: number;
  pillion?: boolean;
  mover?: string;
  moverAt?: number;
  /** An animal's current seat (a step the animal sits on). */
  seat?: unknown;
  /** An animal's wandering goal. */
  goal?: number;
  /** The goal its instinct gave it (animals). */
  aim?: AnimalGoal | null;
  /** Seconds at its post (traffic officer). */
  postT?: number;
  [later: string]: unknown;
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

  halt?: number;
  yard?: { mode: 'in' | 'out'; t: number; lotY: number };
  homeYard?: boolean;
  siren?: boolean;
  crash?: unknown;
  scripted?: boolean;
  yielding?: boolean;
  hurry?: number;
  lat?: number;
  fender?: unknown;
  pedWait?: number;
  stuckT?: number;
  dwell?: number;
  /** Passengers still to get off the bus, those already off, and the seconds to the next. */
  alight?: number;
  alighted?: number;
  alightT?: number;
  pillion?: number;
  cargo?: number;
  [later: string]: unknown;
}

export interface Station {
  dishId: string | null;
  forCustomer: number | null;
  work: unknown;
}

export interface SetupBill {
  price: number;
  back: number;
  text: string;
  old?: string;
  stockQty?: number;
  stockCost?: number;
  paid?: boolean;
}

export interface SetupJob {
  phase: string;
  t: number;
  truck: number | null;
  porters: number[];
  cover: number;
  cx: number;
  cy: number;
  up?: { to: number };
  age?: number;
  forced?: boolean;
  crewDone?: boolean;
  bill?: SetupBill;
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

  setup?: SetupJob | null;
  paused?: boolean;
  packed?: boolean;
  tableWait?: number;
  stowT?: number;
  extraTables?: number;
  standee?: boolean;
  lightbox?: boolean;
  seizedUntil?: number;
  standeeSeizedUntil?: number;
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

export interface HeroTask {
  kind: string;
  slot?: number;
  goodsId?: string;
  personId?: number;
  /** A table task stows a table instead of setting one out. */
  in?: boolean;
  away?: boolean;
}

export interface TableJob {
  slot: number;
  out: boolean;
  stage: number;
  t: number;
}

export interface Hero {
  x: number;
  y: number;
  dir: -1 | 1;
  pose: string;
  task: HeroTask | null;
  work: WorkSeq | null;
  atSlot: number | null;
  say: string | null;
  sayTimer: number;
  sayKey?: string;
  /** The text whose bubble time was last granted. */
  saySeen?: string;
  timer: number;
  carried: Map<string, number>;

  tableJob?: TableJob | null;
  carry?: unknown;
  chore?: unknown;
  choreX?: number;
  broom?: unknown;
  brk?: unknown;
  snack?: unknown;
  stumble?: unknown;
  fun?: unknown;
  [later: string]: unknown;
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
  pose: string;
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

  earned?: number;
  say?: string | null;
  sayTimer?: number;
  chore?: unknown;
  brk?: unknown;
  errand?: unknown;
  tableJob?: TableJob | null;
  carryTable?: unknown;
  fun?: unknown;
  stumble?: unknown;
  panic?: { x: number; y: number; t: number };
  [later: string]: unknown;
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
  social?: number;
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
