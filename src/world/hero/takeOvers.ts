// What takes the hero over before his own tasks, in this order: his reply
// and his speech bubble, then fights, stumbles and snatches, liquidation
// and crashes, the morning set-up, ceremonies, breaks and visits.

import type { Sim } from '../Sim';
import { stepBubble } from '../talk/speak';

/** Crash phases during which the hero is still free to act. */
const CRASH_OPENING: ReadonlySet<string> = new Set(['swerve', 'impact']);
/** Investor phases during which the hero goes on with his own tasks. */
const HERO_FREE_IN: ReadonlySet<string> = new Set(['arrive', 'coming', 'leaving']);

/** The reply to a visitor comes after its delay; the bubble keeps a new text long enough to read. */
export function heroSpeech(sim: Sim, dt: number): void {
  const hero = sim.hero;
  if (sim.heroReply > 0) {
    sim.heroReply -= dt;
    if (sim.heroReply <= 0) {
      sim.heroReply = 0;
      sim.talk(hero, 'hero.chat', 1, 2.2);
    }
  }
  stepBubble(hero, dt);
}

function dropEverything(sim: Sim, tables: boolean): void {
  const hero = sim.hero;
  if (tables) {
    hero.tableJob = null;
    hero.carry = null;
  }
  hero.task = null;
  hero.work = null;
  hero.atSlot = null;
}

/** True when something other than his own tasks holds the hero this step. */
export function heroTakenOver(sim: Sim, dt: number): boolean {
  if (sim.gangFight) {
    sim.heroGangFight(dt);
    return true;
  }
  if (sim.updateStumble(sim.hero, dt)) return true;
  if (sim.ticketGrab && sim.ticketGrab.sub >= 1) {
    dropEverything(sim, false);
    return true;
  }
  const crash = sim.crash;
  if (sim.liquidation || (crash && !CRASH_OPENING.has(crash.phase) && crash.duty?.step !== 'haul')) {
    dropEverything(sim, true);
    return true;
  }
  if (sim.prep && sim.phase === 'open') {
    sim.updatePrep(dt);
    return true;
  }
  if (sim.ceremony) {
    sim.heroCeremony(dt);
    return true;
  }
  if (sim.heroBreak(dt)) return true;
  const visit = sim.angelVisit;
  if (visit && !HERO_FREE_IN.has(visit.phase)) {
    sim.heroAngel(dt);
    return true;
  }
  return sim.heroPrologue() || sim.heroOffer(dt) || sim.heroDeal(dt) || sim.heroSurprise(dt);
}
