// What the visits of landlords, officials and neighbours ask of the
// neighbourhood's deals and of the street's scene staging. Those own these;
// until they land the stage is not held and nobody is a deal partner.
// Walking a scene actor is the street's own walk at an ordinary pace.

import { simMethods } from '../../extendSim';
import type { Person } from '../../records';

declare module '../../Sim' {
  interface Sim {
    /** Keeps bystanders clear of a scene around (x, y) with its cast. */
    holdStage(x: number, y: number, cast: number[], dt: number, radius?: number): void;
    /** Releases the scene's stage. */
    dropStage(): void;
    /** Walks a scene actor one step toward (x, y); true on arrival. */
    npcWalk(person: Person, x: number, y: number, dt: number): boolean;
  }
}

simMethods({
  npcWalk(person: Person, x: number, y: number, dt: number): boolean {
    return this.walkTo(person, x, y, dt);
  },
});
