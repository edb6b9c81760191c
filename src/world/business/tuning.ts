// Tuning tables of the street trade, held as statics of the world so that
// every rule reads the same figures.

import { simStatics } from '../extendSim';

export interface ShopPrices {
  table: number;
  standee: number;
  lightbox: number;
  maxExtraTables: number;
}

export interface StumbleTimes {
  trip: number;
  down: number;
  up: number;
  end: number;
}

declare module '../Sim' {
  namespace Sim {
    /** Share of the old gear's price credited on an upgrade. */
    const TRADE_IN: number;
    /** Tier every stall must reach before a new stall may be built. */
    const DONE_TIER: number;
    /** Build time unit of a setup. */
    const BUILD_SECS: number;
    /** Speed factor of setup crews. */
    const SETUP_SPEED: number;
    /** Prices (k) of the extras and the cap of extra tables. */
    const SHOP: Readonly<ShopPrices>;
    /** Table offsets from the counter x and standY, six places. */
    const TABLE_LAYOUT: ReadonlyArray<readonly [number, number]>;
    /** Seconds of a stumble: tripping, on the ground, getting up, over. */
    const STUMBLE: Readonly<StumbleTimes>;
  }
}

simStatics({
  TRADE_IN: 0.35,
  DONE_TIER: 3,
  BUILD_SECS: 6,
  SETUP_SPEED: 1.8,
  SHOP: Object.freeze({ table: 90, standee: 80, lightbox: 150, maxExtraTables: 2 }),
  TABLE_LAYOUT: Object.freeze([
    [-160, 58],
    [120, 58],
    [-160, 128],
    [120, 128],
    [230, 58],
    [230, 128],
  ] as const),
  STUMBLE: Object.freeze({ trip: 0.35, down: 1.5, up: 2.1, end: 3.3 }),
});
