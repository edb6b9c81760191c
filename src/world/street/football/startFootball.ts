// A match starts where a pitch fits near the middle of the view: clear of
// the stand, the bus stop, the counters, the noodle cart and any fight or
// crash, with home doors near for the kids to come out of.

import { busStopX } from '../../../shared';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Football, FootballKid } from '../scenes';
import { viewCentre } from '../../core/view';
import { PITCH_BELOW_WALK } from './pitch';

declare module '../../Sim' {
  interface Sim {
    /** Starts a match, or nothing when no pitch fits. */
    startFootball(): void;
  }
}

const SEARCH_STEP = 64;
const SEARCH_BEYOND_VIEW = 900;
const CLEAR = { streetEnds: 320, stand: 300, busStop: 330, counter: 230, noodle: 560, fight: 700 };
const DOORS_WITHIN = 900;
const THREE_KIDS = 0.25;
const MOTHER_CHANCE = 0.7;
const PLAY_FOR = { base: 45, spread: 40 };
const FIRST_HIT_COOL = 8;
const FIRST_BLOCK_COOL = 5;

function pitchFits(sim: Sim, x: number): boolean {
  const cfg = sim.config;
  if (x <= cfg.crossWidth + CLEAR.streetEnds || x >= sim.reachX - CLEAR.streetEnds) return false;
  if (Math.abs(x - cfg.standX) <= CLEAR.stand || Math.abs(x - busStopX(cfg)) <= CLEAR.busStop) return false;
  if (sim.ownedSlots.some((s) => Math.abs(sim.counterX(s) - x) <= CLEAR.counter)) return false;
  const cart = sim.noodle;
  if (cart && (Math.abs(cart.x - x) <= CLEAR.noodle || Math.abs(cart.cartX - x) <= CLEAR.noodle)) return false;
  const fights = [sim.brawl?.x, sim.crash?.x];
  return !fights.some((f) => f !== undefined && Math.abs(f - x) <= CLEAR.fight);
}

function findPitch(sim: Sim): number | null {
  const mid = viewCentre(sim);
  const reach = (sim.viewRight - sim.viewLeft) / 2 + SEARCH_BEYOND_VIEW;
  for (let d = 0; d <= reach; d += SEARCH_STEP) {
    if (pitchFits(sim, mid + d)) return mid + d;
    if (d > 0 && pitchFits(sim, mid - d)) return mid - d;
  }
  return null;
}

/** Home doors near the pitch, of houses not rented by the player, nearest first. */
function homeDoors(sim: Sim, x: number): number[] {
  return sim
    .houses(x - DOORS_WITHIN, x + DOORS_WITHIN)
    .filter((h) => h.homeDoor !== null && Math.abs(h.homeDoor - x) <= DOORS_WITHIN && !sim.houseRented(h))
    .map((h) => h.homeDoor as number)
    .sort((a, b) => Math.abs(a - x) - Math.abs(b - x));
}

function shuffled<T>(sim: Sim, list: readonly T[]): T[] {
  const out = [...list];
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(sim.rand() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

simMethods({
  startFootball(): void {
    const x0 = findPitch(this);
    if (x0 === null) return;
    const doors = homeDoors(this, x0);
    const count = this.rand() < THREE_KIDS ? 3 : 4;
    const nicks = shuffled(this, Sim.KID_NICKS);
    const kids: FootballKid[] = [];
    for (let k = 0; k < count; k++) {
      const door = doors.length > 0 ? doors[k % Math.min(doors.length, 2)] : null;
      kids.push({ id: -1, team: k % 2 === 0 ? 0 : 1, door, nick: nicks[k], kickT: 0, cool: 0 });
    }
    const y0 = this.config.walkY + PITCH_BELOW_WALK;
    const match: Football = {
      phase: 'gather',
      t: 0,
      age: 0,
      x0,
      y0,
      kids,
      ball: { x: x0, y: y0, z: 0, vx: 0, vy: 0, vz: 0, held: null, last: null, spin: 0 },
      score: [0, 0],
      parent: null,
      playFor: PLAY_FOR.base + PLAY_FOR.spread * this.rand(),
      withParent: doors.length > 0 && this.rand() < MOTHER_CHANCE,
      hitCool: FIRST_HIT_COOL,
      blockCool: FIRST_BLOCK_COOL,
      spawnT: 0,
      chaser: null,
      blocked: [],
      goalT: 0,
      lastScorer: null,
      sorryKid: null,
      sorryT: 0,
      fetch: null,
      still: 0,
    };
    this.football = match;
    this.emit('game', 'football', 0, { x: x0 });
  },
});
