// People and the street's animals: a walker who comes too near a cat, a dog
// or a rat grumbles at it, and a grumpy one may kick a stray, which draws a
// scandal and someone who takes the animal's side.

import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Person } from '../../records';
import { newReaction, type Reaction } from '../crowds';
import { inView } from '../../core/view';
import { cueAt, pointOrTalk, posed, speaking } from './cues';
import { registerReactions } from './reactStep';
import { silent } from '../../talk/speak';

declare module '../../Sim' {
  interface Sim {
    /** The kick at a stray: walk up to it, kick it away and curse. */
    kickPet(person: Person, react: Reaction, e: number, dt: number): void;
    /** Now and then one walker near an animal grumbles at it or kicks it (once per step). */
    petGrumps(): void;
  }
}

const GRUMBLE_SECS = 4.2;
const KICK_SECS = 5.2;
const QUIET_STEP = 0.75;
const FADED_IN = 0.8;
const NEAR_VIEW = 200;
const NEAR = { x: 95, y: 90 };
const GRUMBLE_AGAIN = 40;
const GRUMPY = 0.33;
const KICKER = 0.55;
const RAT_GRUMBLE = 0.6;
const KICK_CHANCE = 0.45;
const STEP_BACK = 80;
const KICK_REACH = 80;
const KICK_BESIDE = 34;
const KICK_WALK = 1.5;
const PUSHED = 28;
const BOLT = { base: 520, spread: 280, secs: 4.5 };
const DEFENDER_NEAR = { x: 260, y: 160 };
const WALKERS: ReadonlySet<string> = new Set(['walking', 'leaving']);

function animalOf(sim: Sim, r: Reaction): Person | undefined {
  return typeof r.foe === 'number' ? sim.personLive(r.foe) : undefined;
}

function pet(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  if (r.n === 1) {
    sim.kickPet(p, r, e, dt);
    return;
  }
  const at = cueAt(e, dt);
  const animal = animalOf(sim, r);
  if (animal) {
    r.x = animal.x;
    r.y = animal.y;
  }
  if (at(0.15)) sim.talk(p, `pet.${animal?.species ?? 'dog'}`);
  if (at(1.2) && animal && animal.species !== 'rat' && silent(animal)) {
    sim.talk(animal, animal.species === 'cat' ? 'pet.hiss' : 'pet.bark', 0.9, 1.4);
  }
  if (at(2.3)) sim.talk(p, 'pet.curse', 0.8, 2);
  if (e < 0.6) {
    p.x += (p.x >= (r.x ?? p.x) ? 1 : -1) * STEP_BACK * dt;
    posed(p, 'cower', 'surprised');
  } else {
    posed(p, pointOrTalk(e, 4.5), 'angry');
  }
}

/** The first silent adult bystander near the kicker takes the animal's side. */
function defend(sim: Sim, kicker: Person): void {
  const near = (o: Person) =>
    o !== kicker &&
    o.body !== 'kid' &&
    Math.abs(o.x - kicker.x) <= DEFENDER_NEAR.x &&
    Math.abs(o.y - kicker.y) <= DEFENDER_NEAR.y &&
    silent(o) &&
    sim.bystander(o);
  const defender = sim.people.find(near);
  if (!defender) return;
  defender.dir = kicker.x >= defender.x ? 1 : -1;
  sim.talk(defender, 'pet.defend', 1, 2.2);
}

function kick(sim: Sim, p: Person, animal: Person): void {
  const side = animal.x >= p.x ? 1 : -1;
  animal.x += side * PUSHED;
  animal.action = null;
  animal.seated = false;
  animal.seat = null;
  animal.say = null;
  animal.sayTimer = 0;
  animal.bolt = { x: animal.x + side * (BOLT.base + BOLT.spread * sim.rand()), t: BOLT.secs, dir: side };
  sim.talk(animal, animal.species === 'cat' ? 'pet.yelpCat' : 'pet.yelp', 1, 1.5);
  sim.flash(p.x, p.y, 'scandal', 'kick', 0.35, 6);
  defend(sim, p);
}

