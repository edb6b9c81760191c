// Cats and free dogs: fleeing, their instincts (away from the sweeper,
// under the eaves in rain, begging at a diner, a nap at noon), small acts,
// wandering while they roam and walking off afterwards.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, PersonAction, WalkPoint } from '../records';
import { laterPersonFields } from '../core/people';
import { hypot } from '../../shared';

/** A goal an animal's instinct picks: where to go, what to do there, what to say. */
export interface AnimalGoal {
  x: number;
  y: number;
  act: PersonAction;
  run?: boolean;
  say?: string;
  /** Which instinct chose it. */
  why: string;
}

declare module '../records' {
  interface Person {
    /** Runs instead of walking. */
    dash?: boolean;
    /** A flight: seconds left, where to, and the heading after. */
    bolt?: { t: number; x: number; dir: number };
    /** Seconds the instinct's goal is kept, and the seconds the brain then rests. */
    brainT?: number;
    brainCool?: number;
    lastSeen?: number;
    stillT?: number;
    /** The step it sits on. */
    seat?: WalkPoint | null;
    /** The x it wanders toward. */
    goal?: number;
    /** The goal its instinct gave it. */
    aim?: AnimalGoal | null;
  }
  interface PersonActions {
    lie: true;
    sniff: true;
    scratch: true;
  }
}

laterPersonFields('dash', 'bolt', 'brainT', 'brainCool', 'lastSeen', 'stillT', 'seat', 'goal', 'aim');

declare module '../Sim' {
  interface Sim {
    /** What the animal's instinct makes it do now, or null. */
    animalBrain(animal: Person): AnimalGoal | null;
  }
}

const SWEEPER_REACH = 160;
const FLEE = 320;
const BEG_REACH = 500;
const BEG_DX = 50;
const STILL_TOO_LONG = 10;
const AT_GOAL = 6;

/** The nearest sweeper within reach and, when asked for, the nearest diner within begging reach. */
interface Nearby {
  sweeper: Person | undefined;
  diner: Person | undefined;
}

/** Both in one look along the street: the street's people are many and animals ask often. */
function lookAround(sim: Sim, a: Person, diners: boolean): Nearby {
  let sweeper: Person | undefined;
  let diner: Person | undefined;
  let sweeperAway = SWEEPER_REACH;
  let dinerAway = BEG_REACH;
  // By index: every animal looks every step, and a for-of loop makes an iterator while the code is cold.
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    if (p === a || p.state === 'gone') continue;
    const d = Math.abs(p.x - a.x);
    if (p.kind === 'sweeper') {
      if (d < sweeperAway) {
        sweeper = p;
        sweeperAway = d;
      }
    } else if (diners && d < dinerAway && eating(p)) {
      diner = p;
      dinerAway = d;
    }
  }
  return { sweeper, diner };
}

function eating(p: Person): boolean {
  return p.kind === 'stall' && (p.state === 'served' || (p.state === 'dining' && p.seated));
}

/** The street line an animal keeps to while it wanders. */
function wanderY(sim: Sim, a: Person): number {
  const cfg = sim.config;
  return Math.min(cfg.curbY - 20, Math.max(cfg.facadeY + 20, cfg.walkY - 40 + ((a.id * 37) % 120)));
}

function flee(sim: Sim, a: Person, dt: number): boolean {
  const bolt = a.bolt;
  if (!bolt) return false;
  bolt.t -= dt;
  const arrived = sim.walkTo(a, bolt.x, sim.config.walkY - 30, dt, a.species === 'cat' ? 2.6 : 2.3);
  if (!arrived && bolt.t > 0) return true;
  a.dir = bolt.dir >= 0 ? 1 : -1;
  a.goal = a.x + a.dir * 1000;
  a.roam = 0;
  a.brainCool = 30;
  a.aim = null;
  a.bolt = undefined;
  return true;
}

/** Standing stock-still too long: drop everything and go somewhere else. */
function unstick(sim: Sim, a: Person): void {
  if ((a.idleT ?? 0) <= STILL_TOO_LONG) return;
  a.action = null;
  a.seated = false;
  a.aim = null;
  a.wait = 5 + sim.rand() * 3;
  a.brainCool = 15 + sim.rand() * 10;
  a.goal = a.x + (sim.rand() < 0.5 ? -1 : 1) * (300 + sim.rand() * 300);
  a.idleT = 0;
}

