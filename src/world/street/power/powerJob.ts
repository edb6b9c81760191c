// The power-line job: the power company's truck parks by a pole, a guard
// warns passers-by, a worker works the rope and another climbs and repairs
// the line; while he has it cut the houses and shops around lose power.

import { vehicleKinds } from '../../../content';
import { blockWidth, specialBlocks } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Look, Person, Vehicle } from '../../records';
import type { PowerJob } from '../power';
import { viewCentre } from '../../core/view';
import { driveToKerb } from '../../business/driveToKerb';
import { silent } from '../../talk/speak';
import { cueAt, every, face } from '../react/cues';
import { bystandersNear, inBand, livePeople } from '../sceneKit';

const STREET_BLOCKS = 14;
const POLE_IN_BLOCK = 514;
const IN_VIEW_WEIGHT = 2;
const RANK_FALL = 0.15;
const DONE_WEIGHT = 0.05;
const DONE_KEPT = 4;
const TRUCK = { kind: 'xedienluc', model: 'truck', beyondView: 500, beyondPole: 1400, parkPast: 200 };
const WORKER_LOOK: Look = { shirt: 0xf08a2e, pants: 0x2f3b4c, head: 'helmet', accent: 0xfffdf6, top: 'shirt' };
const GUARD_ACCENT = 0xf2c43d;
/** Roles kept in `qty`. */
const ROLE = { climber: 0, guard: 1, down: 2, rope: 3 } as const;
/** Where each gets out by the truck's rear, and the post it walks to, from the pole. */
const CREW = [
  { role: ROLE.climber, out: 60, post: 14 },
  { role: ROLE.guard, out: 20, post: -150 },
  { role: ROLE.rope, out: -20, post: 110 },
] as const;
const WIRE_ABOVE_FACADE = 560;
const WORD_UNDER_WIRE = 60;
const BELOW_WALK = 20;
const FOOT_BELOW_FACADE = 30;
const ROPE_BY_POLE = 30;
const CLIMB_SPEED = 70;
const OUTAGE_REACH = 1100;
const TALK_REACH = 900;
const SAYS = { out: 0.3, cheer: 0.4, warnRate: 0.25, pullRate: 0.3 };
const REPAIR = { cut: 0.3, pull: 1.8, splice: 9, test: 16, spark: 17.2, sparkEvery: 1.3, done: 19, down: 22 };
const AGAIN = { chance: 0.45, before: 17, after: 1, spread: 2 };
const CAST = 'power';

/** The utility poles, one in each block that is no landmark. */
export function polePositions(sim: Sim): number[] {
  const poles: number[] = [];
  for (let k = 0; k < STREET_BLOCKS; k++) if (!specialBlocks.has(k)) poles.push(sim.config.crossWidth + blockWidth * k + POLE_IN_BLOCK);
  return poles;
}

/** The weight of each pole, nearest the view's middle first. */
export function poleWeights(sim: Sim): Array<{ x: number; w: number }> {
  const mid = viewCentre(sim);
  const poles = polePositions(sim).sort((a, b) => Math.abs(a - mid) - Math.abs(b - mid));
  return poles.map((x, j) => {
    const w = (inBand(sim, x) ? IN_VIEW_WEIGHT : 1) / (1 + RANK_FALL * j);
    return { x, w: sim.powerDone.includes(x) ? w * DONE_WEIGHT : w };
  });
}

/** One pole drawn by weight. */
export function drawPole(sim: Sim): number {
  const weighted = poleWeights(sim);
  let r = sim.rand() * weighted.reduce((s, p) => s + p.w, 0);
  for (const p of weighted) {
    r -= p.w;
    if (r < 0) return p.x;
  }
  return weighted[weighted.length - 1].x;
}

function wireY(sim: Sim): number {
  return sim.config.facadeY - WIRE_ABOVE_FACADE;
}


