// Deliveries, build crews and the morning preparation at the stand. The
// operations get their bodies with the staff; until then they leave the
// world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface Booth {
  placed: boolean;
  x: number;
  y: number;
}

declare module '../Sim' {
  interface Sim {
    booth: Booth;
    introTable: boolean;
    /** 1 while the stand is under its night tarpaulin. */
    boothCover: number;
    /** The morning set-up in progress. */
    prep: unknown;
    updateDeliveries(dt: number): void;
    beginPrep(): void;
    /** The stand is still small enough to be covered for the night. */
    tarpable(): boolean;
  }
}

simFields(() => ({ booth: { placed: true, x: 0, y: 0 }, introTable: false, boothCover: 0, prep: null }));

simMethods({
  updateDeliveries(): void {},
  beginPrep(): void {},
  tarpable(): boolean {
    // The cabinet and the umbrella stand are the sizes a tarpaulin covers, as while the corner is a home.
    return this.cornerIsHome();
  },
});
