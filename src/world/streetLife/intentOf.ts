// A person's intent as the developer overlay and the bug report's status
// dump show it: "§" + icon + "|" + label, by the first rule that applies.

import { dishIndex } from '../../content';
import { shortOrName, stallOf } from '../business/stallNames';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { houseAtDoor } from '../houses/houses';
import { SHOPPER_MARK } from '../houses/shoppers';
import { intentTexts as T } from './intentTexts';

declare module '../Sim' {
  interface Sim {
    /** "§" + icon + "|" + label of what the person is up to. */
    intentOf(person: Person): string;
  }
}

type Rule = (sim: Sim, p: Person) => string | null;

const crashScene: Rule = (sim, p) => {
  const crash = sim.crash;
  if (!crash || p.cast !== 'crash') return null;
  const duty = crash.duty;
  if (duty && duty.id === p.id) {
    if (duty.step === 'load') return T.crashLoad;
    if (duty.step === 'haul') return T.crashHaul;
    if (duty.step === 'wait') return T.crashWait;
    return T.crashDuty;
  }
  if (p.kind === 'police') return T.crashOfficer;
  if (crash.driver === p.id) {
    const boarded = (duty?.boarded.includes(p.id) ?? false) || crash.boarded.includes(p.id);
    return boarded ? T.crashDriverTaken : T.crashDriver;
  }
  return T.crashVictim;
};

const inUniform: Rule = (_sim, p) => {
  if (!p.uniform || p.state === 'leaving') return null;
  if (p.kind === 'goods') return T.uniformBuyer;
  if (p.kind === 'stall') return T.uniformCustomer(T.uniformNames[p.uniform]);
  return null;
};

const reacting: Rule = (_sim, p) => {
  const react = p.react;
  if (!react) return null;
  if (react.kind === 'kid') return T.kid[Number(react.n)] ?? T.kidOther;
  return T.react[react.kind] ?? T.reactOther;
};

const football: Rule = (sim, p) => {
  const ball = sim.football;
  if (!ball) return null;
  const kids = ball.kids.map((kid) => kid.id);
  if (ball.parent === p.id) {
    if (ball.phase === 'lead') return T.footballLead;
    if (ball.phase === 'confiscate') return T.footballConfiscate;
    return T.footballCall;
  }
  if (!kids.includes(p.id)) return null;
  if (kids[0] === p.id && (ball.phase === 'scold' || ball.phase === 'lead')) return T.footballScolded;
  if (ball.fetch?.kid === p.id) return T.footballFetch;
  return T.footballPlay;
};

const brawl: Rule = (sim, p) => {
  const fight = sim.brawl;
  if (!fight || p.cast !== 'brawl') return null;
  if (p.kind === 'police' || fight.duty?.id === p.id) return T.brawlEscort;
  if (fight.phase === 'meet' || fight.phase === 'argue') return T.brawlArgue;
  if (fight.phase === 'fight') return T.brawlFight;
  return T.brawlTaken;
};

const investor: Rule = (sim, p) => {
  const visit = sim.angelVisit;
  if (!visit || visit.personId !== p.id) return null;
  if (visit.phase === 'coming') return T.investorComing;
  if (visit.phase === 'leaving') return T.investorLeaving;
  if (visit.phase === 'handshake' || visit.phase === 'give') return T.investorGives;
  return T.investorTalks;
};

const animal: Rule = (_sim, p) => {
  if (p.kind !== 'animal') return null;
  if (p.species === 'rat') return T.rat;
  if (p.seated && p.say) return T.animalBegs;
  if (p.action === 'lie') return T.animalSleeps;
  return T.animalRoams;
};

const temper: Rule = (_sim, p) => {
  if (p.angry && p.state === 'leaving') return T.angryLeaves;
  if (p.fume === 2) return T.fuming;
  if (p.fume === 1) return T.impatient;
  return null;
};

function stallName(sim: Sim, p: Person): string {
  return shortOrName(stallOf(sim.slots[p.slotIndex])) || T.stallFallback;
}

