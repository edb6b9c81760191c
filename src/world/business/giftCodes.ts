// Gift codes: capital the investor hands out through codes posted in the
// game's community group, paid into the cash once per game and booked as
// other capital (4118). The codes come from the built-in table, or from the
// page's list of salted hashes once the remote configuration brought one, so
// the published list never shows a code. When the debt to the ticket agent stays
// high the world raises the investor's offer, which leads to the code page.

import { agentCreditCap, cyrb53 } from '../../shared';
import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import { giftTexts } from './texts';

export interface GiftCode {
  /** Amount in thousands. */
  amount: number;
  /** Shown in the journal after "Nhà đầu tư rót vốn · ". */
  note: string;
}

export type RedeemResult = { ok: true; amount: number; note: string } | { ok: false; error: string };

export interface InvestorState {
  /** Code offers raised in this game, 0..3. */
  shown: number;
  /** The day since which the agent debt has stood at half the credit cap or more. */
  highSince: number | null;
  /** Normalised codes redeemed in this game. */
  codes: string[];
}

declare module '../Sim' {
  interface Sim {
    investor: InvestorState;
    giftsGot: string[];
    /** The investor page should open (the HUD clears it). */
    investorOffer: boolean;
    /** Codes are refused while the prologue runs. */
    promosOff(): boolean;
    /** Pays a valid code's amount into the cash once per game. */
    redeemCode(text: string): RedeemResult;
    /** Raises the investor's code offer while the agent debt stays high (every update step). */
    checkInvestor(): void;
    /** The HUD opens the investor page for the waiting offer: true once per offer. */
    takeInvestorOffer(): boolean;
    /** Remembers an update gift given, so that it is never given twice in this game. */
    noteGift(id: string): void;
  }
}

/**
 * Put in front of a normalised code before hashing. A server that publishes
 * hashed code lists must use the same salt (and the same `cyrb53` seeds).
 */
export const giftCodeSalt = 'prqt-mint:';

/** The community group whose members got the group code. */
const communityGroup = 'Hội Vé Số Quenvale';

/** The codes the game ships with, keyed by the normalised code; replaced as a whole when they change. */
export const giftCodes: ReadonlyMap<string, GiftCode> = new Map([
  ['BANHXEOVUI', { amount: 1000, note: 'Vốn mồi khởi nghiệp' }],
  ['TRUMO381', { amount: 2000, note: 'Tiếp sức vỉa hè' }],
  ['BONGSENXANHA', { amount: 3000, note: `Quà nhóm ${communityGroup}` }],
  ['KHOAI4817', { amount: 5000, note: 'Mở rộng đế chế' }],
  ['LUAVANGHOAN', { amount: 10000, note: 'Tavinor rót vốn lớn' }],
]);

/** Agent debt as a share of the credit cap from which the days are counted. */
const HIGH_DEBT = 0.5;
/** Share of the cap at which the first offer comes at once. */
const VERY_HIGH_DEBT = 0.85;
/** Days of high debt (more than) before the first, second and third offer. */
const OFFER_AFTER_DAYS = [3, 5, 7] as const;

/** Trimmed, upper case, with no white space inside. */
export function normaliseCode(text: string): string {
  return text.trim().toUpperCase().replace(/\s+/g, '');
}

/** The hash key of a code in the remote list. */
export function giftCodeKey(code: string): string {
  return cyrb53(giftCodeSalt + normaliseCode(code));
}

/**
 * The code's entry: from the page's remote list while it has one, else from
 * the built-in table; the two never combine.
 */
export function findGiftCode(sim: Sim, code: string): GiftCode | null {
  const remote = sim.inputs.remoteCodes();
  if (remote) return remote.get(giftCodeKey(code)) ?? null;
  return giftCodes.get(normaliseCode(code)) ?? null;
}

/**
 * What a code is worth (k), 0 for an unknown one. A code redeemed from the
 * built-in table keeps its value after a remote list replaced the table, as
 * the opening of the books moves that much capital to 4118.
 */
export function giftAmount(sim: Sim, code: string): number {
  return findGiftCode(sim, code)?.amount ?? giftCodes.get(normaliseCode(code))?.amount ?? 0;
}

simFields(() => ({ investor: { shown: 0, highSince: null, codes: [] }, giftsGot: [], investorOffer: false }));

simMethods({
  takeInvestorOffer(): boolean {
    const offer = this.investorOffer;
    this.investorOffer = false;
    return offer;
  },

  noteGift(id: string): void {
    if (!this.giftsGot.includes(id)) this.giftsGot.push(id);
  },

  promosOff(): boolean {
    return this.prologue !== null;
  },

  redeemCode(text: string): RedeemResult {
    const code = normaliseCode(text);
    if (this.promosOff()) return { ok: false, error: giftTexts.needCertificate };
    const entry = findGiftCode(this, code);
    if (!entry) return { ok: false, error: giftTexts.unknownCode };
    if (this.investor.codes.includes(code)) return { ok: false, error: giftTexts.usedCode };
    this.investor.codes.push(code);
    this.receive('invest', giftTexts.journal(entry.note), entry.amount);
    this.emit('money', 'earned', -1, { amount: entry.amount, tip: 0, x: this.hero.x, y: this.hero.y - 220, slotIndex: -1 });
    this.emit('game', 'codeRedeemed', 0, { amount: entry.amount });
    return { ok: true, amount: entry.amount, note: entry.note };
  },

  checkInvestor(): void {
    const investor = this.investor;
    const ratio = this.agentDebt / agentCreditCap;
    if (ratio >= HIGH_DEBT) investor.highSince ??= this.day;
    else investor.highSince = null;
    if (this.investorOffer || this.demo || this.intro !== null || this.promosOff()) return;
    if (investor.shown >= OFFER_AFTER_DAYS.length) return;
    const days = investor.highSince === null ? 0 : this.day - investor.highSince;
    const due =
      (investor.shown === 0 && ratio >= VERY_HIGH_DEBT) || (ratio >= HIGH_DEBT && days > OFFER_AFTER_DAYS[investor.shown]);
    if (!due) return;
    investor.shown += 1;
    investor.highSince = this.day;
    this.investorOffer = true;
  },
});
