// The inspectors' visit: a ward health officer and a market-control officer
// come to the counter, ask for the food-safety certificate, write up the
// violation and fine the business, or leave content when it has one.

import { formatK } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import { castPerson, dismissCast, face, nextBeat, passes, popOver, pose, speakText, visitHours } from '../leases';
import type { InspectVisit } from './index';
import { inspectTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    updateInspect(dt: number): void;
  }
}

const CAST = 'inspect';
const FROM_HOUR = 9;
const TO_HOUR = 16;
const APART = 70;
const ARRIVE_LIMIT = 25;
const LEAVE_AT = 5;
const CUSTOMER_LEAVES = 0.6;
const healthLook = { shirt: 0xfbfdfc, pants: 0x3c4a5a, head: 'hairNeat', accent: 0x3e8e41, top: 'shirt' } as const;
const marketLook = { shirt: 0x6b7a4a, pants: 0x55643a, head: 'kepi', accent: 0xc8272d, top: 'police' } as const;
const ARRIVED_COLOUR = 0x3f7fb5;
const VERDICT_COLOUR = 0xd9544d;
const waitingStates = new Set(['ordered', 'toStall']);

function start(sim: Sim): void {
  const plan = sim.inspect;
  if (!plan || sim.hasAttp() || sim.day < plan.next || plan.visit === sim.day) return;
  if (!visitHours(sim, FROM_HOUR, TO_HOUR) || sim.sceneBusy()) return;
  const slot = sim.inspectTarget();
  if (!slot) return;
  plan.visit = sim.day;
  const x = sim.offscreenX(1, sim.counterX(slot));
  const y = sim.config.walkY;
  const health = castPerson(sim, { look: { ...healthLook }, name: T.healthName, x, y, dir: -1, cast: CAST, holding: 'papers' });
  const market = castPerson(sim, {
    look: { ...marketLook },
    name: T.marketName,
    x: x + APART,
    y,
    dir: -1,
    cast: CAST,
    holding: 'briefcase',
  });
  const strike = plan.strikes + 1;
  sim.inspectVisit = { pid: [health.id, market.id], slot: slot.index, sub: 0, st: 0, fine: sim.inspectFine(strike), strike };
  sim.emit('game', 'secretDone', 0, { story: 'inspect', text: T.coming });
}

/** The visit is over; the officials walk off the street. */
function end(sim: Sim): void {
  sim.inspectVisit = null;
  dismissCast(sim, CAST);
}

/** The lot's staff panic and some of its customers walk off. */
function alarm(sim: Sim, visit: InspectVisit): void {
  for (const w of sim.workers) {
    if (w.slot !== visit.slot || w.shift !== 'working' || w.errand) continue;
    speakText(w, T.workerLines[w.index % 3], 2.6);
  }
  for (const p of sim.people) {
    if (p.kind !== 'stall' || p.slotIndex !== visit.slot || !waitingStates.has(p.state)) continue;
    if (sim.rand() >= CUSTOMER_LEAVES) continue;
    speakText(p, T.customerLines[p.id % 3], 2.4);
    sim.sendAway(p, false);
  }
}

function approach(sim: Sim, visit: InspectVisit, officials: Person[], cx: number, dt: number): void {
  let arrived = true;
  officials.forEach((p, i) => {
    if (!sim.npcWalk(p, cx - APART + 120 * i, sim.config.stallY + 50, dt)) arrived = false;
  });
  if (!arrived && visit.st <= ARRIVE_LIMIT) return;
  nextBeat(visit, 1);
  popOver(sim, officials[0], T.arrivedPop, ARRIVED_COLOUR);
  alarm(sim, visit);
}

function inspect(sim: Sim, visit: InspectVisit, [health, market]: Person[], cx: number, dt: number): void {
  const st = visit.st;
  const again = visit.strike >= 2;
  const last = visit.strike >= 3;
  face(health, cx);
  face(market, cx);
  const at = { x: cx, y: sim.config.stallY };
  pose(health, { look: at, pose: st >= 2 && st < 7 ? 'point' : undefined });
  health.action = st >= 2 && st < 4 ? 'rummage' : st >= 7.6 && st < 11.5 ? 'sign' : null;
  pose(market, { look: at, pose: st >= 4.2 && st < 7 ? 'point' : undefined });
  if (passes(st, dt, 0.3)) speakText(health, again ? T.askAgain : T.ask, 3.6);
  if (passes(st, dt, 4.2)) speakText(market, again ? T.marketAgain : T.market, 3);
  if (passes(st, dt, 7.6)) {
    speakText(health, last ? T.thirdTime : T.untrained, 3.6);
    if (last) popOver(sim, health, T.enforcePop, VERDICT_COLOUR, 0.9, 64);
    else popOver(sim, health, T.reportPop, VERDICT_COLOUR, 0.5, 52);
  }
  if (st <= 11.5) return;
  health.action = null;
  nextBeat(visit, 2);
  if (sim.hasAttp()) sim.inspect = null;
  else sim.inspectPenalty(visit, visit.slot);
}

function verdict(sim: Sim, visit: InspectVisit, officials: Person[], dt: number): void {
  const [health] = officials;
  if (passes(visit.st, dt, 0.2)) {
    const text = !sim.inspect ? T.certified : visit.strike >= 3 ? T.thirdFine : T.fined(formatK(visit.fine));
    speakText(health, text, 4);
  }
  if (visit.st > LEAVE_AT) end(sim);
}

simMethods({
  updateInspect(dt: number): void {
    const visit = this.inspectVisit;
    if (!visit) {
      dismissCast(this, CAST);
      start(this);
      return;
    }
    const officials = visit.pid.map((id) => this.personLive(id));
    const slot = this.slots[visit.slot];
    if (!slot?.stallId || officials.some((p) => p === undefined)) {
      end(this);
      return;
    }
    const cast = officials as Person[];
    visit.st += dt;
    const cx = this.counterX(slot);
    if (visit.sub === 0) approach(this, visit, cast, cx, dt);
    else if (visit.sub === 1) inspect(this, visit, cast, cx, dt);
    else verdict(this, visit, cast, dt);
  },
});
