// The landlords' mood and their visits with a gripe. The operations get
// their bodies with the obligations; until then they leave the world
// unchanged.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    gripeVisit: { place: string; sub: number; answer?: string; [more: string]: unknown } | null;
    gripeAsk: boolean;
    /** House keys the neighbours moved out of. */
    vacated: string[];
    updateGripeVisit(dt: number): void;
    /** The landlord of a lot takes offence ("raid", "dirty", "wait"). */
    landlordHurt(slotIndex: number, amount: number, reason: string): void;
  }
}

simFields(() => ({ gripeVisit: null, gripeAsk: false, vacated: [] }));

simMethods({
  updateGripeVisit(): void {},
  landlordHurt(): void {},
});
