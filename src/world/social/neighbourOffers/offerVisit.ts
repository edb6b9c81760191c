// The offer visit on the pavement: the neighbour walks up and calls the
// player over, both meet at a quiet spot, the neighbour pitches, the card
// waits for the answer, and an accepted offer ends with a handshake and a
// hand-over before the neighbour walks off.

import { hypot, policeLook, type Look } from '../../../shared';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { pick } from '../../core/pick';
import { speak } from '../../talk/speak';
import { face, passes, pose, residentLook } from '../../business/leases';
import type { OfferVisit } from '../offers';
import { offerDef, type OfferDef } from './offerTable';
import { nextPhase } from '../../core/nextPhase';
import { heroToMeeting } from '../visits/heroToMeeting';

declare module '../../Sim' {
  interface Sim {
    stepOfferVisit(dt: number): void;
    /** The visitor's speech, under the visit's key. */
    offerSay(person: Person, text: string, secs?: number): void;
    /** Where the visit holds the pavement, or null. */
    offerStage(): { x: number; y: number } | null;
    /** The visitor turns to go; an open card is withdrawn. */
    leaveOfferVisit(): void;
  }
}

const SAY_KEY = 'angel.visit';
const SAY_SECS = 2.6;
const COMING_SPEED = 1.35;
const CALL_SPEED = 1.2;
const LEAVING_SPEED = 1.1;
const BESIDE = 95;
const BELOW_WALK = 10;
const CALL_REACH = 520;
const MEET_OFFSETS = [0, 260, -260, 480, -480];
const QUIET_FROM_COUNTER = 150;
const STREET_MARGIN = 120;
const COMING_LIMIT = 150;
const CALL_LIMIT = 25;
const HERO_NEAR = 8;
const TALK_GAWK = 0.3;
const TALK_REPLY = 0.6;
const TALK_PITCH = 2.2;
const TALK_END = 4.2;
const SHAKE_LINE = 0.5;
const SHAKE_END = 1.9;
const GIVE_AT = 0.8;
const GIVE_GAWK = 1.9;
const GIVE_END = 2.6;
const LEAVE_AFTER = 1.2;
const VISIT_LIMIT = 400;
const STAGE_BESIDE = 47;
const STAGE_LEAVING = 1.4;
const SIGN_RISE = 150;
const GAWK_REACH = 600;
const VISITOR_PANTS = 0x3c3a38;
const VISITOR_TOPS = ['shirt', 'tee', 'polo'] as const;
/** Phases a closing day or a lost card sends home. */
const BEFORE_ANSWER = new Set<OfferVisit['phase']>(['coming', 'call', 'talk', 'offer']);
const HERO_HELD = new Set<OfferVisit['phase']>(['call', 'talk', 'offer', 'handshake', 'give']);

function visitorSide(visit: OfferVisit): -1 | 1 {
  return visit.exitX >= visit.meetX ? 1 : -1;
}

/** The first spot near the player that is away from the stall counters and inside the street. */
function quietSpot(sim: Sim, x: number): number {
  const counters = sim.ownedSlots.map((slot) => sim.counterX(slot));
  for (const dx of MEET_OFFSETS) {
    const at = x + dx;
    if (at < STREET_MARGIN || at > sim.reachX - STREET_MARGIN) continue;
    if (counters.every((cx) => Math.abs(cx - at) > QUIET_FROM_COUNTER)) return at;
  }
  return x;
}

/** A bystander near the meeting, not in any scene, says a line of that key. */
function gawk(sim: Sim, visit: OfferVisit, key: string): void {
  const by = sim.people.find(
    (p) => p.id !== visit.personId && p.state !== 'gone' && !p.cast && p.kind !== 'npc' && Math.abs(p.x - visit.meetX) < GAWK_REACH,
  );
  if (by) sim.talk(by, key, 1, 2.2);
}

function end(sim: Sim): void {
  sim.offerVisit = null;
  sim.offerCard = false;
}

function give(sim: Sim, visit: OfferVisit, def: OfferDef, p: Person, dt: number): void {
  const t = visit.t;
  if (passes(t, dt, GIVE_AT)) {
    if ((def.deal(sim, visit.rid).cost ?? 0) > sim.coins) {
      // The cash went elsewhere since the handshake: nothing is taken, the offer may come tomorrow.
      sim.offerSay(p, pick(sim, def.skip));
      sim.offers.next[def.id] = sim.day + 1;
      sim.leaveOfferVisit();
      return;
    }
    const text = sim.applyOffer(def, visit.rid);
    sim.offerSay(p, pick(sim, def.thanks));
    sim.emit('game', 'offerDone', visit.id, { id: visit.id, text });
    sim.emit('game', 'angelSign', visit.id, { x: (p.x + sim.hero.x) / 2, y: (p.y + sim.hero.y) / 2 - SIGN_RISE });
  }
  if (passes(t, dt, GIVE_GAWK)) gawk(sim, visit, 'angel.visit.gawkDeal');
  if (t >= GIVE_END) sim.leaveOfferVisit();
}

