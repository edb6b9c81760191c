// What the visits of landlords, officials and neighbours ask of the
// neighbourhood's social life and of the street's scene staging. The social
// life owns these; until it lands the stage is not held, nobody is a deal
// partner, a job holder or a known face, and every score is of tier 0.
// Walking a scene actor is the street's own walk at an ordinary pace.

import { simMethods } from '../../extendSim';
import type { Person } from '../../records';

export interface DealTarget {
  kind: 'build' | 'up';
  slot: number;
  tier: number;
}

export interface DealPerson {
  rid: number;
  role: string;
}

declare module '../../Sim' {
  interface Sim {
    /** Keeps bystanders clear of a scene around (x, y) with its cast. */
    holdStage(x: number, y: number, cast: number[], dt: number, radius?: number): void;
    /** Releases the scene's stage. */
    dropStage(): void;
    /** Walks a scene actor one step toward (x, y); true on arrival. */
    npcWalk(person: Person, x: number, y: number, dt: number): boolean;
    /** The people of a property deal on a lot, its landlord first. */
    dealPeople(target: DealTarget): DealPerson[];
    /** The relationship tier of a bare score. */
    tierOfScore(score: number): number;
    /** Resident ids the player knows. */
    knownIds(): Set<number>;
    /** What a resident does for a living. */
    jobOf(id: number): string;
  }
}

simMethods({
  holdStage(): void {},
  dropStage(): void {},
  npcWalk(person: Person, x: number, y: number, dt: number): boolean {
    return this.walkTo(person, x, y, dt);
  },
  dealPeople(): DealPerson[] {
    return [];
  },
  tierOfScore(): number {
    return 0;
  },
  knownIds(): Set<number> {
    return new Set();
  },
  jobOf(): string {
    return '';
  },
});
