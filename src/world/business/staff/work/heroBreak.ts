// The hero's own lunch: at meal times, or when very hungry, and only while
// some worker minds the business and nobody else is away, he eats at one of
// his manned stalls (a portion of its stock, unpaid) or at a shop.

import { simMethods } from '../../../extendSim';
import type { Sim } from '../../../Sim';
import { breakOf } from './breaks';
import { EAT_JITTER, EAT_SECS, lunchPlace, mealTime, servePortion } from './lunch';

declare module '../../../Sim' {
  interface Sim {
    /** The hero's lunch break; true when it took him over this step. */
    heroBreak(dt: number): boolean;
  }
}

const MEALS = [
  [11, 13.5],
  [17.5, 19.5],
] as const;
const HUNGRY_AT_MEALS = 1;
const HUNGRY = 1.7;
const MAX_NEED = 2;
/** A new game's hero comes a little hungry. */
const FIRST_HUNGER = 0.2;

/** A visit the hero must meet in person calls him back from lunch. */
function calledBack(sim: Sim): boolean {
  const deal = sim.dealVisit;
  const offer = sim.offerVisit;
  return Boolean((deal && deal.phase !== 'leaving') || (offer && offer.phase !== 'coming' && offer.phase !== 'leaving'));
}

function mayBreak(sim: Sim): boolean {
  const hero = sim.hero;
  if (hero.work || sim.ceremony || sim.angelVisit || sim.raid || sim.dealVisit || sim.offerVisit) return false;
  if (sim.workers.some((w) => breakOf(w))) return false;
  return sim.workers.some((w) => w.shift === 'working');
}

simMethods({
  heroBreak(dt: number): boolean {
    const hero = this.hero;
    if (this.phase !== 'open' || this.demo || this.intro !== null || this.prep !== null) return false;
    const hunger = Math.min(MAX_NEED, (hero.hunger ?? FIRST_HUNGER) + (this.hoursPerSecond * dt) / 4);
    hero.hunger = hunger;

    let lunch = breakOf(hero);
    if (lunch && calledBack(this)) {
      hero.brk = null;
      hero.snack = null;
      return false;
    }
    if (!lunch) {
      if (hunger < (mealTime(this.hour, MEALS) ? HUNGRY_AT_MEALS : HUNGRY) || !mayBreak(this)) return false;
      lunch = lunchPlace(this, hero.x, { except: null, manned: true, reach: Infinity });
      if (!lunch) return false;
      hero.brk = lunch;
      hero.task = null;
      hero.work = null;
      hero.atSlot = null;
      this.talk(hero, 'hero.lunch');
    }

    lunch.t += dt;
    if (lunch.phase === 'go') {
      if (!this.moveHero(lunch.x, lunch.y, dt)) return true;
      lunch.phase = 'eat';
      lunch.t = -EAT_JITTER * this.rand();
      const dish = servePortion(this, lunch.slot === undefined ? undefined : this.slots[lunch.slot]);
      hero.snack = dish?.id ?? null;
      this.talk(hero, 'staff.eat');
    } else if (lunch.phase === 'eat') {
      hero.pose = 'idle';
      if (lunch.t >= EAT_SECS) {
        lunch.phase = 'back';
        hero.hunger = 0;
        hero.snack = null;
        this.talk(hero, 'staff.back');
      }
    } else {
      const home = this.homeSpot();
      if (this.moveHero(home.x, home.y, dt)) hero.brk = null;
    }
    return true;
  },
});
