// Operations of the investor's visits that loading and restoring call. They
// get their bodies with the investor's visits; until then no investor link
// is known.

import { simMethods } from '../extendSim';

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

simMethods({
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
