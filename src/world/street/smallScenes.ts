// The small street scenes on their own timers: two stray dogs, a
// fender-bender, an illegal lottery seller, the neighbours' drinking party
// and a falling air-conditioner unit. The steps get their bodies with the
// street events; until then nothing happens.

import { simFields, simMethods } from '../extendSim';
import type { Person, Vehicle } from '../records';

declare module '../Sim' {
  interface Sim {
    acScene: unknown;
    fenderTimer: number;
    fender: unknown;
    lodeTimer: number;
    lode: unknown;
    drinkDay: number;
    drink: unknown;
    dogPairTimer: number;
    dogPair: unknown;
    /** Person id → time a pet last grumbled at it. */
    petGrumpAt: Map<number, number>;
    kidPlayT: number;
    updateDogPair(dt: number): void;
    updateFender(dt: number): void;
    updateLode(dt: number): void;
    updateDrink(dt: number): void;
    updateAcScene(dt: number): void;
    /** Seats a second rider behind an adult rider of a motorbike; the rider, or null. */
    addPillion(vehicle: Vehicle): Person | null;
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
  kidPlayT: 5,
}));

simMethods({
  updateDogPair(): void {},
  updateFender(): void {},
  updateLode(): void {},
  updateDrink(): void {},
  updateAcScene(): void {},
  addPillion(): Person | null {
    return null;
  },
});
