// Two stray dogs of one breed meet on the sidewalk, sniff and get stuck
// together; two passers-by laugh, one throws a bucket of water, and the dogs
// yelp and bolt apart.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { DogPair } from '../smallScenes';
import { pick } from '../../core/pick';
import { viewCentre } from '../../core/view';
import { dogBreeds, petLook } from '../../population/followers';
import { cueAt, every, face } from '../react/cues';
import { beyondView, bystandersNear, claimFor, inBand, livePeople, nextTry, releaseAll, timerUp } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const NEXT_TRY = { base: 260, spread: 280 };
const COMES = 0.6;
const SPREAD = 100;
const ABOVE_WALK = 10;
const SIDE_DY = 6;
const COME = { a: -70, b: 20, speed: 1.3 };
const LIMIT = 90;
const SNIFF = { sway: 14, speed: 0.5, turn: 0.4, stuck: 3.2 };
const ONLOOKER_REACH = 700;
const ONLOOKERS = 2;
const STUCK = { apart: 30, shuffle: 26, whineEvery: 1.7, whine: 0.8, part: 9.4 };
const STAND = { dx: 230, dy: [40, 60] };
const THROW_FROM = 150;
const THROW_UP = 110;
const DOGS_UP = 40;
const BOLT = { run: 900, within: 5 };
const WANDER_AFTER = 30;

function start(sim: Sim): void {
  if (sim.rand() >= COMES) return;
  const breed = pick(sim, dogBreeds);
  const x = viewCentre(sim) + (sim.rand() * 2 - 1) * SPREAD;
  const y = sim.config.walkY - ABOVE_WALK;
  const [a, b] = ([-1, 1] as const).map((side) => {
    const dog = sim.newPerson('animal', null, petLook(breed), beyondView(sim, side), y + side * SIDE_DY, side < 0 ? 1 : -1, { species: 'dog', breed });
    claimFor(dog);
    sim.people.push(dog);
    return dog;
  });
  sim.dogPair = { a: a.id, b: b.id, x, y, t: 0, phase: 'come', watch: [], splashed: false, age: 0 };
}

function come(sim: Sim, d: DogPair, a: Person, b: Person, dt: number): void {
  const aThere = sim.walkTo(a, d.x + COME.a, d.y - SIDE_DY, dt, COME.speed);
  const bThere = sim.walkTo(b, d.x + COME.b, d.y + SIDE_DY, dt, COME.speed);
  if (!aThere || !bThere) return;
  a.dir = 1;
  b.dir = -1;
  nextPhase(d, 'sniff');
}

function sniff(sim: Sim, d: DogPair, a: Person, b: Person, dt: number): void {
  sim.walkTo(a, d.x + COME.b - 40 + SNIFF.sway * Math.sin(3 * d.t), d.y - SIDE_DY, dt, SNIFF.speed);
  a.dir = 1;
  if (d.t >= SNIFF.turn) b.dir = 1;
  if (d.t < SNIFF.stuck) return;
  nextPhase(d, 'stuck');
  sim.talk(a, 'dogs.whine', 1, 1.6);
  const seen = bystandersNear(sim, d.x, d.y, ONLOOKER_REACH, Infinity, (p) => inBand(sim, p.x, 0)).slice(0, ONLOOKERS);
  for (const p of seen) claimFor(p);
  d.watch = seen.map((p) => p.id);
  if (seen[0]) sim.talk(seen[0], 'dogs.spot', 1, 2.2);
}

function stuck(sim: Sim, d: DogPair, a: Person, b: Person, dt: number): void {
  const at = cueAt(d.t, dt);
  const shift = STUCK.shuffle * Math.sin(0.8 * d.t);
  a.x = d.x - STUCK.apart + shift;
  b.x = d.x + STUCK.apart + shift;
  a.dir = -1;
  b.dir = 1;
  if (every(d.t, dt, STUCK.whineEvery, STUCK.whineEvery)) sim.talk(sim.rand() < 0.5 ? a : b, 'dogs.whine', STUCK.whine, 1.4);
  const [first, second] = livePeople(sim, d.watch);
  d.watch.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p) return;
    const throwing = k === 0 && d.t >= 7.5;
    const tx = throwing ? d.x + THROW_FROM : d.x + (k === 0 ? -1 : 1) * STAND.dx;
    if (sim.walkTo(p, tx, d.y + STAND.dy[k], dt, throwing ? 1.4 : 1)) face(p, d.x);
    p.scene = throwing ? { pose: d.splashed ? 'stand' : 'throw', mood: 'angry', hold: d.splashed ? undefined : 'bucket' } : { pose: 'point', mood: 'happy' };
  });
  if (at(2.6) && second) sim.talk(second, 'dogs.watch', 1, 2.2);
  if (at(4.8) && first) sim.talk(first, 'dogs.watch2', 1, 2.2);
  if (at(7.5) && first) sim.talk(first, 'dogs.splashSay', 1, 2.2);
  if (at(8.6) && first && !d.splashed) {
    d.splashed = true;
    sim.emit('game', 'dogSplash', 0, { x: first.x, y: first.y - THROW_UP, tx: d.x, ty: d.y - DOGS_UP });
    sim.talk(a, 'dogs.yelp', 1, 1.4);
    sim.talk(b, 'dogs.yelp', 1, 1.4);
  }
  if (d.t < STUCK.part) return;
  nextPhase(d, 'run');
  if (second) sim.talk(second, 'dogs.after', 1, 2.2);
  endDogs(sim, d);
}

/** The onlookers go on; each dog bolts 900 px away from the other, then wanders. */
function endDogs(sim: Sim, d: DogPair): void {
  releaseAll(sim, d.watch);
  ([[d.a, -1], [d.b, 1]] as const).forEach(([id, side]) => {
    const dog = sim.personLive(id);
    if (!dog || dog.cast !== 'event') return;
    dog.cast = undefined;
    dog.scene = undefined;
    dog.state = 'walking';
    dog.bolt = { t: BOLT.within, x: dog.x + side * BOLT.run, dir: side };
    dog.roam = WANDER_AFTER;
  });
  sim.dogPair = null;
}

simMethods({
  updateDogPair(dt: number): void {
    const d = this.dogPair;
    if (!d) {
      this.dogPairTimer -= dt;
      if (timerUp(this, this.dogPairTimer)) {
        this.dogPairTimer = nextTry(this, NEXT_TRY);
        start(this);
      }
      return;
    }
    d.t += dt;
    d.age += dt;
    const a = this.personLive(d.a);
    const b = this.personLive(d.b);
    if (!a || !b || d.age > LIMIT) {
      endDogs(this, d);
      return;
    }
    if (d.phase === 'come') come(this, d, a, b, dt);
    else if (d.phase === 'sniff') sniff(this, d, a, b, dt);
    else if (d.phase === 'stuck') stuck(this, d, a, b, dt);
  },
});
