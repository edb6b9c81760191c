// One fixed step of the whole world. The order below is binding: later steps
// see what earlier ones changed in the same step, and the world's random
// draws happen in this order, so a world replays identically from its seed.
// The lists walked every step are walked by index: a for-of loop makes an
// iterator and a result per item for as long as the code is not optimised.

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

/** A timer's next interval: `base` plus up to `spread` more, drawn. */
interface Interval {
  base: number;
  spread: number;
}

/** Seconds over which the crowd trim falls by 1, down to its floor. */
const CROWD_TRIM_SECS = 900;
/** The demo world's passers-by come at this share of the interval. */
const DEMO_PASSER_SHARE = 0.6;
/** How far the passers-by's and residents' intervals stray from the configured one, as factors. */
const SPAWN_SPREAD: Interval = { base: 0.6, spread: 0.8 };
const CAT_EVERY: Interval = { base: 10, spread: 14 };
const RAT_EVERY: Interval = { base: 28, spread: 30 };
/** Seconds between looks at whether a walker litters, before the clean habit lengthens them. */
const LITTER_EVERY: Interval = { base: 6, spread: 8 };
/** A walker carries litter to a bin this near (and farther on a cleaner street), with this chance. */
const BIN_REACH = 200;
const BIN_REACH_PER_HABIT = 700;
const BIN_USE = 0.6;
const BIN_USE_PER_HABIT = 0.5;
/** What one walker's litter adds to a bin. */
const LITTER_FILL = 0.05;
const POLICE_EVERY = 5;
/** No officer is sent this many game hours before a shift ends. */
const SHIFT_LAST_HOURS = 0.4;
/** An officer counts as directing once this far faded in. */
const DIRECTING_FADE = 0.5;
/** The raid warning comes this many game hours ahead. */
const RAID_WARN_HOURS = 1;
/** Seconds before an extra table with nobody to watch it is stowed. */
const STOW_AFTER = 25;
/** The gang stays away from a flood this deep. */
const GANG_FLOOD = 0.2;
/** Mean seconds between visitors and between neighbour visits while open. */
const VISITOR_EVERY = 35;
const NEIGHBOR_VISIT_EVERY = 25;
/** The extra sweeper: at most this many a day, once this much litter lies, within these hours, every so
 * many seconds on average. */
const EXTRA_SWEEPS = 2;
const SWEEP_LITTER = 10;
const EXTRA_SWEEP_FROM = 6;
const EXTRA_SWEEP_TO = 21;
const EXTRA_SWEEP_EVERY = 20;
const SHOPPER_EVERY: Interval = { base: 1.6, spread: 2.4 };
const VENDOR_EVERY: Interval = { base: 30, spread: 30 };
/** Seconds the demo hero's invitation shows; renewed every step. */
const DEMO_INVITE_SECS = 1;
const SUPPLY_PAY_EVERY = 5;
/** An order's supplier sets off this many seconds before it is due; one who vanished is sent again after this wait. */
const DISPATCH_AHEAD = 4;
const REDISPATCH_AFTER = 1;
/** The hero's phone call for supplies: always said, for 2 s. */
const SUPPLY_CALL_LINE = [1, 2] as const;

function drawInterval(sim: Sim, { base, spread }: Interval): number {
  return base + sim.rand() * spread;
}

function live(sim: Sim): boolean {
  return !sim.demo && sim.intro === null;
}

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

/** A walker in view either finds a bin or, as the street's habits allow, drops litter. */
function stepLitter(sim: Sim, dt: number): void {
  sim.litterTimer -= dt;
  if (sim.litterTimer > 0) return;
  const walker = sim.people.find((p) => p.state === 'walking' && p.kind !== 'animal' && !p.mounted && inView(sim, p.x));
  if (walker) {
    const bin = sim.nearestBin(walker.x);
    const habit = sim.cleanHabit();
    const reach = BIN_REACH + BIN_REACH_PER_HABIT * habit;
    if (bin && Math.abs(bin.x - walker.x) < reach && sim.rand() < BIN_USE + BIN_USE_PER_HABIT * habit) {
      sim.fillBin(bin, LITTER_FILL);
    } else if (sim.rand() > habit) {
      sim.dropLitter(walker.x, walker.y);
    }
  }
  sim.litterTimer = drawInterval(sim, LITTER_EVERY) * (1 + sim.cleanHabit());
}

