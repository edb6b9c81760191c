import type { Look } from '../shared';

// Money is in thousands of dong (k), times in seconds of simulation, hours in game hours
// (5.0 to 22.0), colours 0xRRGGBB integers.

/** One (hour, weight) point of a demand curve. */
export type CurvePoint = readonly [x: number, y: number];

/** Points sorted by x, read with `curveAt`; absent or empty reads as a constant 1. */
export type Curve = readonly CurvePoint[];

/** A range such as opening hours [open, close] or a stay [min, max]. */
export type Span = readonly [from: number, to: number];

/** The motion of a serving step. */
export type ServeKind =
  | 'take' | 'scoop' | 'pour' | 'tear' | 'wrap' | 'place' | 'hand' | 'drizzle' | 'stir'
  | 'sprinkle' | 'offer' | 'cash' | 'fix' | 'cut' | 'wash' | 'measure' | 'check';

export interface ServeStep {
  kind: ServeKind;
  /** Vietnamese caption shown while the step runs. */
  label: string;
  time: number;
  /** The dish picture shows this topping from this step on. */
  topping?: string;
}

export type Vessel = 'bowl' | 'leaf' | 'cup' | 'wrap';

export interface Dish {
  /** Unique over all stalls. */
  id: string;
  name: string;
  price: number;
  /** Supply cost of one portion; absent: the supply rule prices it from `price`. */
  cost?: number;
  vessel: Vessel;
  /** Colour of the dish's base (rice, drink, bread, goods). */
  base: number;
  /** Topping ids in the order they are added. */
  toppings: string[];
  /** Lowest growth tier that sells it (absent: 1). */
  tier?: number;
  /** Explicit serving steps; when non-empty they replace the built ones. */
  steps?: ServeStep[];
}

export type StallArt = 'cart' | 'umbrella' | 'shop' | 'building';

export interface GrowthTier {
  tier: number;
  name: string;
  art: StallArt;
  cost: number;
  demand: number;
  /** Extra queue places on top of the world's queue limit and the stall's staff. */
  capacity: number;
  maxStaff: number;
  /** Most portions a stall of this tier holds. */
  stockCap: number;
  perk: string;
}

export interface StallDef {
  /** Retail kinds are "t." followed by the shop id. */
  id: string;
  name: string;
  /** Used in menus, notices and ledger texts. */
  short: string;
  awning: number;
  body: number;
  baseCost: number;
  /** Position in the build menu. */
  order: number;
  demand?: Curve;
  dishes: Dish[];
  kind?: 'food' | 'retail';
  /** The neighbour shop kind this stall replaces after a takeover; never in the build menu. */
  takeoverOf?: string;
  requires?: string;
  staffWage?: number;
}

export interface CustomerKind {
  id: string;
  name: string;
  /** Signature shirt colour of the kind. */
  color: number;
  patience: number;
  tipRate: number;
  /** A vehicle kind id; "bo" is on foot. */
  vehicle: string;
  weight: number;
  demand?: Curve;
  /** Head kinds favoured for the kind; absent: the world's default list. */
  heads?: string[];
  grumpy: number;
  pet: number;
  body: 'adult' | 'elder' | 'kid';
  gait: 'walk' | 'jog';
  /** Only walks past: never a customer, visitor, shopper or companion. */
  passerOnly: boolean;
  group?: 'family';
  /** When non-empty, the kind only queues at stalls of these kinds. */
  likes?: string[];
}

export interface BikeModelChoice {
  model: string;
  colors: number[];
  weight: number;
}

export type VehicleShape = 'none' | 'bicycle' | 'bike' | 'car' | 'cargo' | 'garbage' | 'truck' | 'bus';

export interface VehicleDef {
  id: string;
  name: string;
  speed: number;
  parkOffset: number;
  shape: VehicleShape;
  color: number;
  models?: readonly BikeModelChoice[];
}

export interface Topping {
  id: string;
  name: string;
  color: number;
  /** Drawing shape of the topping on the dish. */
  shape: string;
  /** Vietnamese verb that starts the serving-step label. */
  verb: string;
  /** Serving-step kind; absent: "sprinkle". */
  action?: ServeKind;
  /** Seconds of the serving step; absent: 0.6. */
  time?: number;
}

export type GoodsArt = 'cabinet' | 'umbrella' | 'agency' | 'tower';

export interface GoodsLevel {
  name: string;
  art: GoodsArt;
  cost: number;
  /** Buyer-rate multiplier. */
  demand: number;
  /** Units per order. */
  batch: number;
  buyPrice: number;
  /** Units the hero carries in hand. */
  carry: number;
  maxStaff: number;
  perk: string;
  requires?: string;
}

export interface GoodsSupplier {
  name: string;
  vehicle: string;
  look: Look;
}

export interface GoodsDef {
  id: string;
  name: string;
  /** Counting word shown with quantities. */
  unit: string;
  sellPrice: number;
  leadTime: number;
  deliveryFee: number;
  /** Unsold units expire at this hour (the draw). */
  expireHour: number;
  startStock: number;
  reorderAt: number;
  /** Mean gap between buyers. */
  buyerEvery: number;
  tipRate: number;
  demand: Curve;
  /** The hero's selling routine. */
  steps: ServeStep[];
  levels: GoodsLevel[];
  staffWage: number;
  supplier: GoodsSupplier;
  requires?: string;
}

export type ShopCarry = 'bag' | 'medicine' | 'phone' | 'none';

export interface ShopDef {
  id: string;
  /** In capitals; lower-cased it names the shop in texts. */
  sign: string;
  color: number;
  /** Interior and keeper kind. */
  interior: string;
  /** Relative share of the street's houses that get this shop kind. */
  weight: number;
  hours: Span;
  /** Opening spans when the shop closes between them; absent: the single span `hours`. */
  spans?: Span[];
  /** Lunch break cut out of every span that strictly contains it. */
  lunch?: Span;
  /** How long a shopper stays inside, uniform in the range. */
  stay: Span;
  carry: ShopCarry;
  sidewalk?: 'motorbikes' | 'tables';
  keeper: Look;
}

/** What a quest's progress reads of the world. */
export interface QuestWorld {
  count(key: string): number;
  coins: number;
  goodsLevels: ReadonlyMap<string, number>;
  slots: readonly { stallId: string | null }[];
}

export interface Quest {
  id: string;
  /** Position in the chain. */
  order: number;
  /** The chapter title, equal to the id of its story frame. */
  chapter: string;
  title: string;
  hint?: string;
  target: number;
  progress: (world: QuestWorld) => number;
  reward?: number;
  /** Completing it opens the street to the right. */
  opensStreet?: boolean;
}

export interface StoryFrame {
  /** The chapter title. */
  id: string;
  title: string;
  /** Story text; "{name}" stands for the player's name. */
  text: string;
}

export interface DialogueLine {
  /** Dotted key; the first segment is the family. */
  id: string;
  /** The variants, at least one; a speaker takes one uniformly at random. */
  texts: string[];
}
