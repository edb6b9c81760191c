// The hero's step. The player does not steer him: each step he goes on
// with his task or picks the most urgent one, unless a scene, the morning
// set-up, a break or a visit holds him first.

import { hypot, taskEquals } from '../../shared';
import { goodsCatalog } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { HeroTask } from '../records';
import { doTask } from './doTask';
import { taskPerson } from './taskSpots';
import { heroSpeech, heroTakenOver } from './takeOvers';

declare module '../records' {
  interface Poses {
    sit: true;
    phone: true;
    receive: true;
  }
}

declare module '../Sim' {
  interface Sim {
    updateHero(dt: number): void;
  }
}

const FLOOD_TAKES_OVER = 0.35;
const SHOUT_EVERY = 7;
const HOME_NEAR = 8;
const STAFF_TABLE_WAIT = 12;

/** A sale that stops short leaves its buyer waving again. */
function releaseBuyer(sim: Sim, task: HeroTask | null): void {
  if (task?.kind !== 'sell') return;
  const buyer = taskPerson(sim, task);
  if (buyer?.state === 'buying') buyer.state = 'waving';
}

function setTask(sim: Sim, task: HeroTask | null): void {
  sim.hero.task = task;
  sim.hero.work = null;
}

/** A stall task with nothing cooking, or the walk home: the hero may still pick something better. */
function open(sim: Sim): boolean {
  const task = sim.hero.task;
  return !task || task.kind === 'home' || (task.kind === 'stall' && !sim.hero.work);
}

function atHome(sim: Sim): boolean {
  const home = sim.homeSpot();
  return hypot(sim.hero.x - home.x, sim.hero.y - home.y) <= HOME_NEAR;
}

function idle(sim: Sim, dt: number): void {
  const hero = sim.hero;
  if (!atHome(sim)) {
    hero.pose = hero.atSlot === null ? 'idle' : 'work';
    return;
  }
  const stand = goodsCatalog.list()[0];
  hero.pose = stand && sim.levelOf(stand).art === 'umbrella' ? 'sit' : 'idle';
  hero.dir = -1;
  hero.timer += dt;
  if (hero.timer >= SHOUT_EVERY) {
    hero.timer = 0;
    if (sim.phase !== 'summary') sim.talk(hero, 'hero.shout', 1, 1.9);
  }
}

/** The table still needs carrying: stowed while too many are out, set out while too few. */
function tableNeeded(sim: Sim, task: HeroTask): boolean {
  const slot = sim.slots[task.slot!];
  if (!slot) return false;
  const tables = sim.tableCount(slot);
  if (task.in) return slot.tablesOut > tables;
  const staffWaits = slot.staff > 0 && (slot.tableWait ?? 0) < STAFF_TABLE_WAIT;
  return slot.tablesOut < tables && !staffWaits;
}

function carryTable(sim: Sim, task: HeroTask, dt: number): void {
  const hero = sim.hero;
  const job = hero.tableJob;
  if (!job && !tableNeeded(sim, task)) {
    hero.tableJob = null;
    hero.carry = null;
    hero.task = null;
    return;
  }
  if (!job || job.slot !== task.slot) hero.tableJob = { slot: task.slot!, out: !task.in, stage: 0, t: 0 };
  const move = (x: number, y: number) => {
    const arrived = sim.moveHero(x, y, dt);
    hero.pose = arrived ? 'work' : 'walk';
    return arrived;
  };
  if (sim.tableCarry(hero, move, dt)) hero.task = null;
}

function helpSetUp(sim: Sim, task: HeroTask, dt: number): void {
  const slot = sim.slots[task.slot!];
  const first = slot ? sim.workers.find((w) => w.slot === slot.index) : undefined;
  const staffOnIt = Boolean(slot && slot.staff > 0 && first?.shift === 'working' && !first.brk);
  if (!slot?.setup || (staffOnIt && !sim.setupUnpaid(slot)) || sim.doSetup(sim.hero, slot, dt)) setTask(sim, null);
}

/** A hand-over that is due calls the hero to that lot, whatever he was doing. */
function handOverDue(sim: Sim): void {
  const hero = sim.hero;
  const due = sim.ownedSlots.find((slot) => sim.handoverDue(slot));
  if (!due || (hero.task?.kind === 'setup' && hero.task.slot === due.index)) return;
  releaseBuyer(sim, hero.task);
  setTask(sim, { kind: 'setup', slot: due.index });
  hero.chore = null;
}

function floodTakesOver(sim: Sim, dt: number): boolean {
  if (sim.tideLv < FLOOD_TAKES_OVER || !open(sim)) return false;
  if (sim.people.some((p) => p.kind === 'goods' && p.state === 'waving' && !sim.claimed(p))) return false;
  sim.hero.task = null;
  sim.hero.atSlot = null;
  return sim.tideHero(dt);
}

simMethods({
  updateHero(dt: number): void {
    const hero = this.hero;
    heroSpeech(this, dt);
    if (heroTakenOver(this, dt)) return;

    if (hero.task && !this.taskValid(hero.task)) {
      releaseBuyer(this, hero.task);
      setTask(this, null);
    }
    handOverDue(this);
    if (floodTakesOver(this, dt)) return;

    if (open(this)) {
      const next = this.chooseTask();
      if (next && !taskEquals(next, hero.task)) setTask(this, next);
      else if (!next && hero.task?.kind !== 'stall' && hero.task?.kind !== 'home') setTask(this, null);
    }

    const task = hero.task;
    if (!task) return idle(this, dt);
    hero.fun = undefined;
    if (task.kind === 'table') return carryTable(this, task, dt);
    if (task.kind === 'setup') return helpSetUp(this, task, dt);
    doTask(this, task, dt);
  },
});
