// One fixed step of the whole world. The order below is binding: later steps
// see what earlier ones changed in the same step, and the world's random
// draws happen in this order, so a world replays identically from its seed.

import { agentDebtLimit } from '../shared';
import { Sim } from './Sim';
import { simMethods } from './extendSim';
import { inView } from './core/view';
import { DRAW_HOUR } from './outlook/forecast';
import { worldTexts } from './core/texts';

declare module './Sim' {
  interface Sim {
    update(dt: number): void;
  }
}

const SUPPLY_PAY_EVERY = 5;

function live(sim: Sim): boolean {
  return !sim.demo && sim.intro === null;
}

simMethods({
  update(dt: number): void {
    const cfg = this.config;
    this.elapsed += dt;
    if (this.crowdTrim > Sim.CROWD_TRIM) this.crowdTrim = Math.max(Sim.CROWD_TRIM, this.crowdTrim - dt / 900);

    this.passerTimer -= dt;
    if (this.passerTimer <= 0) {
      this.spawnPasser();
      this.passerTimer = (cfg.passerEvery * (this.demo ? 0.6 : 1) * (0.6 + this.rand() * 0.8)) / this.crowd();
    }
    this.catTimer -= dt;
    if (this.catTimer <= 0) {
      this.spawnCat();
      this.catTimer = 10 + this.rand() * 14;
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
      this.ratTimer = 28 + this.rand() * 30;
    }
    this.ensureBins();
    stepLitter(this, dt);
    if (!this.demo) this.maybeGarbageTruck();
    this.updateWeather(dt);
    this.updateTide(dt);
    stepTrafficPolice(this, dt);
    const director = this.people.find((p) => p.kind === 'police' && p.state === 'directing' && p.fade > 0.5);
    this.orderX = director ? director.x : null;
    stepRaid(this, dt);
    stepTables(this, dt);
    if (this.unpackLater > 0 && this.hour >= this.unpackLater) {
      this.unpackLater = -1;
      for (const slot of this.slots) slot.packed = false;
    }
    const open = this.phase === 'open';
    if (live(this) && open && this.gang.todayAt > 0 && this.hour >= this.gang.todayAt && !this.angelLive() && this.tideLv < 0.2) {
      this.gang.todayAt = -1;
      this.spawnGang();
    }
    if (live(this) && open && this.rand() < dt / 35) this.spawnVisitor();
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
    if (live(this) && open && this.rand() < dt / 25) this.spawnNeighborVisit();
    this.shopperTimer -= dt;
    if (this.shopperTimer <= 0) {
      this.spawnShopper();
      this.shopperTimer = (1.6 + this.rand() * 2.4) / this.crowd();
    }
    this.vendorTimer -= dt;
    if (this.vendorTimer <= 0) {
      this.spawnVendor();
      this.vendorTimer = (30 + this.rand() * 30) / this.crowd();
    }
    this.residentTimer -= dt;
    if (this.residentTimer <= 0) {
      this.spawnResident();
      this.residentTimer = (cfg.residentEvery * (0.6 + this.rand() * 0.8)) / this.crowd();
    }
    for (const [x, left] of this.doors) {
      if (left - dt <= 0) this.doors.delete(x);
      else this.doors.set(x, left - dt);
    }

    if (this.demo) {
      this.hero.pose = 'idle';
      this.hero.say = worldTexts.demoInvite;
      this.hero.sayTimer = 1;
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
    for (const p of this.people) {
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

/** A walker in view either finds a bin or, as the street's habits allow, drops litter. */
function stepLitter(sim: Sim, dt: number): void {
  sim.litterTimer -= dt;
  if (sim.litterTimer > 0) return;
  const walker = sim.people.find((p) => p.state === 'walking' && p.kind !== 'animal' && !p.mounted && inView(sim, p.x));
  if (walker) {
    const bin = sim.nearestBin(walker.x);
    const habit = sim.cleanHabit();
    if (bin && Math.abs(bin.x - walker.x) < 200 + 700 * habit && sim.rand() < 0.6 + 0.5 * habit) {
      bin.fill = Math.min(1.3, bin.fill + 0.05);
    } else if (sim.rand() > habit) {
      sim.dropLitter(walker.x, walker.y);
    }
  }
  sim.litterTimer = (6 + sim.rand() * 8) * (1 + sim.cleanHabit());
}

/** One traffic officer per shift and day, never sent in a shift's last 0.4 hour. */
function stepTrafficPolice(sim: Sim, dt: number): void {
  sim.policeTimer -= dt;
  if (sim.policeTimer > 0) return;
  sim.policeTimer = 5;
  const h = sim.hour;
  const index = Sim.CSGT_SHIFTS.findIndex(([from, to]) => from <= h && h < to - 0.4);
  if (index < 0) return;
  const shift = `${sim.day}:${index}`;
  if (sim.csgtShift !== shift && live(sim) && sim.phase === 'open' && sim.spawnPolice()) sim.csgtShift = shift;
}

function raidToday(sim: Sim): boolean {
  return sim.raidPlan !== null && sim.raidPlan.day === sim.day;
}

function stepRaid(sim: Sim, dt: number): void {
  const plan = sim.raidPlan;
  if (live(sim) && sim.selling && plan && raidToday(sim) && !plan.warned && sim.hour >= plan.at - 1) sim.warnOfRaid();
  if (live(sim) && sim.selling && plan && raidToday(sim) && sim.hour >= plan.at && !sim.raid && !sim.angelLive()) {
    sim.raidPlan = null;
    sim.startRaid();
  }
  if (sim.raid) sim.updateRaid(dt);
}

/** How long each lot has waited for its tables, and the stowing of tables beyond the lot's count. */
function stepTables(sim: Sim, dt: number): void {
  for (const slot of sim.ownedSlots) {
    const tables = sim.tableCount(slot);
    const waiting = sim.phase === 'open' && !sim.raid && !slot.setup && !slot.paused && slot.tablesOut < tables;
    slot.tableWait = waiting ? (slot.tableWait ?? 0) + dt : 0;

    if (slot.tablesOut <= tables) continue;
    const staffed = sim.workers.some((w) => w.slot === slot.index && w.shift === 'working');
    const hauled = sim.raid?.slots?.includes(slot.index) ?? false;
    if (staffed || hauled) continue;
    const heroStowing = sim.hero.task?.kind === 'table' && sim.hero.task.slot === slot.index;
    slot.stowT = heroStowing ? 0 : (slot.stowT ?? 0) + dt;
    if (slot.stowT > 25) {
      slot.tablesOut -= 1;
      slot.stowT = 0;
    }
  }
}

/** The afternoon draw, then the winners who come to cash in, one at a time. */
function stepLottery(sim: Sim): void {
  const lottery = sim.lottery;
  if (!lottery.drawn && sim.hour >= DRAW_HOUR) sim.drawLottery();
  const now = sim.day + sim.hour / 100;
  const due = lottery.winners.findIndex((w) => w.at <= now);
  if (due < 0) return;
  if (sim.people.some((p) => (p.reward ?? 0) > 0 && p.state !== 'gone')) return;
  const [winner] = lottery.winners.splice(due, 1);
  sim.spawnWinner(winner);
}

function stepSweepers(sim: Sim, dt: number): void {
  if (!live(sim) || sim.phase !== 'open') return;
  const h = sim.hour;
  if (sim.sweepAt > 0 && h >= sim.sweepAt) {
    sim.sweepAt = -1;
    sim.spawnSweeper();
  }
  if (
    sim.sweepAt < 0 &&
    sim.sweepExtra < 2 &&
    sim.litter.length >= 10 &&
    h >= 6 &&
    h < 21 &&
    !sim.people.some((p) => p.kind === 'sweeper' && p.state !== 'gone') &&
    sim.rand() < dt / 20
  ) {
    sim.sweepExtra += 1;
    sim.spawnSweeper();
  }
}

/** A supplier who vanished sends his order back to be dispatched again a second later. */
function stepOrders(sim: Sim, dt: number): void {
  for (const order of sim.pending) {
    order.eta -= dt;
    if (!order.dispatched && order.eta <= 4) {
      if (sim.dispatchSupplier(order)) order.dispatched = true;
    } else if (order.dispatched) {
      const supplied = sim.people.some(
        (p) =>
          p.kind === 'supplier' &&
          p.state !== 'gone' &&
          (order.goodsId ? p.goodsId === order.goodsId : p.slotIndex === order.slot),
      );
      if (!supplied) {
        order.dispatched = false;
        order.eta = 1;
      }
    }
  }
}

function stepAutoSupply(sim: Sim): void {
  if (sim.phase !== 'open' || !sim.autoSupply) return;
  for (const slot of sim.ownedSlots) {
    if (!sim.needsSupply(slot)) continue;
    const refusal = sim.orderSupply(slot.index, sim.supplyFill);
    if (refusal === null && !sim.workers.some((w) => w.slot === slot.index)) sim.talk(sim.hero, 'supply.call', 1, 2);
  }
}

/** The feature clusters' own steps, in their fixed order. */
function stepFeatures(sim: Sim, dt: number): void {
  if (sim.ceremony) sim.updateCeremony(dt);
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
    if (sim.cutscene.t > sim.cutscene.dur + 45) sim.finishCutscene();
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
