// Chance meetings on the street: a deal person the player has heard of now
// and then comes by the counter as a customer, most likely in the hours the
// player was told they pass, and is greeted by name once there.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { pick } from '../../core/pick';
import { SERVED_STATES } from '../../population/customerStates';
import { speak } from '../../talk/speak';
import type { DealTarget } from '../deals';
import { DEAL_SAY_KEY, dealMeetTuning as M, dealSize, dealVisitLines, FACE_KNOWN, SIZE_RANK } from './dealTable';
import { dealFill } from './dealFill';

declare module '../../Sim' {
  interface Sim {
    /** Greets the deal guest once it is near, and every quarter hour maybe brings a deal person by. */
    tickDealMeet(dt: number): void;
  }
}

/** A deal person who may come by: known at least by rumour, still to be met or befriended. */
export interface MeetCandidate {
  rid: number;
  clue: number;
}

const HABIT_CAP = 0.9;
const HABIT_KNOWN = 3;
const CHECKS_PER_HOUR = 4;
const GREET_NEAR = 280;
const GREET_SECS = 2.4;
const GREET_TALK = 3;
/** A guest in these states is at the counter, whatever the distance. */

/** The deal people of the target who may come by. */
export function meetCandidates(sim: Sim, target: DealTarget): MeetCandidate[] {
  return sim
    .dealGate(target)
    .people.filter((p) => p.clue >= 1 && (p.tier < p.need || p.clue < FACE_KNOWN))
    .map((p) => ({ rid: p.rid, clue: p.clue }));
}

/** The hourly chance that the one drawn of the candidates comes by. */
export function meetHourly(sim: Sim, target: DealTarget, candidates: readonly MeetCandidate[], drawn: MeetCandidate): number {
  const meanClue = candidates.reduce((sum, c) => sum + c.clue, 0) / candidates.length;
  const s = Math.min(M.cap, M.base + M.perClue * meanClue + M.perSize * SIZE_RANK[dealSize(target)] + M.perDone * sim.dealsDone());
  const habit = sim.habitHours(drawn.rid);
  const inHabit = drawn.clue >= HABIT_KNOWN && sim.hour >= habit.from && sim.hour < habit.to;
  return inHabit ? Math.min(HABIT_CAP, M.habitBoost * s) : s;
}

/** The chance of a quarter-hour check for an hourly chance. */
export function quarterChance(hourly: number): number {
  return 1 - (1 - hourly) ** (1 / CHECKS_PER_HOUR);
}

function meetingBlocked(sim: Sim): boolean {
  if (sim.phase !== 'open' || sim.demo || sim.intro || sim.prep || sim.prologue) return true;
  if (sim.dealVisit || sim.dealGuest || sim.angelLive()) return true;
  return sim.gameHours - sim.dealLastMeet < M.gapHours;
}

function meetingCheck(sim: Sim): void {
  if (meetingBlocked(sim)) return;
  const target = sim.dealFocus();
  const candidates = target ? meetCandidates(sim, target) : [];
  if (!target || candidates.length === 0) return;
  const drawn = pick(sim, candidates);
  if (sim.rand() >= quarterChance(meetHourly(sim, target, candidates, drawn))) return;
  const pid = sim.stageCustomer(drawn.rid);
  if (pid === null) return;
  sim.dealLastMeet = sim.gameHours;
  sim.dealGuest = { pid, rid: drawn.rid, greeted: false };
}

function greet(sim: Sim, guest: Person, rid: number): void {
  sim.deals.clues[rid] = Math.max(sim.dealClueOf(rid), FACE_KNOWN);
  speak(sim.hero, dealFill(sim, pick(sim, dealVisitLines.greet), null, rid), DEAL_SAY_KEY, GREET_SECS);
  sim.relate(guest, 'talk', GREET_TALK);
}

function tendGuest(sim: Sim): void {
  const guest = sim.dealGuest;
  if (!guest) return;
  const p = sim.personLive(guest.pid);
  if (!p || p.state === 'leaving') {
    sim.dealGuest = null;
    return;
  }
  if (!guest.greeted && (Math.abs(p.x - sim.hero.x) <= GREET_NEAR || SERVED_STATES.has(p.state))) {
    guest.greeted = true;
    greet(sim, p, guest.rid);
  }
}

simMethods({
  tickDealMeet(dt: number): void {
    tendGuest(this);
    this.dealMeetT -= dt;
    if (this.dealMeetT > 0) return;
    this.dealMeetT = this.secondsPerHour / CHECKS_PER_HOUR;
    this.dealRumor();
    meetingCheck(this);
  },
});