/** One traffic officer per shift and day, never sent in a shift's last 0.4 hour. */
function stepTrafficPolice(sim: Sim, dt: number): void {
  sim.policeTimer -= dt;
  if (sim.policeTimer > 0) return;
  sim.policeTimer = POLICE_EVERY;
  const h = sim.hour;
  const index = Sim.CSGT_SHIFTS.findIndex(([from, to]) => from <= h && h < to - SHIFT_LAST_HOURS);
  if (index < 0) return;
  const shift = `${sim.day}:${index}`;
  if (sim.csgtShift !== shift && live(sim) && sim.phase === 'open' && sim.spawnPolice()) sim.csgtShift = shift;
}

function raidToday(sim: Sim): boolean {
  return sim.raidPlan !== null && sim.raidPlan.day === sim.day;
}

function stepRaid(sim: Sim, dt: number): void {
  const plan = sim.raidPlan;
  const warnDue = plan !== null && !plan.warned && sim.hour >= plan.at - RAID_WARN_HOURS;
  if (live(sim) && sim.selling && warnDue && raidToday(sim)) sim.warnOfRaid();
  if (live(sim) && sim.selling && plan && raidToday(sim) && sim.hour >= plan.at && !sim.raid && !sim.angelLive()) {
    sim.raidPlan = null;
    sim.startRaid();
  }
  if (sim.raid) sim.updateRaid(dt);
}

/** How long each lot has waited for its tables, and the stowing of tables beyond the lot's count. */
function stepTables(sim: Sim, dt: number): void {
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const slot = owned[i];
    const tables = sim.tableCount(slot);
    const waiting = sim.phase === 'open' && !sim.raid && !slot.setup && !slot.paused && slot.tablesOut < tables;
    slot.tableWait = waiting ? (slot.tableWait ?? 0) + dt : 0;

    if (slot.tablesOut <= tables) continue;
    const staffed = sim.workers.some((w) => w.slot === slot.index && w.shift === 'working');
    const hauled = sim.raid?.slots?.includes(slot.index) ?? false;
    if (staffed || hauled) continue;
    const heroStowing = sim.hero.task?.kind === 'table' && sim.hero.task.slot === slot.index;
    slot.stowT = heroStowing ? 0 : (slot.stowT ?? 0) + dt;
    if (slot.stowT > STOW_AFTER) {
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
    sim.sweepExtra < EXTRA_SWEEPS &&
    sim.litter.length >= SWEEP_LITTER &&
    h >= EXTRA_SWEEP_FROM &&
    h < EXTRA_SWEEP_TO &&
    !sim.people.some((p) => p.kind === 'sweeper' && p.state !== 'gone') &&
    sim.rand() < dt / EXTRA_SWEEP_EVERY
  ) {
    sim.sweepExtra += 1;
    sim.spawnSweeper();
  }
}

/** A supplier who vanished sends his order back to be dispatched again a second later. */
function stepOrders(sim: Sim, dt: number): void {
  const pending = sim.pending;
  for (let i = 0; i < pending.length; i++) {
    const order = pending[i];
    order.eta -= dt;
    if (!order.dispatched && order.eta <= DISPATCH_AHEAD) {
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
        order.eta = REDISPATCH_AFTER;
      }
    }
  }
}

function stepAutoSupply(sim: Sim): void {
  if (sim.phase !== 'open' || !sim.autoSupply) return;
  const owned = sim.ownedSlots;
  for (let i = 0; i < owned.length; i++) {
    const slot = owned[i];
    if (!sim.needsSupply(slot)) continue;
    const refusal = sim.orderSupply(slot.index, sim.supplyFill);
    const unstaffed = !sim.workers.some((w) => w.slot === slot.index);
    if (refusal === null && unstaffed) sim.talk(sim.hero, 'supply.call', ...SUPPLY_CALL_LINE);
  }
}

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
