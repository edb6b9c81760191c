// The scenes that take the hero over before his own tasks: they get their
// bodies with the street events and the social life.

declare module '../Sim' {
  interface Sim {
    /** Moves and poses the hero during the prize ceremony. */
    heroCeremony(dt: number): void;
    /** Moves and poses the hero during an investor's visit. */
    heroAngel(dt: number): void;
    /** True while the prologue's collapse holds the hero seated. */
    heroPrologue(): boolean;
    /** True while the hero meets a neighbour's offer visit. */
    heroOffer(dt: number): boolean;
    /** True while the hero meets a property-deal visit. */
    heroDeal(dt: number): boolean;
    /** True while the hero meets a surprise visitor. */
    heroSurprise(dt: number): boolean;
  }
}

export {};
