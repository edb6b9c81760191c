// The illegal lottery seller: the noodle cook secretly takes bets, and now
// and then a shop owner slips over to place one; a nosy neighbour or an
// officer may catch them at it. Seen by the player, the two are linked.

import { policeLook } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Lode } from '../smallScenes';
import { pick } from '../../core/pick';
import { inView } from '../../core/view';
import { identitiesOut } from '../../residents/assignResident';
import { silent } from '../../talk/speak';
import { sceneTexts } from '../streetTexts';
import { cueAt, face } from '../react/cues';
import { beyondView, bystandersNear, claimFor, nearerSide, nextTry, releaseAll, timerUp } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const NEXT_TRY = { base: 140, spread: 160 };
const SHOP_OWNER = 'chủ tiệm';
const BUYER_LOOK = { pants: 0x3c3a38, accent: 0xd9544d, top: 'shirt' };
const OUTCOMES = { nothing: 0.55, neighbour: 0.85 };
const LIMIT = 90;
const COME = { beside: 70, speed: 1.1, limit: 30 };
const DEAL = { envelope: [3.4, 4.6] as const, link: 5, for: 6.4 };
const SPY = { reach: 600, beside: 90, speed: 1.4, for: 10, dayStep: 37 };
const COP = { beside: 80, speed: 1.6, for: 8.6, watchReach: 500, name: 'Công an' };
const LEAVE_AFTER = 0.6;
const ARRIVED = 1;

function start(sim: Sim): void {
  const n = sim.noodle;
  const cook = sim.personLive(n?.owner);
  if (!n || n.phase !== 'serve' || !cook || !inView(sim, cook.x)) return;
  const out = identitiesOut(sim);
  const owners = sim.residents.filter((r) => r.home !== null && !out.has(r.id) && sim.jobOf(r.id).startsWith(SHOP_OWNER));
  if (owners.length === 0) return;
  const r = pick(sim, owners);
  const side = sim.rand() < 0.5 ? -1 : 1;
  const x = side < 0 ? Math.min(beyondView(sim, -1), cook.x - 400) : Math.max(beyondView(sim, 1), cook.x + 400);
  const buyer = sim.scenePerson(r, { ...BUYER_LOOK, shirt: r.shirt, head: r.hair }, x, sim.config.walkY, side < 0 ? 1 : -1);
  buyer.state = 'scene';
  const d = sim.rand();
  const outcome = d < OUTCOMES.nothing ? 0 : d < OUTCOMES.neighbour ? 1 : 2;
  sim.lode = { phase: 'come', t: 0, buyer: buyer.id, buyerRid: r.id, outcome, spy: null, cop: null, exitX: 0, age: 0 };
}

function spyFor(sim: Sim, buyer: Person): Person {
  const [near] = bystandersNear(sim, buyer.x, buyer.y, SPY.reach, Infinity);
  if (near) {
    claimFor(near);
    return near;
  }
  const list = sim.residents;
  const r = list[(SPY.dayStep * sim.day + buyer.id) % list.length];
  const p = sim.scenePerson(r, { shirt: r.shirt, pants: BUYER_LOOK.pants, head: r.hair, accent: BUYER_LOOK.accent, top: 'shirt' }, beyondView(sim, 1), sim.config.walkY, -1);
  p.state = 'scene';
  return p;
}

function deal(sim: Sim, l: Lode, buyer: Person, cook: Person, dt: number): void {
  const at = cueAt(l.t, dt);
  face(buyer, cook.x);
  const handing = l.t >= DEAL.envelope[0] && l.t < DEAL.envelope[1];
  buyer.scene = { pose: handing ? 'give' : 'talk', mood: 'laugh', hold: handing ? 'envelope' : undefined };
  if (at(0.3)) sim.talk(buyer, 'lode.buy', 1, 2.2);
  if (at(2.2)) sim.talk(cook, 'lode.lady', 1, 2.2);
  if (at(4.2)) sim.talk(buyer, 'lode.num', 1, 2.2);
  if (at(DEAL.link) && inView(sim, cook.x) && cook.rid) sim.soc.discover(l.buyerRid, cook.rid, sceneTexts.betLink);
  if (l.t < DEAL.for) return;
  if (l.outcome === 0) {
    sim.talk(buyer, 'lode.bye', 1, 2.2);
    nextPhase(l, 'leave');
  } else if (l.outcome === 1) {
    l.spy = spyFor(sim, buyer).id;
    nextPhase(l, 'catch');
  } else {
    const side = nearerSide(sim, buyer.x);
    const cop = sim.scenePerson(null, { ...policeLook }, beyondView(sim, side), sim.config.walkY, side < 0 ? 1 : -1);
    cop.name = COP.name;
    cop.state = 'scene';
    l.cop = cop.id;
    nextPhase(l, 'cop');
  }
}

