// The noodle cook at her station beside the cart: handing bowls over,
// cooking the orders one by one, calling the helper and chatting.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { NoodleCart } from '../noodle';
import { silent } from '../../talk/speak';
import { hasGuests } from './guests';

const STATION_RIGHT = 132;
const HAND_FOR = 0.8;
const BOWL = { from: 3.4, spread: 1.4 };
const LADLE_UNTIL = 0.35;
const TOSS_UNTIL = 0.65;
const GENEROUS = { above: 0.6, chance: 0.5 };
const CALL = { chance: 0.6, secs: 1.8, answer: 0.9 };
const CHAT = { from: 8, spread: 10, grumpy: 0.5, talkative: 0.55, answer: 1.2, chance: 0.8 };

export function stationOf(n: NoodleCart): { x: number; y: number } {
  return { x: n.cartX + STATION_RIGHT, y: n.cartY };
}

/** The cook hands the next ready bowl over to the one who carries it. */
export function handOver(n: NoodleCart, to: number): void {
  n.handT = HAND_FOR;
  n.handTo = to;
}

function finished(sim: Sim, n: NoodleCart, cook: Person, helper: Person | undefined, guest: number): void {
  n.ready.push(guest);
  const traits = sim.resident(cook.rid ?? 0);
  if ((traits?.generous ?? 0) > GENEROUS.above) {
    sim.talk(cook, 'noodle.generous', GENEROUS.chance, 2.2);
    return;
  }
  if (!helper || !silent(cook) || !(sim.rand() < CALL.chance)) return;
  const table = n.guests[guest]?.table ?? 0;
  sim.sayLine(cook, 'noodle.call', null, { a: table + 1 }, CALL.secs);
  sim.sayLater(helper, 'noodle.kid', CALL.answer);
}

function chatter(sim: Sim, n: NoodleCart, cook: Person, helper: Person | undefined, dt: number): void {
  n.sayT -= dt;
  if (n.sayT > 0 || !silent(cook)) return;
  n.sayT = CHAT.from + CHAT.spread * sim.rand();
  const traits = sim.resident(cook.rid ?? 0);
  if (n.ready.length > 0 && helper && (traits?.grumpy ?? 0) > CHAT.grumpy) {
    sim.talk(cook, 'noodle.scold', 1, 2.2);
    sim.sayLater(helper, 'noodle.kid', CHAT.answer);
  } else if ((traits?.talkative ?? 0) > CHAT.talkative && hasGuests(n)) {
    sim.talk(cook, 'noodle.chat', CHAT.chance, 2.4);
  }
}

/**
 * The cook's work at the station; true while she is busy there. A cook
 * without a helper only takes the next order between her own errands,
 * serving the ready bowls first.
 */
export function cookStep(sim: Sim, n: NoodleCart, cook: Person, helper: Person | undefined, dt: number): boolean {
  // Alone, she carries a ready bowl out before she cooks the next, or the waiting guests give up.
  if (!helper && (n.job !== null || (n.cooking === null && n.ready.length > 0))) return false;
  const busy = n.cooking !== null || n.orders.length > 0 || n.handT > 0;
  if (!helper && !busy) return false;
  const station = stationOf(n);
  if (!sim.noodleWalk(cook, station.x, station.y, dt)) return true;
  cook.dir = -1;
  chatter(sim, n, cook, helper, dt);
  if (n.handT > 0) {
    n.handT -= dt;
    cook.scene = { pose: 'give', mood: 'calm', hold: 'hutieu.go' };
    return true;
  }
  const c = n.cooking;
  if (c) {
    c.t += dt;
    const k = c.t / c.dur;
    cook.scene = { pose: k < LADLE_UNTIL ? 'ladle' : k < TOSS_UNTIL ? 'toss' : 'pour', mood: 'calm' };
    if (c.t >= c.dur) {
      n.cooking = null;
      finished(sim, n, cook, helper, c.guest);
    }
    return true;
  }
  const next = n.orders.shift();
  if (next !== undefined) n.cooking = { guest: next, t: 0, dur: BOWL.from + BOWL.spread * sim.rand() };
  else cook.scene = { pose: 'stand', mood: 'calm' };
  return n.cooking !== null;
}
