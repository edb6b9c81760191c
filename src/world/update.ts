// One fixed step of the whole world. The order below is binding: later steps
// see what earlier ones changed in the same step, and the world's random
// draws happen in this order, so a world replays identically from its seed.
// The lists walked every step are walked by index: a for-of loop makes an
// iterator and a result per item for as long as the code is not optimised.

import type { Sim } from './Sim';
import { simMethods } from './extendSim';
import { live } from './core/live';
import { stepCats, stepRats } from './animals/stepAnimals';
import { releaseUnclaimedBuyers } from './business/staff/work/releaseGoods';
import { stepAgentDebt, stepSupplyPay } from './business/supply/stepSupplyDebts';
import { stepDemoHero } from './hero/demoHero';
import { stepDoors } from './houses/stepDoors';
import { stepNeighborVisits, stepVisitors } from './population/stepVisitors';
import { stepGang } from './street/stepGang';
import { stepShoppers } from './houses/stepShoppers';
import { stepCrowdTrim, stepPassers, stepResidents } from './population/stepArrivals';
import { stepVendors } from './vendors/stepVendors';
import { stepAutoSupply } from './business/supply/stepAutoSupply';
import { stepOrders } from './business/supply/stepOrders';
import { stepLottery } from './business/stepLottery';
import { stepTables } from './business/stepTables';
import { stepRaid, stepUnpack } from './street/raid/stepRaid';
import { followDirector, stepTrafficPolice } from './street/stepTrafficPolice';
import { stepLitter } from './sweeper/stepLitter';
import { stepSweepers } from './sweeper/stepSweepers';

declare module './Sim' {
  interface Sim {
    update(dt: number): void;
  }
}

simMethods({
  update(dt: number): void {
    this.elapsed += dt;
    stepCrowdTrim(this, dt);
    stepPassers(this, dt);
    stepCats(this, dt);
    this.updateDogPair(dt);
    this.updateFender(dt);
    this.updateLode(dt);
    this.updateDrink(dt);
    this.updateSecrets(dt);
    this.circleTick(dt);
    this.updateAchievements(dt);
    this.updateAcScene(dt);
    stepRats(this, dt);
    this.ensureBins();
    stepLitter(this, dt);
    if (!this.demo) this.maybeGarbageTruck();
    this.updateWeather(dt);
    this.updateTide(dt);
    stepTrafficPolice(this, dt);
    followDirector(this);
    stepRaid(this, dt);
    stepTables(this, dt);
    stepUnpack(this);
    stepGang(this);
    stepVisitors(this, dt);
    if (live(this) && this.phase === 'open') stepLottery(this);
    if (live(this)) {
      this.updateCityLife(dt);
      this.updateDeliveries(dt);
    }
    this.clearAgentDust();
    this.checkInvestor();
    stepAgentDebt(this);
    stepSweepers(this, dt);
    stepNeighborVisits(this, dt);
    stepShoppers(this, dt);
    stepVendors(this, dt);
    stepResidents(this, dt);
    stepDoors(this, dt);

    if (this.demo) {
      stepDemoHero(this);
      this.moveAndClean(dt);
      return;
    }
    if (this.intro !== null) {
      this.updateIntro(dt);
      this.moveAndClean(dt);
      return;
    }

    if (this.phase === 'open') {
      this.clock += dt;
      this.stepTrade(dt, this.hour);
      this.checkDayOver();
    }
    if (this.phase === 'closing') this.stepClosing(dt);
    stepOrders(this, dt);
    stepAutoSupply(this);
    stepFeatures(this, dt);
    releaseUnclaimedBuyers(this);
    this.updateVehicles(dt);
    this.updatePeople(dt);
    this.checkLostTargets();
    if (!this.healthReady) this.setupHealth();
    if (this.phase === 'open' && live(this)) {
      const busy = Boolean(this.crash || this.raid || this.liquidation || this.ceremony);
      this.director.update(dt, busy);
    }
    this.flushStorySay();
    this.guardian.update(dt, this.onFix);
    stepSupplyPay(this, dt);
    this.updateQuests();
    this.cleanup();
  },
});

declare module './Sim' {
  interface Sim {
    /** Vehicles, people and the clean-up: all that the demo world and the tutorial still run. */
    moveAndClean(dt: number): void;
  }
}

simMethods({
  moveAndClean(dt: number): void {
    this.updateVehicles(dt);
    this.updatePeople(dt);
    this.cleanup();
  },
});

/** The feature clusters' own steps, in their fixed order. */
function stepFeatures(sim: Sim, dt: number): void {
  if (sim.ceremony) sim.updateCeremony(dt);
  sim.renewStage();
  sim.updateAngel(dt);
  sim.updateTuVisit(dt);
  sim.updateTaxVisit(dt);
  sim.updateLeaseVisit(dt);
  sim.updateGripeVisit(dt);
  sim.updateTow(dt);
  sim.updateInspect(dt);
  sim.updateTakeoverVisit(dt);
  sim.updateTakeoverHandover(dt);
  sim.updateTicketGrab(dt);
  sim.keepCutscene(dt);
  sim.updateOffers(dt);
  sim.updateDeals(dt);
  sim.updateSurprises(dt);
  sim.updatePrologue(dt);
  sim.updateScenes(dt);
  sim.updateTalk(dt);
  sim.updateHero(dt);
  sim.updateWorkers(dt);
  sim.guardTargets(dt);
}
