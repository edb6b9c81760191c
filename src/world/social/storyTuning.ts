// The tuning shared by the neighbourhood's secrets, perks and offers, held
// as a static of the world so every rule reads the same figures.

import { simStatics } from '../extendSim';

export interface StoryNumbers {
  /** Reputation a slot settles toward above 1 with the `attic_report` perk. */
  repBase: number;
  raidP: number;
  raidHalf: number;
  gangCut: number;
  groupUp: number;
  perkGroupN: number;
  perkTicketN: number;
  /** Days without a raid the policeman's favour gives. */
  quietDays: number;
  rentCost: number;
  rentPerDay: number;
  tipDays: number;
  bikeCut: number;
  bikeDays: number;
  supplyCut: number;
  supplyDays: number;
  groupN: number;
  groupDays: number;
  lendCost: number;
  lendRate: number;
  lendDays: number;
  wageCut: number;
  wageDays: number;
  sweepRep: number;
  sweepDays: number;
  // The secrets' outcomes.
  siblingsRep: number;
  crowdN: number;
  crowdRep: number;
  huiRisk: number;
  bondGain: number;
  layer1Rep: number;
  layer2Rent: number;
  layer3Supply: number;
  layer4Gift: number;
}

declare module '../Sim' {
  namespace Sim {
    const STORY_NUM: Readonly<StoryNumbers>;
  }
}

simStatics({
  STORY_NUM: Object.freeze({
    repBase: 0.1,
    raidP: 0.15,
    raidHalf: 0.5,
    gangCut: 0.6,
    groupUp: 0.15,
    perkGroupN: 3,
    perkTicketN: 4,
    quietDays: 2,
    rentCost: 4000,
    rentPerDay: 120,
    tipDays: 7,
    bikeCut: 0.4,
    bikeDays: 5,
    supplyCut: 0.1,
    supplyDays: 5,
    groupN: 4,
    groupDays: 5,
    lendCost: 1000,
    lendRate: 0.15,
    lendDays: 5,
    wageCut: 0.5,
    wageDays: 3,
    sweepRep: 0.05,
    sweepDays: 5,
    siblingsRep: 0.12,
    crowdN: 4,
    crowdRep: 0.08,
    huiRisk: 0.2,
    bondGain: 15,
    layer1Rep: 0.2,
    layer2Rent: 300,
    layer3Supply: 0.1,
    layer4Gift: 20000,
  }),
});
