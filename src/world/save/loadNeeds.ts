// Operations of the leases and the investor's visits that loading and
// restoring call. They get their bodies with those clusters; until then an
// old save keeps its lease book as loaded and no investor link is known.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Brings the leases of a save written before leases were kept into the lease book. */
    leaseMigrate(): void;
    /** The next investor link not yet sent, or null. */
    pickAngelUrl(): string | null;
    /** Whether an investor visit's context names one of the investor's contexts. */
    isAngelContext(ctx: unknown): boolean;
    /** The older share links that saves without a sent list had been given, in order. */
    legacyShareLinks(): readonly string[];
  }
}

simMethods({
  leaseMigrate(): void {},
  pickAngelUrl(): string | null {
    return null;
  },
  isAngelContext(ctx: unknown): boolean {
    return ctx === 'default';
  },
  legacyShareLinks(): readonly string[] {
    return [];
  },
});
