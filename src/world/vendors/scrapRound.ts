// The scrap collector rummaging the bins on the way.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { resumeHeading } from '../streetLife/passerActs';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** The bin the scrap collector heads for, and when it started rummaging there. */
    binId?: number;
    binAt?: number;
  }
  interface PersonActions {
    rummage: true;
    rummageBack: true;
  }
}

laterPersonFields('binId', 'binAt');

const BIN_GAP = 25;
const BIN_AHEAD = 140;
const BIN_SHARE = 0.7;
/** While walking to a bin the timer runs from this down; below GIVE_UP_AT it gives up. */
const WALK_TIMER = 60;
const GIVE_UP_AT = 50;
const BIN_SIDE = 60;
const FOUND_AT = 3;
const BACK_LINE = 24;

function dig(sim: Sim, p: Person, dt: number): void {
  const bin = sim.bins.find((b) => b.id === p.binId);
  if (!bin || bin.carriedBy !== null) {
    p.action = null;
    return;
  }
  if (p.wait > GIVE_UP_AT) {
    p.wait -= dt;
    if (p.wait <= GIVE_UP_AT) {
      p.action = null;
      return;
    }
    const side = p.x <= bin.x ? -1 : 1;
    if (!sim.walkTo(p, bin.x + side * BIN_SIDE, bin.y - 2, dt, 0.6)) return;
    p.wait = 6.5 + sim.rand();
    p.dir = bin.x >= p.x ? 1 : -1;
    p.binAt = sim.elapsed;
    sim.talk(p, 'vechai.dig');
    return;
  }
  const before = p.wait;
  p.wait -= dt;
  if (before > FOUND_AT && p.wait <= FOUND_AT) sim.talk(p, bin.fill > 0.4 ? 'vechai.found' : 'vechai.empty');
  if (p.wait > 0) return;
  bin.fill = Math.max(0, bin.fill - 0.1);
  if (sim.rand() < 0.3) sim.dropLitter(bin.x + (p.x >= bin.x ? 30 : -30), bin.y);
  p.action = 'rummageBack';
}

/** The scrap collector's bin round; true while it keeps him from walking on. */
export function scrapRound(sim: Sim, p: Person, dt: number): boolean {
  if (p.action === 'rummage') {
    dig(sim, p, dt);
    return true;
  }
  if (p.action === 'rummageBack') {
    if (!sim.walkTo(p, p.x, sim.config.walkY + BACK_LINE, dt, 0.6)) return true;
    p.action = null;
    resumeHeading(p);
    return true;
  }
  if (p.action || sim.elapsed - (p.binAt ?? -Infinity) <= BIN_GAP) return false;
  const bin = sim.bins.find((b) => {
    const ahead = (b.x - p.x) * p.dir;
    return ahead >= 0 && ahead <= BIN_AHEAD && b.carriedBy === null && b.id !== p.binId && b.fill > 0.1;
  });
  if (!bin) return false;
  p.binId = bin.id;
  if (sim.rand() >= BIN_SHARE) return false;
  p.action = 'rummage';
  p.wait = WALK_TIMER;
  p.binAt = sim.elapsed;
  return true;
}
