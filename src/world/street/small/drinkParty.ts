// The neighbours' drinking party: a few working men sit in a circle on the
// sidewalk with beer in the evening, toast, sing and drop their cans; a
// neighbour complains, the militia may send them home, or they go by
// themselves when it gets late.

import type { Resident } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import type { DrinkParty } from '../smallScenes';
import { pick } from '../../core/pick';
import { viewCentre } from '../../core/view';
import { identitiesOut } from '../../residents/assignResident';
import { silent } from '../../talk/speak';
import { cueAt, every, face } from '../react/cues';
import { beyondView, bystandersNear, livePeople, releaseAll, smallSceneTime } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const HOURS = { from: 19, to: 21.5, late: 21.9 };
const CHANCE = 0.6;
const TRADES = ['thợ hồ', 'công nhân', 'thợ sơn', 'thợ hàn', 'xe ôm', 'bốc vác'];
const FIRST_OF = { step: 7, span: 20 };
const FEWEST = 3;
const SPREAD = 150;
const ABOVE_WALK = 30;
const RING = { rx: 60, ry: 26 };
const COME_LIMIT = 30;
const ROUND = 7;
const RAISE_FOR = 1.2;
const SECOND_LINE = 3.5;
const SING = 0.25;
const CAN_EVERY = 5;
const CAN_SPREAD = 90;
const NEIGHBOR = { at: 20, reach: 500 };
const MILITIA = { at: 35, chance: 0.3, right: 130, speed: 1.3, name: 'Dân phòng' };
const MILITIA_LOOK: Look = { shirt: 0x3f7fb5, pants: 0x2f3b4c, head: 'coi', accent: 0x3f7fb5, top: 'militia' };
const HOME_AFTER = 75;
const STAGGER_FOR = 2.4;
const DRINKER_LOOK = { pants: 0x3c3a38, accent: 0xd9544d, top: 'tee' };

/** The day's drinkers: 3 or 4 working men off the street, from a place in the list that moves with the day. */
function drinkers(sim: Sim): Resident[] {
  const out = identitiesOut(sim);
  const fit = sim.residents.filter((r) => {
    if (r.age !== 'adult' || r.female || out.has(r.id)) return false;
    const job = sim.jobOf(r.id);
    return TRADES.some((t) => job.includes(t));
  });
  const n = sim.rand() < 0.5 ? 3 : 4;
  if (fit.length < FEWEST) return [];
  const first = (FIRST_OF.step * sim.day) % FIRST_OF.span;
  return Array.from({ length: Math.min(n, fit.length) }, (_, k) => fit[(first + k) % fit.length]);
}

function start(sim: Sim): void {
  const who = drinkers(sim);
  if (who.length < FEWEST) return;
  const x = viewCentre(sim) + (sim.rand() * 2 - 1) * SPREAD;
  const y = sim.config.walkY - ABOVE_WALK;
  const ids = who.map((r, k) => {
    const side = k % 2 === 0 ? -1 : 1;
    const look = { ...DRINKER_LOOK, shirt: r.shirt, head: r.hair };
    const p = sim.scenePerson(r, look, beyondView(sim, side), y, side < 0 ? 1 : -1);
    p.state = 'scene';
    return p.id;
  });
  sim.drink = { phase: 'come', t: 0, ids, x, y, trash: 0, cops: null };
}

function seat(d: DrinkParty, k: number): { x: number; y: number } {
  const a = (2 * Math.PI * k) / d.ids.length;
  return { x: d.x + RING.rx * Math.cos(a), y: d.y + RING.ry * Math.sin(a) };
}

function come(sim: Sim, d: DrinkParty, dt: number): void {
  let seated = true;
  d.ids.forEach((id, k) => {
    const p = sim.personLive(id);
    if (!p) return;
    const s = seat(d, k);
    if (!sim.noodleWalk(p, s.x, s.y, dt)) seated = false;
  });
  if (seated || d.t >= COME_LIMIT) nextPhase(d, 'sit');
}

