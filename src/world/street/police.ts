// Traffic police, roadside checks and the custody of the police scenes. The
// operations get their bodies with the street events; until then no
// officer is sent.

import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    policeOut: unknown;
    /** A running roadside check. */
    check: { veh: number; [more: string]: unknown } | null;
    checkCool: number;
    custody: Set<number>;
    orphanT: Map<number, number>;
    /** Sends a traffic officer; true when one was sent. */
    spawnPolice(): boolean;
    /** Releases people left behind by police scenes; returns how many. */
    guardCustody(dt: number): number;
    /** An officer at its post may start a roadside check. */
    maybeTrafficCheck(officer: Person, dt: number): void;
    updateCheck(dt: number): void;
  }
}

simFields(() => ({
  policeOut: null,
  check: null,
  checkCool: 40,
  custody: new Set<number>(),
  orphanT: new Map<number, number>(),
}));

simMethods({
  spawnPolice(): boolean {
    return false;
  },
  guardCustody(): number {
    return 0;
  },
  maybeTrafficCheck(): void {},
  updateCheck(): void {},
});
