// Traffic and vehicles. The steps get their bodies with the moving street;
// until then vehicles stand where they are.

import { simMethods } from './extendSim';
import type { Person } from './records';

declare module './Sim' {
  interface Sim {
    updateVehicles(dt: number): void;
    /** The person mounts its vehicle and drives off. */
    releaseVehicle(person: Person): void;
  }
}

simMethods({
  updateVehicles(): void {},
  releaseVehicle(): void {},
});