/** The catcher walks up; true once there, when the timeline starts again. */
function arrive(sim: Sim, l: Lode, catcher: Person, buyer: Person, beside: number, speed: number, dt: number): boolean {
  if (l.exitX === ARRIVED) return true;
  const side = catcher.x >= buyer.x ? 1 : -1;
  if (!sim.noodleWalk(catcher, buyer.x + side * beside, buyer.y, dt, speed)) return false;
  l.exitX = ARRIVED;
  l.t = 0;
  return false;
}

function caught(sim: Sim, l: Lode, buyer: Person, cook: Person, dt: number): void {
  const spy = sim.personLive(l.spy);
  buyer.scene = { pose: 'cower', mood: 'sad', hold: 'betSlip' };
  if (!spy) {
    nextPhase(l, 'leave');
    return;
  }
  if (!arrive(sim, l, spy, buyer, SPY.beside, SPY.speed, dt)) return;
  const at = cueAt(l.t, dt);
  face(spy, buyer.x);
  spy.scene = { pose: 'point', mood: 'angry' };
  if (at(0.3)) sim.talk(spy, 'lode.catch', 1, 2.2);
  if (at(2.4)) sim.talk(buyer, 'lode.excuse', 1, 2.2);
  if (at(4.4)) sim.talk(cook, 'lode.ladyExcuse', 1, 2.2);
  if (at(6.2)) sim.talk(spy, 'lode.threat', 1, 2.2);
  if (at(8.2)) sim.talk(buyer, 'lode.bribe', 1, 2.2);
  if (l.t < SPY.for) return;
  sim.talk(spy, 'lode.spyBye', 1, 2.2);
  nextPhase(l, 'leave');
}

function copped(sim: Sim, l: Lode, buyer: Person, cook: Person, dt: number): void {
  const cop = sim.personLive(l.cop);
  buyer.scene = { pose: 'cower', mood: 'sad' };
  if (!cop) {
    nextPhase(l, 'leave');
    return;
  }
  if (!arrive(sim, l, cop, buyer, COP.beside, COP.speed, dt)) return;
  const at = cueAt(l.t, dt);
  face(cop, buyer.x);
  cop.scene = { pose: 'point', mood: 'angry', hold: 'baton' };
  if (at(0.3)) sim.talk(cop, 'lode.cop', 1, 2.2);
  if (at(2.2)) sim.talk(cook, 'lode.ladyExcuse', 1, 2.2);
  if (at(4)) sim.talk(buyer, 'lode.excuse', 1, 2.2);
  if (at(5.8)) sim.talk(cop, 'lode.copWarn', 1, 2.2);
  if (at(3.2) || at(6.6)) {
    const [p] = bystandersNear(sim, buyer.x, buyer.y, COP.watchReach, Infinity, (o) => silent(o));
    if (p) sim.talk(p, 'lode.watch', 1, 2.2);
  }
  if (l.t < COP.for) return;
  buyer.gait = 'jog';
  nextPhase(l, 'leave');
}

function endLode(sim: Sim, l: Lode): void {
  releaseAll(sim, [l.buyer, l.spy, l.cop]);
  sim.lode = null;
}

simMethods({
  updateLode(dt: number): void {
    const l = this.lode;
    if (!l) {
      this.lodeTimer -= dt;
      if (timerUp(this, this.lodeTimer)) {
        this.lodeTimer = nextTry(this, NEXT_TRY);
        start(this);
      }
      return;
    }
    l.t += dt;
    l.age += dt;
    const buyer = this.personLive(l.buyer);
    const cook = this.personLive(this.noodle?.owner);
    if (!buyer || !cook || l.age > LIMIT) {
      endLode(this, l);
      return;
    }
    if (l.phase === 'come') {
      const side = buyer.x >= cook.x ? 1 : -1;
      if (this.noodleWalk(buyer, cook.x + side * COME.beside, cook.y, dt, COME.speed) || l.t >= COME.limit) nextPhase(l, 'deal');
    } else if (l.phase === 'deal') deal(this, l, buyer, cook, dt);
    else if (l.phase === 'catch') caught(this, l, buyer, cook, dt);
    else if (l.phase === 'cop') copped(this, l, buyer, cook, dt);
    else if (l.t >= LEAVE_AFTER) endLode(this, l);
  },
});
