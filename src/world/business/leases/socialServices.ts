// What the visits of landlords, officials and neighbours ask of the
// neighbourhood's deals and of the street's scene staging. Those own these;
// until they land the stage is not held and nobody is a deal partner.

declare module '../../Sim' {
  interface Sim {
    /** Keeps bystanders clear of a scene around (x, y) with its cast. */
    holdStage(x: number, y: number, cast: number[], dt: number, radius?: number): void;
    /** Releases the scene's stage. */
    dropStage(): void;
  }
}

export {};