const lotCustomer: Rule = (sim, p) => {
  if (p.kind !== 'stall') return null;
  switch (p.state) {
    case 'toStall':
      return T.toStall(stallName(sim, p));
    case 'ordered': {
      const dish = p.dishId ? dishIndex.get(p.dishId) : undefined;
      return T.ordered(dish?.name ?? stallName(sim, p));
    }
    case 'served':
      return T.served;
    case 'dining':
      return p.seated ? T.seated : T.toTable;
    case 'back':
      return T.backToBike;
  }
  return null;
};

const ticketBuyer: Rule = (_sim, p) => {
  if (p.kind !== 'goods') return null;
  if ((p.bulk ?? 0) > 0) return p.state === 'leaving' ? T.bulkLeaving : T.bulkBuying(p.bulk ?? 0);
  if (p.state === 'leaving') return T.ticketDone;
  if (p.state === 'waving') return T.ticketWaving;
  if (p.state === 'buying') return T.ticketBuying;
  return T.ticketGoing;
};

const visits: Rule = (_sim, p) => {
  if ((p.reward ?? 0) > 0) return T.winner;
  if (p.state === 'ceremony') return T.ceremony;
  if (p.state === 'gawking') return T.gawking;
  if (p.kind === 'visitor') return T.visitor;
  if (p.kind === 'bus') return p.state === 'busWait' ? T.busWait : T.busGoing;
  if (p.kind === 'atm') return T.atm;
  return null;
};

const workers: Rule = (_sim, p) => {
  if (p.raid) {
    if (p.action === 'photo') return T.raidPhoto;
    if (p.holding === 'table') return T.raidTable;
    return T.raidCheck;
  }
  if (p.kind === 'police') return T.police;
  if (p.kind === 'gang') return T.gang;
  if (p.kind === 'electric') return T.electric;
  if (p.kind === 'sweeper' || p.state === 'sweeping') return T.sweeper;
  if (p.vendor) return p.action === 'rest' ? T.vendorRest : T.vendor;
  return null;
};

function shopSign(sim: Sim, p: Person, fallback: string): string {
  const house = p.doorX !== null ? houseAtDoor(sim, p.doorX) : undefined;
  return house ? house.shop.sign.toLowerCase() : fallback;
}

const resident: Rule = (sim, p) => {
  if (p.kind !== 'resident') return null;
  if (p.qty === SHOPPER_MARK) {
    if (p.state === 'shopping') return T.shopping(shopSign(sim, p, T.shopGoods));
    if (p.state === 'leaving') return T.shopDone;
    return T.toShop(shopSign(sim, p, T.shopPlace));
  }
  if (p.state === 'entering') return T.entering;
  if (p.state === 'exiting') return T.exiting;
  if (p.doorX !== null && p.stopX === p.doorX) return T.goingHome;
  return null;
};

const otherwise: Rule = (_sim, p) => {
  if (p.kind === 'supplier') {
    if (p.slotIndex === -2) return T.garbage;
    return p.state === 'unloading' || p.holding === 'crate' ? T.delivering : T.deliveryBike;
  }
  if (p.state === 'sitting') return T.sitting;
  if (p.action === 'rest') return T.resting;
  if (p.action === 'chat' || p.state === 'chatting') return T.chatting;
  if (p.action === 'phone') return T.phone;
  if (p.state === 'crossWait') return T.zebra;
  if (p.mounted) return T.mounted;
  if (p.route?.alt) return T.rerouted;
  if ((p.route?.stuck ?? 0) >= 2) return T.stuck;
  if (p.state === 'leaving') return T.leaving;
  return T.passing;
};

const rules: Rule[] = [
  crashScene,
  inUniform,
  reacting,
  football,
  brawl,
  investor,
  animal,
  temper,
  lotCustomer,
  ticketBuyer,
  visits,
  workers,
  resident,
  otherwise,
];

simMethods({
  intentOf(p: Person): string {
    for (const rule of rules) {
      const intent = rule(this, p);
      if (intent !== null) return `§${intent}`;
    }
    return `§${T.passing}`;
  },
});
