// The scenes that hold the street: while any runs, the landlords, the
// inspectors and the neighbours wait with their visits.

import { simMethods } from '../../extendSim';

declare module '../../Sim' {
  interface Sim {
    /** An exclusive scene runs now. */
    sceneBusy(): boolean;
  }
}

simMethods({
  sceneBusy(): boolean {
    return Boolean(
      this.taxVisit ||
        this.leaseVisit ||
        this.gripeVisit ||
        this.gangFight ||
        this.tow ||
        this.inspectVisit ||
        this.takeoverVisit ||
        this.takeoverScene ||
        this.liquidation ||
        this.cutscene ||
        this.crash ||
        this.raid ||
        this.ceremony ||
        this.angelLive(),
    );
  },
});
