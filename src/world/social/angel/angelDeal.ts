// What the investor offers and how a deal is settled: the package drawn
// (larger ones likelier after declines), the next unsent link, why he came,
// the card's answers and the payout as owner's capital.

import { dialogueLines, investorCircleSteps, investorId } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { openClosest } from '../circles/openClosest';
import { ticketStandArt } from '../ticketStandArt';
import { angelTexts, investorContexts, investorPackages, type InvestorPackage } from './investorData';
import { legacyShareLinks } from './shareLinks';
import { nextPhase } from '../../core/nextPhase';

declare module '../../Sim' {
  interface Sim {
    pickAngelPackage(): InvestorPackage;
    /** The visit's package, or null without a visit. */
    angelPackage(): InvestorPackage | null;
    /** Why the investor comes today. */
    angelContext(): { ctx: string; sub?: string };
    /** The line key the visit says for that kind (`call`, `greet`, `pitch` or `hero`). */
    angelLine(kind: 'call' | 'greet' | 'pitch' | 'hero'): string;
    acceptAngel(): void;
    skipAngel(key?: string): void;
    /** Pays the pending package in; by transfer when the investor could not hand it over. */
    payAngelPending(x: number, y: number, transfer?: boolean): void;
    /** What the n-th deal opens: the investor's door and one member of a circle. */
    tavinOpens(deals: number): void;
  }
}

const MAX_SKIPS = 6;
const MIN_WEIGHT = 3;
const RAINY = 0.3;
const DEBT_FROM = 1200;
const POOR_BELOW = 120;
const CROWD_FROM = 6;
const FIRST_DAYS = 5;
const EVENING = 17;
const CLUES_TOLD = 2;
const TROUBLE_GREET = 0.6;
const NEXT_DAYS = 3;
const HELP_WORTH = 6;
const WAITING: ReadonlySet<string> = new Set(['ordered', 'toStall', 'waving', 'served', 'buying']);
const BIG_STAND: ReadonlySet<string> = new Set(['agency', 'tower']);

/** The package weights after that many declines. */
export function packageWeights(skips: number): number[] {
  const e = Math.min(MAX_SKIPS, skips);
  return investorPackages.map((p) => Math.max(MIN_WEIGHT, p.weight + p.perSkip * e));
}

function unsent(sim: Sim): string[] {
  return sim.inputs.shareLinks().filter((url) => !sim.angel.sent.includes(url));
}

function secretsTold(sim: Sim): boolean {
  return Object.values(sim.secrets).some((s) => s.done !== undefined || s.found.length >= CLUES_TOLD);
}

simMethods({
  angelHasOffer(): boolean {
    return unsent(this).length > 0;
  },

  pickAngelUrl(): string | null {
    const links = unsent(this);
    return links.length > 0 ? links[this.angel.rot % links.length] : null;
  },

  isAngelContext(ctx: unknown): boolean {
    return investorContexts.some((c) => c.id === ctx);
  },

  legacyShareLinks(): readonly string[] {
    return legacyShareLinks;
  },

  pickAngelPackage(): InvestorPackage {
    const weights = packageWeights(this.angel.skips);
    let draw = this.rand() * weights.reduce((a, b) => a + b, 0);
    for (let i = 0; i < weights.length; i++) {
      draw -= weights[i];
      if (draw < 0) return investorPackages[i];
    }
    return investorPackages[0];
  },

  angelPackage(): InvestorPackage | null {
    const id = this.angelVisit?.pkg;
    return id === undefined ? null : (investorPackages.find((p) => p.id === id) ?? null);
  },

  angelContext(): { ctx: string; sub?: string } {
    if (this.weather.rain > RAINY) return { ctx: 'rain' };
    const trouble = this.angelTrouble;
    if (trouble && trouble.day === this.day) return { ctx: 'trouble', sub: trouble.kind };
    if (this.agentDebt >= DEBT_FROM || this.wageOwed > 0 || this.coins < POOR_BELOW) return { ctx: 'debt' };
    const waiting = this.people.filter((p) => (p.kind === 'stall' || p.kind === 'goods') && WAITING.has(p.state)).length;
    if (waiting >= CROWD_FROM) return { ctx: 'crowd' };
    if (this.ownedSlots.some((slot) => this.tierOf(slot).art === 'building')) return { ctx: 'tower' };
    if (BIG_STAND.has(ticketStandArt(this) ?? '')) return { ctx: 'lottery' };
    if (this.angel.deals === 0 && this.day <= FIRST_DAYS) return { ctx: 'first' };
    if (secretsTold(this)) return { ctx: 'neighbors' };
    if (this.hour >= EVENING) return { ctx: 'evening' };
    return { ctx: 'default' };
  },

  angelLine(kind: 'call' | 'greet' | 'pitch' | 'hero'): string {
    const visit = this.angelVisit;
    const ctx = visit?.ctx ?? 'default';
    if (kind === 'greet' && ctx === 'trouble' && visit?.sub) {
      const key = `angel.trouble.${visit.sub}`;
      if (dialogueLines.has(key) && this.rand() < TROUBLE_GREET) return key;
    }
    const own = kind === 'hero' ? `hero.angel.${ctx}` : `angel.${ctx}.${kind}`;
    if (dialogueLines.has(own)) return own;
    return kind === 'hero' ? 'hero.angelReply' : `angel.${kind}`;
  },

  acceptAngel(): void {
    const visit = this.angelVisit;
    const pkg = this.angelPackage();
    if (!visit || visit.phase !== 'offer' || !pkg) return;
    this.angelOffer = false;
    this.angelCardUp = false;
    nextPhase(visit, 'away');
    const angel = this.angel;
    if (visit.url && !angel.sent.includes(visit.url)) angel.sent.push(visit.url);
    angel.pending = { amount: pkg.amount, name: pkg.name };
    angel.pendT = 0;
    angel.skips = 0;
    angel.nextDay = this.day + NEXT_DAYS + (this.rand() < 0.5 ? 1 : 0);
  },

  skipAngel(key = 'angel.skip'): void {
    const visit = this.angelVisit;
    if (!visit || visit.phase !== 'offer') return;
    this.angelOffer = false;
    this.angelCardUp = false;
    const angel = this.angel;
    angel.skips += 1;
    angel.rot += 1;
    angel.nextDay = this.day + NEXT_DAYS + (this.rand() < 0.5 ? 1 : 0);
    const p = this.personById(visit.personId);
    if (p) this.talk(p, key, 1, 2.6);
    nextPhase(visit, 'leaving');
  },

  payAngelPending(x: number, y: number, transfer = false): void {
    const pending = this.angel.pending;
    if (!pending) return;
    this.angel.pending = null;
    this.angel.pendT = 0;
    this.angel.deals += 1;
    this.tavinOpens(this.angel.deals);
    this.receive('angel', angelTexts.payout(pending.name, transfer), pending.amount);
    this.emit('money', 'earned', -1, { amount: pending.amount, tip: 0, label: angelTexts.earnedLabel, x, y, slotIndex: -1 });
    if (transfer) this.emit('game', 'angelTransfer', investorId, { amount: pending.amount });
  },

  tavinOpens(deals: number): void {
    this.hearOfTavin();
    const open = (this.social.open ??= {});
    open[investorId] ??= this.day;
    this.soc.gain(investorId, 'help', HELP_WORTH, this.day);
    const step = investorCircleSteps[deals - 1];
    if (!step) return;
    const [circle, depth] = step;
    const member = openClosest(this, circle, depth, investorId);
    if (member !== null && circle === 'tien') this.soc.discover(investorId, member, angelTexts.bankTie);
  },
});