function worker(sim: Sim, x: number, y: number, dir: -1 | 1, role: number): Person {
  const look = { ...WORKER_LOOK, accent: role === ROLE.guard ? GUARD_ACCENT : WORKER_LOOK.accent };
  const p = sim.newPerson('electric', null, look, x, y, dir);
  p.qty = role;
  p.state = 'npc';
  return p;
}

function rearOf(truck: Vehicle): number {
  return truck.x - truck.dir * (truck.length / 2);
}

function crewOut(sim: Sim, job: PowerJob, truck: Vehicle): void {
  const y = sim.config.parkY - 60;
  for (const c of CREW) {
    const p = worker(sim, rearOf(truck) - truck.dir * c.out, y, truck.dir, c.role);
    p.stopX = job.x + c.post;
    p.cast = CAST;
    sim.people.push(p);
    job.crew.push(p.id);
  }
}

function everyoneSays(sim: Sim, x: number, key: string, chance: number): void {
  for (const p of bystandersNear(sim, x, sim.config.walkY, TALK_REACH, Infinity)) sim.talk(p, key, chance, 2.2);
}

function guard(sim: Sim, p: Person, dt: number): void {
  if (p.state !== 'guarding') {
    if (!sim.walkTo(p, p.stopX, sim.config.walkY + BELOW_WALK, dt)) return;
    p.state = 'guarding';
    sim.talk(p, 'power.warn', 1, 2.6);
  } else if (silent(p)) sim.talk(p, 'power.warn', dt * SAYS.warnRate, 2.6);
}

function rope(sim: Sim, job: PowerJob, p: Person, dt: number): void {
  const hauling = job.repair < 0 || job.step === 'cut' || job.step === 'pull';
  const there = hauling
    ? sim.walkTo(p, p.stopX, sim.config.walkY, dt)
    : sim.walkTo(p, job.x + ROPE_BY_POLE, sim.config.facadeY + FOOT_BELOW_FACADE, dt);
  if (!there) return;
  face(p, job.x);
  const pulling = job.step === 'pull' && job.repair >= REPAIR.pull;
  p.scene = { pose: pulling ? 'pull' : 'stand', mood: 'calm' };
  if (pulling && silent(p)) sim.talk(p, 'power.pull', dt * SAYS.pullRate, 2.2);
}

function repair(sim: Sim, job: PowerJob, p: Person, dt: number): void {
  const k = job.repair;
  job.repair += dt;
  const at = cueAt(job.repair, dt);
  const word = { x: job.x, y: wireY(sim) - WORD_UNDER_WIRE };
  if (at(REPAIR.cut)) {
    job.step = 'cut';
    job.outage = { x0: job.x - OUTAGE_REACH, x1: job.x + OUTAGE_REACH };
    sim.talk(p, 'power.cut', 1, 2.2);
    sim.emit('game', 'powerOut', 0, word);
    everyoneSays(sim, job.x, 'power.out', SAYS.out);
  }
  if (at(REPAIR.pull)) job.step = 'pull';
  if (at(REPAIR.splice)) {
    job.step = 'splice';
    sim.talk(p, 'power.splice', 1, 2.2);
  }
  if (job.step === 'splice' && every(job.repair, dt, REPAIR.splice, REPAIR.sparkEvery)) job.spark = job.repair;
  if (at(REPAIR.test)) {
    job.step = 'test';
    job.fixed = true;
    sim.talk(p, 'power.test', 1, 2.2);
  }
  if (at(REPAIR.spark)) job.spark = job.repair;
  if (at(REPAIR.done)) {
    job.step = 'done';
    job.outage = null;
    sim.talk(p, 'power.done', 1, 2.2);
    sim.emit('game', 'powerBack', 0, word);
    everyoneSays(sim, job.x, 'power.cheer', SAYS.cheer);
  }
  if (k < REPAIR.down && job.repair >= REPAIR.down) p.state = 'climbing';
}

