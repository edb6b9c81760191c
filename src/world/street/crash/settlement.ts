// What a crash costs and brings: the repair the player pays, the four
// offers on the crash card and the driver's answer, the claim the police
// record, and the ward's verdicts on the claims three days later.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Crash } from '../scenes';
import type { Person } from '../../records';

export type CrashChoice = 'full' | 'half' | 'meds' | 'police';

export interface CrashOffer {
  full: number;
  half: number;
  meds: number;
  police: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The four settlements the crash card offers, or null without a crash. */
    crashOffer(): CrashOffer | null;
    /** The crash card's answer; only while the card is open. */
    resolveCrash(choice: CrashChoice): void;
    /** The officer's report of the case on the spot, once per crash: the repair paid, the claim recorded. */
    crashDutyReport(crash: Crash, driver: Person | undefined, officer: Person | undefined): void;
  }
}

const ACCEPTS: Readonly<Record<CrashChoice, number>> = { meds: 1, half: 0.8, full: 0.45, police: 0 };
const POLICE_RISE = 1.2;
const MEDS_REP = 0.15;
const REP_CAP = 1.6;
const CLAIM_DAYS = 3;
const PAYS_SURE = 0.9;
const PAYS = 0.6;
const ANY_DRIVER = 'người lái xe';
export const CRASH_TEXTS = {
  repair: 'Sửa quầy + hàng hư sau vụ xe tông',
  paid: 'Người lái xe bồi thường vụ tông quầy',
  verdict: (driver: string) => `Phường kết luận: ${driver} bồi thường vụ xe tông quầy`,
};

export function offersOf(damage: number): CrashOffer {
  return { full: damage, half: Math.round(damage / 2), meds: 0, police: Math.round(POLICE_RISE * damage) };
}

/** The player pays the repair out of what cash there is. */
function payRepair(sim: Sim, crash: Crash): void {
  sim.spend('crash', CRASH_TEXTS.repair, Math.max(0, Math.min(sim.coins, crash.damage)));
}

function recordClaim(sim: Sim, crash: Crash, driver: Person | undefined, sure: boolean): void {
  const claim = { due: sim.day + CLAIM_DAYS, amount: crash.amount ?? crash.damage, driver: driver?.name ?? ANY_DRIVER };
  sim.crashClaims.push(sure ? { ...claim, sure } : claim);
}

export { recordClaim };

simMethods({
  crashOffer(): CrashOffer | null {
    return this.crash ? offersOf(this.crash.damage) : null;
  },

  resolveCrash(choice: CrashChoice): void {
    const crash = this.crash;
    if (!crash || crash.phase !== 'deal') return;
    crash.choice = choice;
    payRepair(this, crash);
    const driver = this.personLive(crash.driver);
    const offers = offersOf(crash.damage);
    crash.t = 0;
    if (this.rand() < ACCEPTS[choice]) {
      crash.amount = offers[choice];
      crash.phase = 'pay';
      if (driver) this.talk(driver, choice === 'meds' ? 'crash.agreeMeds' : 'crash.agree', 1, 2.4);
      if (choice === 'meds') {
        const rep = this.reputation.get(crash.slot) ?? 1;
        this.reputation.set(crash.slot, Math.min(REP_CAP, rep + MEDS_REP));
      }
      return;
    }
    crash.resisted = choice !== 'police';
    crash.amount = offers.police;
    crash.phase = 'police';
    if (driver) this.talk(driver, crash.resisted ? 'crash.resist' : 'crash.policeOk', 1, 2.4);
    this.talk(this.hero, 'crash.callPolice', 1, 2.4);
    this.callPolice(crash);
  },

  crashDutyReport(crash: Crash, driver: Person | undefined, officer: Person | undefined): void {
    if (crash.noted) return;
    crash.noted = true;
    crash.choice = 'police';
    payRepair(this, crash);
    crash.amount = offersOf(crash.damage).police;
    recordClaim(this, crash, driver, true);
    this.emit('game', 'crashReported', 0, { x: officer?.x ?? crash.x, y: officer?.y ?? crash.y });
  },

  crashVerdicts(): void {
    const due = this.crashClaims.filter((c) => c.due <= this.day);
    if (due.length === 0) return;
    this.crashClaims = this.crashClaims.filter((c) => c.due > this.day);
    for (const claim of due) {
      const won = this.rand() < (claim.sure ? PAYS_SURE : PAYS);
      if (won) this.receive('crash', CRASH_TEXTS.verdict(claim.driver), claim.amount);
      this.emit('game', 'crashVerdict', 0, { won: won ? 1 : 0, amount: claim.amount, driver: claim.driver });
    }
  },
});
