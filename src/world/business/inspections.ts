// Food-safety inspections. The operations get their bodies with the
// obligations; until then they leave the world unchanged.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Today's planned inspection. */
    inspect: unknown;
    inspectVisit: { slot: number; pid: number; sub: number; [more: string]: unknown } | null;
    /** The food-safety certificate was earned. */
    attpDone: boolean;
    updateInspect(dt: number): void;
    inspectDay(): void;
  }
}

simFields(() => ({ inspect: null, inspectVisit: null, attpDone: false }));

simMethods({
  updateInspect(): void {},
  inspectDay(): void {},
});
