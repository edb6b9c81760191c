// The small street scenes on their own timers: two stray dogs, a
// fender-bender, an illegal lottery seller, the neighbours' drinking party
// and a falling air-conditioner unit: their records (the scenes are in small/).

import { simFields } from '../extendSim';
import type { Vehicle } from '../records';
import { laterVehicleFields } from '../traffic';

/** A falling air-conditioner unit: where it landed, whom it hit, and how the bystanders react. */
export interface AcScene {
  x: number;
  y: number;
  t: number;
  victim: number | null;
  crowd: Array<{ id: number; role: 'flee' | 'cower' | 'curse'; tx: number; at: number }>;
}

/** Two vehicles bumped: the front one (a) was hit by the one behind (b). */
export interface Fender {
  phase: 'hit' | 'argue' | 'deal' | 'csgt' | 'go';
  t: number;
  vA: number;
  a: number;
  vB: number;
  b: number;
  /** Bystanders; −1 is added once the officer has arrived. */
  watch: number[];
  /** The riders settle between themselves. */
  agree: boolean;
  csgt: number | null;
  /** Seconds since the bump. */
  age: number;
}

/** The illegal lottery seller's visit. */
export interface Lode {
  phase: 'come' | 'deal' | 'catch' | 'cop' | 'leave';
  t: number;
  buyer: number;
  buyerRid: number;
  /** 0 nothing, 1 a neighbour catches them, 2 the police. */
  outcome: 0 | 1 | 2;
  spy: number | null;
  cop: number | null;
  /** 1 once the catcher has arrived. */
  exitX: number;
  /** Seconds since the buyer came. */
  age: number;
}

/** The neighbours' drinking party round (x, y). */
export interface DrinkParty {
  phase: 'come' | 'sit' | 'leave';
  t: number;
  ids: number[];
  x: number;
  y: number;
  /** Cans dropped. */
  trash: number;
  /** The militiaman. */
  cops: number | null;
}

/** Two stray dogs meeting at (x, y). */
export interface DogPair {
  a: number;
  b: number;
  x: number;
  y: number;
  t: number;
  phase: 'come' | 'sniff' | 'stuck' | 'run';
  /** The two onlookers. */
  watch: number[];
  splashed: boolean;
  /** Seconds since the dogs came. */
  age: number;
}

declare module '../records' {
  interface Vehicle {
    /** Part of a fender-bender. */
    fender?: boolean;
  }
}

laterVehicleFields('fender');

declare module '../Sim' {
  interface Sim {
    acScene: AcScene | null;
    fenderTimer: number;
    fender: Fender | null;
    lodeTimer: number;
    lode: Lode | null;
    drinkDay: number;
    drink: DrinkParty | null;
    dogPairTimer: number;
    dogPair: DogPair | null;
    /** Person id → time it last grumbled at an animal. */
    petGrumpAt: Map<number, number>;
    updateDogPair(dt: number): void;
    updateFender(dt: number): void;
    updateLode(dt: number): void;
    updateDrink(dt: number): void;
    updateAcScene(dt: number): void;
  }
}

simFields(() => ({
  acScene: null,
  fenderTimer: 200,
  fender: null,
  lodeTimer: 120,
  lode: null,
  drinkDay: -1,
  drink: null,
  dogPairTimer: 240,
  dogPair: null,
  petGrumpAt: new Map<number, number>(),
}));
