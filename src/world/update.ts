// One fixed step of the whole world. The order below is binding: later steps
// see what earlier ones changed in the same step, and the world's random
// draws happen in this order, so a world replays identically from its seed.
// The lists walked every step are walked by index: a for-of loop makes an
// iterator and a result per item for as long as the code is not optimised.

import { agentDebtLimit } from '../shared';
import { Sim } from './Sim';
import { simMethods } from './extendSim';
import { drawInterval, type Interval } from './core/interval';
import { live } from './core/live';
import { worldTexts } from './core/texts';
import { stepAutoSupply } from './business/supply/stepAutoSupply';
import { stepOrders } from './business/supply/stepOrders';
import { stepLottery } from './business/stepLottery';
import { stepTables } from './business/stepTables';
import { stepRaid } from './street/raid/stepRaid';
import { stepTrafficPolice } from './street/stepTrafficPolice';
import { stepLitter } from './sweeper/stepLitter';
import { stepSweepers } from './sweeper/stepSweepers';

declare module './Sim' {
  interface Sim {
    update(dt: number): void;
  }
}

/** Seconds over which the crowd trim falls by 1, down to its floor. */
const CROWD_TRIM_SECS = 900;
/** The demo world's passers-by come at this share of the interval. */
const DEMO_PASSER_SHARE = 0.6;
/** How far the passers-by's and residents' intervals stray from the configured one, as factors. */
const SPAWN_SPREAD: Interval = { base: 0.6, spread: 0.8 };
const CAT_EVERY: Interval = { base: 10, spread: 14 };
const RAT_EVERY: Interval = { base: 28, spread: 30 };
/** An officer counts as directing once this far faded in. */
const DIRECTING_FADE = 0.5;
/** The gang stays away from a flood this deep. */
const GANG_FLOOD = 0.2;
/** Mean seconds between visitors and between neighbour visits while open. */
const VISITOR_EVERY = 35;
const NEIGHBOR_VISIT_EVERY = 25;
const SHOPPER_EVERY: Interval = { base: 1.6, spread: 2.4 };
const VENDOR_EVERY: Interval = { base: 30, spread: 30 };
/** Seconds the demo hero's invitation shows; renewed every step. */
const DEMO_INVITE_SECS = 1;
/** Seconds a cut-scene may run past its length before it is finished for the player. */
const CUTSCENE_GRACE = 45;
const SUPPLY_PAY_EVERY = 5;

simMethods({
  update(dt: number): void {
    const cfg = this.config;
    this.elapsed += dt;
    if (this.crowdTrim > Sim.CROWD_TRIM) {
      this.crowdTrim = Math.max(Sim.CROWD_TRIM, this.crowdTrim - dt / CROWD_TRIM_SECS);
    }

    this.passerTimer -= dt;
    if (this.passerTimer <= 0) {
      this.spawnPasser();
      const share = this.demo ? DEMO_PASSER_SHARE : 1;
      this.passerTimer = (cfg.passerEvery * share * drawInterval(this, SPAWN_SPREAD)) / this.crowd();
    }
    this.catTimer -= dt;
    if (this.catTimer <= 0) {
      this.spawnCat();
      this.catTimer = drawInterval(this, CAT_EVERY);
    }
    this.updateDogPair(dt);
    this.updateFender(dt);
    this.updateLode(dt);
    this.updateDrink(dt);
    this.updateSecrets(dt);
    this.circleTick(dt);
    this.updateAchievements(dt);
    this.updateAcScene(dt);
    this.ratTimer -= dt;
    if (this.ratTimer <= 0) {
      if (!this.demo) this.spawnRat();
      this.ratTimer = drawInterval(this, RAT_EVERY);
    }
    this.ensureBins();
    stepLitter(this, dt);
    if (!this.demo) this.maybeGarbageTruck();
    this.updateWeather(dt);
    this.updateTide(dt);
    stepTrafficPolice(this, dt);
    const director = this.people.find((p) => p.kind === 'police' && p.state === 'directing' && p.fade > DIRECTING_FADE);
    this.orderX = director ? director.x : null;
    stepRaid(this, dt);
    stepTables(this, dt);
    if (this.unpackLater > 0 && this.hour >= this.unpackLater) {
      this.unpackLater = -1;
      for (const slot of this.slots) slot.packed = false;
    }
    const open = this.phase === 'open';
    const gangDue = this.gang.todayAt > 0 && this.hour >= this.gang.todayAt;
    if (live(this) && open && gangDue && !this.angelLive() && this.tideLv < GANG_FLOOD) {
      this.gang.todayAt = -1;
      this.spawnGang();
    }
    if (live(this) && open && this.rand() < dt / VISITOR_EVERY) this.spawnVisitor();
    if (live(this) && open) stepLottery(this);
    if (live(this)) {
      this.updateCityLife(dt);
      this.updateDeliveries(dt);
    }
    this.clearAgentDust();
    this.checkInvestor();
    if (this.agentDebt >= agentDebtLimit) this.debtDay ??= this.day;
    else this.debtDay = null;
    stepSweepers(this, dt);
    if (live(this) && open && this.rand() < dt / NEIGHBOR_VISIT_EVERY) this.spawnNeighborVisit();
    this.shopperTimer -= dt;
    if (this.shopperTimer <= 0) {
      this.spawnShopper();
      this.shopperTimer = drawInterval(this, SHOPPER_EVERY) / this.crowd();
    }
    this.vendorTimer -= dt;
    if (this.vendorTimer <= 0) {
      this.spawnVendor();
      this.vendorTimer = drawInterval(this, VENDOR_EVERY) / this.crowd();
    }
    this.residentTimer -= dt;
    if (this.residentTimer <= 0) {
      this.spawnResident();
      this.residentTimer = (cfg.residentEvery * drawInterval(this, SPAWN_SPREAD)) / this.crowd();
    }
    if (this.doors.size > 0) {
      this.doors.forEach((left, x, doors) => {
        if (left - dt <= 0) doors.delete(x);
        else doors.set(x, left - dt);
      });
    }

    if (this.demo) {
      this.hero.pose = 'idle';
      this.hero.say = worldTexts.demoInvite;
      this.hero.sayTimer = DEMO_INVITE_SECS;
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
    const people = this.people;
    for (let i = 0; i < people.length; i++) {
      const p = people[i];
      if (p.kind === 'goods' && p.state === 'buying' && !this.claimed(p)) p.state = 'waving';
    }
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
    this.supplyPayT -= dt;
    if (this.supplyPayT <= 0) {
      this.supplyPayT = SUPPLY_PAY_EVERY;
      this.paySupplyDebt();
    }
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
  if (sim.cutscene) {
    sim.cutscene.t += dt;
    if (sim.cutscene.t > sim.cutscene.dur + CUTSCENE_GRACE) sim.finishCutscene();
  }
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
