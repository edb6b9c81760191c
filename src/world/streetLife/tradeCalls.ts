// Operations of the street trade that the street's people call: the
// sweeper's broom and the staff's pay-outs walking home. The trade cluster
// gives them their bodies.

import type {} from '../Sim';

declare module '../Sim' {
  interface Sim {
    /** Removes every unclaimed piece of litter within r of (x, y). */
    sweepLitter(x: number, y: number, r: number): void;
    /** Steps the staff's pay-outs at the end of their shifts. */
    updatePayouts(dt: number): void;
  }
}