function animalsInView(sim: Sim): Person[] {
  const animals: Person[] = [];
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const a = people[i];
    if (a.kind === 'animal' && a.state !== 'gone' && a.fade > FADED_IN && inView(sim, a.x, NEAR_VIEW)) animals.push(a);
  }
  return animals;
}

/** The first of the animals near the walker that does not follow it. */
function animalNear(animals: readonly Person[], p: Person): Person | undefined {
  for (let i = 0; i < animals.length; i++) {
    const a = animals[i];
    if (a.followId !== p.id && Math.abs(a.x - p.x) <= NEAR.x && Math.abs(a.y - p.y) <= NEAR.y) return a;
  }
  return undefined;
}

/** Whether the person grumbles at the animal at all, and whether it kicks. */
function grumbleOf(sim: Sim, p: Person, animal: Person): { grumbles: boolean; kicks: boolean } {
  const r = p.rid === undefined ? null : sim.resident(p.rid);
  const rat = animal.species === 'rat';
  const grumbles = (rat && sim.rand() < RAT_GRUMBLE) || (r ? r.grumpy > GRUMPY : p.id % 4 === 0);
  if (!grumbles) return { grumbles, kicks: false };
  const kicker = r ? r.grumpy > KICKER : p.id % 7 === 0;
  const free = !rat && animal.followId === null && !animal.bolt;
  return { grumbles, kicks: free && kicker && sim.rand() < KICK_CHANCE };
}

simMethods({
  kickPet(p: Person, r: Reaction, e: number, dt: number): void {
    const at = cueAt(e, dt);
    const animal = animalOf(this, r);
    const free = animal !== undefined && !animal.bolt;
    if (e < 1.5 && animal) {
      r.x = animal.x;
      r.y = animal.y;
    }
    if (at(0.1)) this.talk(p, animal?.species === 'cat' ? 'pet.cat' : 'pet.dog', 1, 1.6);
    if (e < 1.5) {
      if (!free) {
        posed(p, 'stand', 'angry');
        return;
      }
      const side = p.x >= animal.x ? 1 : -1;
      if (this.walkTo(p, animal.x + side * KICK_BESIDE, animal.y, dt, KICK_WALK)) r.t = r.t0 - 1.5;
      posed(p, 'walk', 'angry');
    } else if (e < 2) {
      if (at(1.55)) {
        this.talk(p, 'pet.kick', 1, 1.8);
        if (free && Math.abs(animal.x - p.x) <= KICK_REACH) kick(this, p, animal);
      }
      posed(p, e < 1.8 ? 'kick' : 'stand', 'angry');
    } else {
      if (at(2.4)) this.talk(p, 'pet.curse', 0.9, 2);
      posed(p, speaking(p) ? pointOrTalk(e, 4) : 'stand', 'angry');
    }
  },

  petGrumps(): void {
    if (this.rand() < QUIET_STEP) return;
    const animals = animalsInView(this);
    if (animals.length === 0) return;
    for (const p of this.people) {
      if (!Sim.CROWD_KINDS.has(p.kind) || p.body === 'kid' || !WALKERS.has(p.state) || !this.bystander(p)) continue;
      const animal = animalNear(animals, p);
      if (!animal) continue;
      const last = this.petGrumpAt.get(p.id);
      if (last !== undefined && this.elapsed - last < GRUMBLE_AGAIN) continue;
      this.petGrumpAt.set(p.id, this.elapsed);
      const { grumbles, kicks } = grumbleOf(this, p, animal);
      if (!grumbles) continue;
      const secs = kicks ? KICK_SECS : GRUMBLE_SECS;
      const r = newReaction('pet', secs, secs, { x: animal.x, y: animal.y, foe: animal.id });
      if (kicks) r.n = 1;
      p.react = r;
      return;
    }
  },
});

registerReactions({ pet });
