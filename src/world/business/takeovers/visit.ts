// The shopkeeper's visit with the offer, and the takeover card's answers:
// keep the assistant or not, haggle, ask an acquaintance to put in a word,
// put it off, decline, or pay the deposit.

import { formatK, roundHalfUp } from '../../../shared';
import { callName } from '../../../content';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import {
  castVisitor,
  dismissActor,
  endTalk,
  holdTalkStage,
  nextBeat,
  passes,
  popOver,
  pose,
  randomSide,
  residentLook,
  speakText,
  talkSpot,
  visitHours,
  walkOff,
  walkUp,
} from '../leases';
import type { TakeoverOffer, TakeoverVisit } from './index';
import { takeoverTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    updateTakeoverVisit(dt: number): void;
    /** The takeover card's answer: a text to show, empty when there is none. */
    answerTakeover(answer: string): string;
  }
}

export const CAST = 'takeover';
const FROM_HOUR = 8;
const TO_HOUR = 18;
const CARD_WAIT = 60;
const STALE_OFFER_DAYS = 5;
const HAGGLE_ODDS = 0.35;
const HAGGLE_TIER_ODDS = 0.1;
const HAGGLE_HURT = 2;
const DEPOSIT_COLOUR = 0x3e8e41;

function endVisit(sim: Sim, p: Person | undefined): void {
  sim.takeoverVisit = null;
  sim.takeoverAsk = false;
  sim.dropStage();
  if (p) dismissActor(sim, p);
}

function start(sim: Sim): void {
  const offer = sim.takeover.offer;
  if (!offer || offer.handover !== null || sim.takeoverAsk || offer.seen === sim.day) return;
  if (!visitHours(sim, FROM_HOUR, TO_HOUR) || sim.sceneBusy()) return;
  offer.seen = sim.day;
  const side = randomSide(sim);
  const p = castVisitor(sim, side, {
    look: residentLook(sim.resident(offer.rid)),
    name: sim.takeoverOwnerName(offer),
    rid: offer.rid,
    cast: CAST,
  });
  sim.takeoverVisit = { pid: p.id, sub: 0, st: 0, side };
}

function tellOffer(sim: Sim, visit: TakeoverVisit, offer: TakeoverOffer, p: Person, dt: number): void {
  const st = visit.st;
  pose(p, { mood: 'sad' });
  if (passes(st, dt, 0.2)) speakText(p, T.reason(offer.reason, sim.shopSign(offer.shop)), 4);
  if (passes(st, dt, 4.4)) sim.say(T.heroSurprised, 2.6);
  if (passes(st, dt, 7.2)) speakText(p, T.trust, 4);
  if (st <= 11.4) return;
  sim.takeoverAsk = true;
  nextBeat(visit, 2);
}

/** The price after a discount, with its deposit. */
function discount(offer: TakeoverOffer, factor: number): void {
  offer.price = roundHalfUp(offer.price * factor);
  offer.deposit = roundHalfUp(offer.price * Sim.TAKEOVER.depositRate);
}

/** The deal was struck on its price: a repeated answer must neither pay the deposit again nor reprice it. */
function depositPaid(offer: TakeoverOffer): boolean {
  return offer.handover !== null;
}

function payDeposit(sim: Sim, offer: TakeoverOffer, name: string): string {
  if (sim.coins < offer.deposit) return T.needDeposit(formatK(offer.deposit));
  const sign = sim.shopSign(offer.shop);
  sim.spend(`takeover.${offer.key}`, T.deposit(sign, name), offer.deposit, { account: '1386' });
  sim.addPaper({
    id: `takeover.cọc.${offer.key}`,
    kind: 'contract',
    org: T.contractOrg,
    title: T.depositTitle(sign),
    day: sim.day,
    amount: offer.deposit,
    note: T.depositNote(name, formatK(offer.price), formatK(offer.gear), formatK(offer.stock), formatK(offer.goodwill)),
  });
  offer.handover = sim.day + 1;
  sim.takeoverAsk = false;
  popOver(sim, sim.hero, T.depositPop, DEPOSIT_COLOUR);
  return T.depositDone(formatK(offer.deposit));
}

simMethods({
  updateTakeoverVisit(dt: number): void {
    const visit = this.takeoverVisit;
    if (!visit) {
      start(this);
      return;
    }
    const p = this.personLive(visit.pid);
    const offer = this.takeover.offer;
    if (!p || !offer) {
      endVisit(this, p);
      return;
    }
    visit.st += dt;
    if (visit.sub === 1 || visit.sub === 2) holdTalkStage(this, p, dt);
    switch (visit.sub) {
      case 0:
        if (walkUp(this, p, talkSpot(this, visit.side), visit.st, dt)) nextBeat(visit, 1);
        break;
      case 1:
        tellOffer(this, visit, offer, p, dt);
        break;
      case 2:
        if (this.takeoverAsk && visit.st < CARD_WAIT) break;
        this.takeoverAsk = false;
        pose(p, null);
        if (offer.handover === null) speakText(p, T.thinkItOver, 2.6);
        else speakText(p, T.seeYouTomorrow, 3);
        endTalk(this, p, visit.side);
        nextBeat(visit, 3);
        break;
      default:
        if (walkOff(this, p, visit.st, dt)) this.takeoverVisit = null;
    }
  },

  answerTakeover(answer: string): string {
    const offer = this.takeover.offer;
    if (!offer) return '';
    const name = this.takeoverOwnerName(offer);
    switch (answer) {
      case 'keep':
      case 'nokeep':
        offer.keep = answer === 'keep' && offer.helper !== null;
        return '';
      case 'later':
        this.takeoverAsk = false;
        if (this.day - offer.day >= STALE_OFFER_DAYS) this.takeoverCancel(offer, T.soldElsewhere(name));
        return '';
      case 'decline':
        this.takeoverAsk = false;
        this.takeoverCancel(offer, T.declined(name));
        return '';
      case 'haggle': {
        if (depositPaid(offer)) return '';
        if (offer.haggled) return T.haggled;
        offer.haggled = true;
        const odds = HAGGLE_ODDS + HAGGLE_TIER_ODDS * (this.soc.tier(offer.rid) - Sim.TAKEOVER.minTier);
        if (this.rand() < odds) {
          discount(offer, Sim.TAKEOVER.haggle);
          this.soc.gain(offer.rid, 'talk', 1, this.day);
          return T.haggleOk(name, formatK(offer.price));
        }
        this.soc.hurt(offer.rid, HAGGLE_HURT, this.day);
        return T.haggleFail(name);
      }
      case 'friend': {
        if (depositPaid(offer)) return '';
        if (offer.helped) return T.helped;
        const friend = this.takeoverFriend(offer.rid);
        const r = friend === null ? null : this.resident(friend);
        if (!r) return T.noFriend;
        offer.helped = true;
        discount(offer, Sim.TAKEOVER.friend);
        return T.friendHelps(callName(r), formatK(offer.price));
      }
      default:
        return depositPaid(offer) ? '' : payDeposit(this, offer, name);
    }
  },
});