function step(sim: Sim, visit: OfferVisit, def: OfferDef, p: Person, dt: number): void {
  const hero = sim.hero;
  const walkY = sim.config.walkY + BELOW_WALK;
  const s = visitorSide(visit);
  switch (visit.phase) {
    case 'coming': {
      const there = sim.walkTo(p, hero.x + s * BESIDE, walkY, dt, COMING_SPEED);
      if (Math.abs(p.x - hero.x) <= CALL_REACH || there) {
        sim.offerSay(p, pick(sim, def.call));
        visit.meetX = quietSpot(sim, hero.x);
        visit.meetY = walkY;
        nextPhase(visit, 'call');
      } else if (visit.age > COMING_LIMIT) sim.leaveOfferVisit();
      return;
    }
    case 'call': {
      const there = sim.walkTo(p, visit.meetX + s * BESIDE, visit.meetY, dt, CALL_SPEED);
      const heroThere = hypot(hero.x - visit.meetX, hero.y - visit.meetY) <= HERO_NEAR;
      if ((there && heroThere) || visit.t > CALL_LIMIT) {
        nextPhase(visit, 'talk');
      }
      return;
    }
    case 'talk': {
      face(p, hero.x);
      if (passes(visit.t, dt, TALK_GAWK)) gawk(sim, visit, 'angel.visit.gawk');
      if (passes(visit.t, dt, TALK_REPLY)) sim.talk(hero, 'hero.visit.reply', 1, 2.2);
      if (passes(visit.t, dt, TALK_PITCH)) sim.offerSay(p, pick(sim, def.pitch));
      if (visit.t >= TALK_END) {
        nextPhase(visit, 'offer');
        sim.offerCard = true;
      }
      return;
    }
    case 'offer':
      face(p, hero.x);
      pose(p, { mood: 'happy', look: { x: hero.x, y: hero.y - 150 } });
      return;
    case 'handshake':
      if (passes(visit.t, dt, SHAKE_LINE)) sim.talk(hero, 'hero.visit.deal', 1, 2.2);
      if (visit.t >= SHAKE_END) {
        nextPhase(visit, 'give');
      }
      return;
    case 'give':
      give(sim, visit, def, p, dt);
      return;
    case 'leaving':
      pose(p, null);
      if (visit.t < LEAVE_AFTER) return;
      if (sim.walkTo(p, visit.exitX, sim.config.walkY, dt, LEAVING_SPEED) || visit.age > VISIT_LIMIT) {
        p.cast = undefined;
        p.state = 'gone';
        end(sim);
      }
  }
}

function visitorLook(sim: Sim, id: string, rid: number): Look {
  if (id === 'tipoff') return { ...policeLook };
  const r = sim.resident(rid)!;
  return residentLook(r, { pants: VISITOR_PANTS, top: pick(sim, VISITOR_TOPS) });
}

simMethods({
  startOfferVisit(id: string, rid: number): boolean {
    if (this.offerVisit || this.angelVisit || this.dealVisit) return false;
    const r = this.resident(rid);
    if (!offerDef(id) || !r || this.people.some((p) => p.rid === rid && p.state !== 'gone')) return false;
    const side: -1 | 1 = this.rand() < 0.5 ? -1 : 1;
    const look = visitorLook(this, id, rid);
    const p = this.scenePerson(r, look, this.offscreenX(side, this.hero.x), this.config.walkY, side > 0 ? -1 : 1);
    p.look = look;
    p.patience = 999;
    p.patienceMax = 999;
    this.offerVisit = { id, rid, personId: p.id, phase: 'coming', t: 0, age: 0, meetX: this.hero.x, meetY: this.config.walkY, exitX: p.x };
    this.emit('game', 'offerVisit', p.id, { id, name: r.name, x: p.x });
    return true;
  },

  stepOfferVisit(dt: number): void {
    const visit = this.offerVisit;
    if (!visit) return;
    const def = offerDef(visit.id);
    const p = this.personLive(visit.personId);
    if (!def || !p) {
      end(this);
      return;
    }
    visit.t += dt;
    visit.age += dt;
    if (this.phase !== 'open' && BEFORE_ANSWER.has(visit.phase)) {
      this.offers.next[def.id] = Math.max(this.offers.next[def.id] ?? 0, this.day + 1);
      this.leaveOfferVisit();
      return;
    }
    step(this, visit, def, p, dt);
    const stage = this.offerStage();
    if (stage) this.holdVisitStage('offerVisit', stage.x, stage.y, [visit.personId], dt);
  },

  offerSay(person: Person, text: string, secs = SAY_SECS): void {
    speak(person, text, SAY_KEY, secs);
  },

  offerStage(): { x: number; y: number } | null {
    const visit = this.offerVisit;
    if (!visit || visit.phase === 'coming' || (visit.phase === 'leaving' && visit.t > STAGE_LEAVING)) return null;
    return { x: visit.meetX + visitorSide(visit) * STAGE_BESIDE, y: visit.meetY };
  },

  leaveOfferVisit(): void {
    const visit = this.offerVisit;
    if (!visit) return;
    this.offerCard = false;
    const p = this.personById(visit.personId);
    nextPhase(visit, 'leaving');
    if (p) visit.exitX = this.offscreenX(visit.exitX >= p.x ? 1 : -1, p.x);
  },

  heroOffer(dt: number): boolean {
    const visit = this.offerVisit;
    if (!visit || !HERO_HELD.has(visit.phase)) return false;
    if (heroToMeeting(this, visit, this.personById(visit.personId), dt)) this.hero.pose = 'idle';
    return true;
  },
});
