// Gift codes and the investor's code offer. Redemption and the offer get
// their bodies with the gift codes; the value of a code already redeemed is
// known now, as the opening of the books moves that much capital to 4118.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    investor: { shown: number; highSince: number | null; codes: string[] };
    giftsGot: string[];
    /** The investor page should open (the HUD clears it). */
    investorOffer: boolean;
    checkInvestor(): void;
  }
}

/** Amounts (k) of the codes the game ships with, keyed by the normalised code. */
const builtInAmounts: ReadonlyMap<string, number> = new Map([
  ['BANHXEOVUI', 1000],
  ['TRUMO381', 2000],
  ['BONGSENXANHA', 3000],
  ['KHOAI4817', 5000],
  ['LUAVANGHOAN', 10000],
]);

/** Trimmed, upper case, with no white space inside. */
export function normaliseCode(text: string): string {
  return text.trim().toUpperCase().replace(/\s+/g, '');
}

/** What a code is worth (k), 0 for an unknown one. */
export function giftAmount(code: string): number {
  return builtInAmounts.get(normaliseCode(code)) ?? 0;
}

simFields(() => ({ investor: { shown: 0, highSince: null, codes: [] }, giftsGot: [], investorOffer: false }));

simMethods({
  checkInvestor(): void {},
});
