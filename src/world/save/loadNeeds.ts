// Operations of the investor's visits that loading and restoring call; the
// investor's deals give them their bodies.

export {};

declare module '../Sim' {
  interface Sim {
    /** The next investor link not yet sent, or null. */
    pickAngelUrl(): string | null;
    /** Whether an investor visit's context names one of the investor's contexts. */
    isAngelContext(ctx: unknown): boolean;
    /** The older share links that saves without a sent list had been given, in order. */
    legacyShareLinks(): readonly string[];
  }
}
