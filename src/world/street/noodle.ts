// The night noodle cart. The operations get their bodies with the street
// events; until then the cart never comes.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    noodle: Record<string, unknown> | null;
    /** Hour the cart comes today, −1 when it does not. */
    noodleAt: number;
    noodleOwner: number;
    /** Today's hour of the cart, or −1. */
    noodlePlan(): number;
    endNoodle(): void;
    /** Sets the cart up; true when it could. */
    startNoodle(): boolean;
    updateNoodle(dt: number): void;
  }
}

simFields(() => ({ noodle: null, noodleAt: -1, noodleOwner: 0 }));

simMethods({
  noodlePlan(): number {
    return -1;
  },
  endNoodle(): void {},
  startNoodle(): boolean {
    return false;
  },
  updateNoodle(): void {},
});