function militia(sim: Sim, d: DrinkParty, men: Person[], dt: number): boolean {
  const cop = sim.personLive(d.cops);
  if (!cop) return false;
  const there = sim.noodleWalk(cop, d.x + MILITIA.right, d.y, dt, MILITIA.speed);
  if (!there) return false;
  face(cop, d.x);
  cop.scene = { pose: 'point', mood: 'angry' };
  if (!silent(cop) || men.some((p) => !silent(p))) return false;
  sim.talk(cop, 'drink.disperse', 1, 2.4);
  sim.talk(men[0], 'drink.grumble', 1, 2.4);
  return true;
}

function sit(sim: Sim, d: DrinkParty, men: Person[], dt: number): void {
  const at = cueAt(d.t, dt);
  const inRound = d.t % ROUND;
  for (const p of men) {
    face(p, d.x);
    p.scene = { pose: 'sit', mood: silent(p) ? 'happy' : 'laugh', hold: 'beer', reach: inRound < RAISE_FOR ? { x: d.x, y: d.y - 40 } : undefined };
  }
  if (every(d.t, dt, ROUND, ROUND)) sim.talk(pick(sim, men), 'drink.cheer', 1, 2.2);
  if (every(d.t, dt, ROUND + SECOND_LINE, ROUND)) {
    const p = pick(sim, men);
    if (sim.rand() < SING) sim.talk(p, 'drink.sing', 1, 2.6);
    else sim.talk(p, 'drink.talk', 1, 2.6);
  }
  if (every(d.t, dt, CAN_EVERY, CAN_EVERY)) {
    sim.dropLitter(d.x + (sim.rand() * 2 - 1) * CAN_SPREAD, d.y + (sim.rand() * 2 - 1) * RING.ry);
    d.trash += 1;
  }
  if (at(NEIGHBOR.at)) {
    const [p] = bystandersNear(sim, d.x, d.y, NEIGHBOR.reach, Infinity, (o) => silent(o));
    if (p) sim.talk(p, 'drink.neighbor', 1, 2.4);
  }
  if (at(MILITIA.at) && sim.rand() < MILITIA.chance) {
    const cop = sim.scenePerson(null, { ...MILITIA_LOOK }, beyondView(sim, 1), d.y, -1);
    cop.name = MILITIA.name;
    cop.state = 'scene';
    d.cops = cop.id;
  }
  if (militia(sim, d, men, dt)) {
    nextPhase(d, 'leave');
    return;
  }
  if (d.t >= HOME_AFTER || sim.hour >= HOURS.late) {
    sim.talk(men[0], 'drink.home', 1, 2.4);
    nextPhase(d, 'leave');
  }
}

function leave(sim: Sim, d: DrinkParty, men: Person[]): void {
  for (const p of men) p.scene = { pose: 'stagger', mood: 'laugh', hold: 'beer' };
  if (d.t < STAGGER_FOR) return;
  endDrink(sim, d);
}

function endDrink(sim: Sim, d: DrinkParty): void {
  releaseAll(sim, [...d.ids, d.cops]);
  sim.drink = null;
}

simMethods({
  updateDrink(dt: number): void {
    const d = this.drink;
    if (!d) {
      if (this.drinkDay === this.day || !smallSceneTime(this)) return;
      if (this.hour < HOURS.from || this.hour > HOURS.to) return;
      this.drinkDay = this.day;
      if (this.rand() < CHANCE) start(this);
      return;
    }
    d.t += dt;
    const men = livePeople(this, d.ids).filter((p) => p.cast === 'event');
    if (men.length === 0) {
      endDrink(this, d);
      return;
    }
    if (d.phase === 'come') come(this, d, dt);
    else if (d.phase === 'sit') sit(this, d, men, dt);
    else leave(this, d, men);
  },
});
