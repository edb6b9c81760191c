// The building owner's visit once the ticket stand has become the lottery
// tower: chú Tư comes by, congratulates the player and opens one contact in
// each of three circles (money, land, cockfights), then opens his own door.

import { buildingOwnerId, buildingOwnerLook, investorId, ownerInvestorTie, towerCircles } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { castVisitor, face, holdTalkStage, nextBeat, openForVisits, passes } from '../../business/leases';
import { openClosest } from '../circles/openClosest';
import type { TuVisit } from '../intro';
import { ticketStandArt } from '../ticketStandArt';
import { angelTexts } from '../angel/investorData';
import { openingTexts as T } from './texts';
import { streetHeld } from '../visits/streetHeld';

declare module '../../Sim' {
  interface Sim {
    /** Opens the member of the circle closest to depth 2 with chú Tư as sponsor; the id, or null. */
    tuPickContact(circle: string): number | null;
    /** Chú Tư's door opens and his note is added. */
    finishTuVisit(): void;
  }
}

const CAST = 'tuVisit';
const BESIDE = 90;
const BELOW_STALL = 20;
const WALK_LIMIT = 14;
const LEAVE_LIMIT = 20;
const CONTACT_DEPTH = 2;
const CIRCLE_EVERY = 4.6;
const CIRCLE_AT = 0.1;
const INTRO_WORTH = 10;
const SUB1 = { tu1: 0.2, hero1: 4.8, tu2: 8.8, end: 13.2 };
const SUB2_END = 14.2;
const SUB3 = { hero2: 0.1, tu3: 3.8, end: 7.6 };

function mayStart(sim: Sim): boolean {
  if (sim.social.open?.[buildingOwnerId] !== undefined) return false;
  if (!openForVisits(sim) || ticketStandArt(sim) !== 'tower') return false;
  return !(streetHeld(sim) || sim.offerVisit || sim.angelVisit);
}

function start(sim: Sim): void {
  const tu = castVisitor(sim, -1, { look: { ...buildingOwnerLook }, name: T.tuName, cast: CAST });
  tu.body = 'elder';
  sim.tuVisit = { pid: tu.id, sub: 0, st: 0, opened: [] };
  sim.emit('game', 'tuVisit', tu.id, { x: tu.x });
}

function end(sim: Sim, tu: Person | undefined): void {
  if (tu) tu.state = 'gone';
  sim.tuVisit = null;
}

function step(sim: Sim, visit: TuVisit, tu: Person, dt: number): void {
  const st = visit.st;
  const hero = sim.hero;
  switch (visit.sub) {
    case 0: {
      const y = Math.max(hero.y, sim.config.stallY) + BELOW_STALL;
      if (sim.npcWalk(tu, hero.x - BESIDE, y, dt) || st > WALK_LIMIT) {
        face(tu, hero.x);
        face(hero, tu.x);
        nextBeat(visit);
      }
      return;
    }
    case 1:
      if (passes(st, dt, SUB1.tu1)) sim.talk(tu, 'tower.tu1', 1, 4.4);
      if (passes(st, dt, SUB1.hero1)) sim.talk(hero, 'tower.hero1', 1, 3.6);
      if (passes(st, dt, SUB1.tu2)) sim.talk(tu, 'tower.tu2', 1, 4.2);
      if (st >= SUB1.end) nextBeat(visit);
      return;
    case 2:
      towerCircles.forEach((circle, k) => {
        if (!passes(st, dt, k * CIRCLE_EVERY + CIRCLE_AT)) return;
        sim.talk(tu, `tower.circle.${circle}`, 1, 4.2);
        const contact = sim.tuPickContact(circle);
        if (contact !== null) visit.opened.push(contact);
      });
      if (st >= SUB2_END) nextBeat(visit);
      return;
    case 3:
      if (passes(st, dt, SUB3.hero2)) sim.talk(hero, 'tower.hero2', 1, 3.4);
      if (passes(st, dt, SUB3.tu3)) sim.talk(tu, 'tower.tu3', 1, 3.6);
      if (st >= SUB3.end) {
        sim.finishTuVisit();
        sim.dropStage();
        tu.exitX = sim.offscreenX(-1, tu.x);
        nextBeat(visit);
      }
      return;
    default:
      if (sim.npcWalk(tu, tu.exitX, sim.config.walkY, dt) || st > LEAVE_LIMIT) end(sim, tu);
  }
}

simMethods({
  updateTuVisit(dt: number): void {
    const visit = this.tuVisit;
    if (!visit) {
      if (mayStart(this)) start(this);
      return;
    }
    const tu = this.personById(visit.pid);
    if (!tu || tu.state === 'gone') {
      if (visit.sub < 4) {
        this.finishTuVisit();
        this.dropStage();
      }
      end(this, undefined);
      return;
    }
    visit.st += dt;
    step(this, visit, tu, dt);
    if (this.tuVisit && visit.sub >= 1 && visit.sub <= 3) holdTalkStage(this, tu, dt);
  },

  tuPickContact(circle: string): number | null {
    const contact = openClosest(this, circle, CONTACT_DEPTH, buildingOwnerId);
    if (contact !== null && circle === 'tien') this.soc.discover(investorId, contact, angelTexts.bankTie);
    return contact;
  },

  finishTuVisit(): void {
    (this.social.open ??= {})[buildingOwnerId] = this.day;
    this.meetTu();
    this.soc.gain(buildingOwnerId, 'intro', INTRO_WORTH, this.day);
    this.soc.discover(buildingOwnerId, investorId, ownerInvestorTie);
    this.soc.note(buildingOwnerId, T.ownerNote, this.day);
  },
});