/** The instinct's goal: kept for 6 to 10 s, then the brain rests. */
function think(sim: Sim, a: Person, dt: number): void {
  if ((a.brainCool ?? 0) > 0) {
    a.brainCool = (a.brainCool ?? 0) - dt;
    return;
  }
  if (a.roam <= 0) return;
  const goal = sim.animalBrain(a);
  if (!goal) {
    a.aim = null;
    return;
  }
  if (!a.aim || a.aim.why !== goal.why) {
    a.aim = goal;
    a.brainT = 6 + sim.rand() * 4;
  }
  a.brainT = (a.brainT ?? 0) - dt;
  if (a.brainT <= 0) {
    a.aim = null;
    a.brainCool = 15 + sim.rand() * 10;
  }
}

function followAim(sim: Sim, a: Person, aim: AnimalGoal, dt: number): void {
  if (hypot(aim.x - a.x, aim.y - a.y) > AT_GOAL) {
    const pace = aim.run ? 1.8 : a.species === 'cat' ? 0.7 : 0.9;
    a.action = null;
    a.seated = false;
    sim.walkTo(a, aim.x, aim.y, dt, pace);
    return;
  }
  a.action = aim.act;
  a.seated = aim.act !== 'sniff';
  a.wait = 3 + sim.rand() * 3;
  if (aim.say && !a.say && sim.rand() < 0.5) sim.talk(a, aim.say, 1, 1.6);
  a.aim = null;
  a.brainCool = 15 + sim.rand() * 10;
}

function drawAct(sim: Sim, a: Person): void {
  const cat = a.species === 'cat';
  const r = sim.rand();
  let act: PersonAction | null;
  if (r < 0.45) act = null;
  else if (r < 0.62) act = 'sniff';
  else if (r < (cat ? 0.8 : 0.78)) act = 'sit';
  else if (r < (cat ? 0.93 : 0.88)) act = 'lie';
  else act = 'scratch';
  a.action = act;
  a.seated = act === 'sit' || act === 'lie' || act === 'scratch';
  a.wait = act === 'lie' ? 2 + sim.rand() * 7 : act ? 2 + sim.rand() * 4 : 3 + sim.rand() * 5;
  if (!act && a.roam > 0 && sim.rand() < 0.4) a.goal = a.x + (sim.rand() < 0.5 ? -1 : 1) * (200 + sim.rand() * 400);
}

/** One step of a cat or a dog without a leader. */
export function animalStep(sim: Sim, a: Person, dt: number): void {
  if (flee(sim, a, dt)) return;
  a.roam -= dt;
  a.wait -= dt;
  unstick(sim, a);
  think(sim, a, dt);
  if (a.aim) {
    followAim(sim, a, a.aim, dt);
    return;
  }
  if (a.wait <= 0) drawAct(sim, a);
  if (a.action) return;
  if (a.roam > 0) {
    const goal = a.goal ?? a.x;
    if (Math.abs(goal - a.x) <= AT_GOAL) {
      a.goal = a.x + (sim.rand() < 0.5 ? -1 : 1) * (200 + sim.rand() * 400);
      return;
    }
    sim.walkTo(a, goal, wanderY(sim, a), dt, a.species === 'cat' ? 0.7 : 0.9);
    return;
  }
  sim.walkLane(a, dt);
}

simMethods({
  animalBrain(a: Person): AnimalGoal | null {
    const cfg = this.config;
    const rain = this.weather.rain > 0.3;
    // Every third 20 s of the clock an animal does not beg.
    const begs = !rain && (a.id + Math.floor(this.clock / 20)) % 3 !== 0;
    const { sweeper, diner } = lookAround(this, a, begs);
    if (sweeper) {
      const away = a.x >= sweeper.x ? 1 : -1;
      return { x: a.x + away * FLEE, y: cfg.walkY - 20, act: 'sit', run: true, why: 'sweeper' };
    }
    if (rain) return { x: a.x, y: cfg.facadeY + 18, act: 'lie', why: 'rain' };
    if (diner) {
      const side = a.x >= diner.x ? 1 : -1;
      const say = a.species === 'cat' ? 'animal.cat' : 'animal.dog';
      return { x: diner.x + side * BEG_DX, y: diner.y, act: 'sit', say, why: 'beg' };
    }
    const h = this.hour;
    if (h >= 11.5 && h < 14.5 && this.weather.rain < 0.1 && a.id % 2 === 0) {
      return { x: a.x, y: cfg.facadeY + 24, act: 'lie', why: 'nap' };
    }
    return null;
  },
});