function climber(sim: Sim, job: PowerJob, p: Person, dt: number): void {
  const foot = sim.config.facadeY + FOOT_BELOW_FACADE;
  const top = wireY(sim);
  if (p.state === 'npc') {
    if (sim.walkTo(p, p.stopX, foot, dt)) p.state = 'climbing';
    return;
  }
  p.x = p.stopX;
  p.dir = 1;
  if (p.state === 'repairing') {
    repair(sim, job, p, dt);
    return;
  }
  if (job.repair < 0) {
    p.y = Math.max(top, p.y - CLIMB_SPEED * dt);
    if (p.y <= top) {
      p.state = 'repairing';
      job.repair = 0;
    }
    return;
  }
  p.y = Math.min(foot, p.y + CLIMB_SPEED * dt);
  if (p.y < foot) return;
  p.state = 'npc';
  p.qty = ROLE.down;
  job.done = true;
}

/** Back to the truck and into it; true when the whole crew is in. */
function packUp(sim: Sim, truck: Vehicle, people: Person[], dt: number): boolean {
  const rear = rearOf(truck);
  for (const p of people) {
    p.scene = undefined;
    if (p.state !== 'npc') p.state = 'npc';
    if (sim.walkTo(p, rear, sim.config.parkY - 60, dt)) p.state = 'gone';
  }
  return people.every((p) => p.state === 'gone');
}

function finish(sim: Sim, truck: Vehicle | undefined): void {
  const driver = sim.personLive(truck?.riderId);
  if (truck && driver) sim.releaseVehicle(driver);
  sim.powerJob = null;
  if (sim.powerAt < 0 && sim.hour < AGAIN.before && sim.rand() < AGAIN.chance) {
    sim.powerAt = sim.hour + AGAIN.after + AGAIN.spread * sim.rand();
  }
}

simMethods({
  startPowerJob(): void {
    const cfg = this.config;
    const x = drawPole(this);
    const length = this.vehicleLength(TRUCK.kind);
    const from = Math.max(this.viewRight + TRUCK.beyondView, x + TRUCK.beyondPole);
    const at = this.parkSpot(x + TRUCK.parkPast, length, from);
    if (at === null) return;
    const driver = worker(this, from, cfg.laneFarY, -1, ROLE.down);
    const truck = driveToKerb(this, driver, { kind: TRUCK.kind, from, at, model: TRUCK.model, color: vehicleKinds.get(TRUCK.kind).color });
    this.powerJob = { x, truck: truck.id, crew: [], t: 0, fixed: false, done: false, step: 'cut', outage: null, spark: -1, repair: -1 };
    this.powerDone = [x, ...this.powerDone.filter((p) => p !== x)].slice(0, DONE_KEPT);
  },

  updatePowerJob(dt: number): void {
    const job = this.powerJob;
    if (!job) return;
    const truck = this.vehicleById(job.truck);
    const people = livePeople(this, job.crew);
    if (!truck || truck.state === 'gone') {
      for (const p of people) {
        p.cast = undefined;
        this.leaveStreet(p, -1);
      }
      this.powerJob = null;
      return;
    }
    if (job.t === 0) {
      if (truck.state !== 'parked') return;
      crewOut(this, job, truck);
      job.t = dt;
      return;
    }
    job.t += dt;
    if (job.done) {
      if (packUp(this, truck, people, dt)) finish(this, truck);
      return;
    }
    // By index: run every step of the job, and a for-of loop makes an iterator while the code is cold.
    for (let i = 0; i < people.length; i++) {
      const p = people[i];
      if (p.qty === ROLE.guard) guard(this, p, dt);
      else if (p.qty === ROLE.rope) rope(this, job, p, dt);
      else if (p.qty === ROLE.climber) climber(this, job, p, dt);
    }
    if (!people.some((p) => p.qty === ROLE.climber)) job.done = true;
  },
});
