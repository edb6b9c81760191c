// While the flood stands high the staff of closed lots sit together by the
// hero's home spot playing cards or drinking, and the hero joins them or
// paces about, waiting for the water to go down.

import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Worker } from '../../records';
import type { PartyGame } from '../weather';
import { silent } from '../../talk/speak';
import { laterHeroFields } from '../../hero/heroFields';

declare module '../../records' {
  interface Hero {
    /** When the hero last sighed about the flood (elapsed seconds). */
    tideSaidAt?: number;
  }
}

laterHeroFields.register(['tideSaidAt']);

declare module '../../Sim' {
  interface Sim {
    /** Where the staff party while the flood stands, or null without one. */
    partySpot(): { x: number; y: number } | null;
    /** An idle worker joins the flood party; true while it does. */
    tideParty(worker: Worker, dt: number): boolean;
    /** The hero waits out the flood with the staff or pacing; true while he does. */
    tideHero(dt: number): boolean;
  }
}

const PARTY_FROM = 0.35;
const PARTY_DX = 160;
const PARTY_DY = 70;
const RING = { rx: 80, ry: 24, minPlaces: 3 };
const PARTY_TALK = 0.05;
const PARTY_LINE = 0.55;
const PACE_HALF = 130;
/** The hero drinks with them in two of every three 40-minute periods. */
const PERIODS_PER_HOUR = 1.5;
const HERO_SIGH_EVERY = 6;
const HERO_SIGH = 0.25;

function flooded(sim: Sim): boolean {
  return sim.tideLv >= PARTY_FROM && sim.phase === 'open';
}

function gameOfTheDay(sim: Sim): PartyGame {
  return Sim.hash(7 * sim.day + Math.floor(sim.tide.start ?? 0)) % 2 === 1 ? 'cards' : 'beer';
}

/** Once the water is down, the cards and the beer are put away. */
export function partyOver(sim: Sim): void {
  if (flooded(sim)) return;
  for (const w of sim.workers) if (w.fun) w.fun = null;
  if (sim.hero.fun) sim.hero.fun = undefined;
}

function partyGoers(sim: Sim): Worker[] {
  return sim.workers.filter((w) => w.fun).sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
}

simMethods({
  partySpot(): { x: number; y: number } | null {
    if (!flooded(this)) return null;
    const home = this.homeSpot();
    return { x: home.x + PARTY_DX, y: home.y + PARTY_DY };
  },

  tideParty(w: Worker, dt: number): boolean {
    const spot = this.partySpot();
    if (!spot || w.shift !== 'working' || w.brk) {
      w.fun = null;
      return false;
    }
    w.fun = gameOfTheDay(this);
    const goers = partyGoers(this);
    const places = Math.max(RING.minPlaces, goers.length);
    const a = (2 * Math.PI * goers.indexOf(w)) / places;
    const x = spot.x + RING.rx * Math.cos(a);
    const y = spot.y + RING.ry * Math.sin(a);
    if (this.moveWorker(w, x, y, dt)) {
      w.dir = spot.x >= w.x ? 1 : -1;
      w.pose = 'idle';
    }
    if (silent(w) && this.rand() < dt * PARTY_TALK) this.workerSay(w, this.rand() < PARTY_LINE ? 'tide.party' : 'tide.curse');
    return true;
  },

  tideHero(dt: number): boolean {
    const hero = this.hero;
    const spot = this.partySpot();
    if (!spot || hero.atSlot !== null) return false;
    const home = this.homeSpot();
    const drinks = Math.floor(PERIODS_PER_HOUR * this.tideNow) % 3 !== 0;
    if (drinks && this.workers.some((w) => w.fun)) {
      hero.fun = 'beer';
      if (this.moveHero(spot.x, spot.y + RING.ry, dt)) {
        hero.pose = 'sit';
        hero.dir = -1;
      }
    } else {
      hero.fun = undefined;
      // Up and down: on reaching one end he turns for the other.
      if (this.moveHero(home.x + hero.dir * PACE_HALF, home.y, dt)) hero.dir = hero.dir === 1 ? -1 : 1;
    }
    const quietFor = this.elapsed - (hero.tideSaidAt ?? -Infinity);
    if (quietFor >= HERO_SIGH_EVERY && silent(hero) && this.rand() < dt * HERO_SIGH) {
      hero.tideSaidAt = this.elapsed;
      this.talk(hero, 'tide.hero');
    }
    return true;
  },
});
