// The hero and the staff trip now and then while they hurry about, more
// often on a wet street, and get up again to the street's laughter.

import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Hero, Worker } from '../../records';
import { laterHeroFields } from '../../hero/heroFields';
import { laterWorkerFields } from '../staff/workerFields';

export type Actor = Hero | Worker;

declare module '../../records' {
  interface Hero {
    /** Seconds into a stumble. */
    stumble?: number | null;
  }
  interface Worker {
    stumble?: number | null;
  }
}

laterHeroFields.register(['stumble']);
laterWorkerFields.register(['stumble']);

declare module '../../Sim' {
  interface Sim {
    /** Whether a hurrying actor trips in this step. */
    tripRoll(dt: number): boolean;
    startStumble(actor: Actor, item: string): void;
    /** Advances a stumble; true while it lasts. */
    updateStumble(actor: Actor, dt: number): boolean;
  }
}

const TRIP_RATE = 0.012;
const LAUGH_DX = 450;
const LAUGH_DY = 250;
const LAUGHERS = 2;

function isHero(sim: Sim, actor: Actor): actor is Hero {
  return actor === sim.hero;
}

simMethods({
  tripRoll(dt: number): boolean {
    if (this.demo || this.intro !== null || this.phase !== 'open') return false;
    return this.rand() < dt * TRIP_RATE * (1 + 2.5 * this.weather.wet);
  },

  startStumble(actor: Actor, item: string): void {
    actor.stumble = 0;
    const hero = isHero(this, actor);
    const dish = hero ? null : (actor as Worker).dishId;
    this.emit('game', 'tripped', hero ? 'hero' : (actor as Worker).id, {
      x: actor.x,
      y: actor.y,
      dir: actor.dir,
      item,
      dish,
    });
  },

  updateStumble(actor: Actor, dt: number): boolean {
    if (typeof actor.stumble !== 'number') return false;
    const before = actor.stumble;
    const t = before + dt;
    if (isHero(this, actor)) actor.pose = 'idle';
    if (before < Sim.STUMBLE.up && t >= Sim.STUMBLE.up) {
      this.talk(actor, 'trip.self');
      let laughing = 0;
      for (const p of this.people) {
        if (laughing >= LAUGHERS) break;
        if (p.kind === 'animal' || p.mounted || (p.sayTimer ?? 0) > 0) continue;
        if (Math.abs(p.x - actor.x) > LAUGH_DX || Math.abs(p.y - actor.y) > LAUGH_DY) continue;
        laughing++;
        this.talk(p, 'trip.laugh', 0.8);
      }
    }
    if (t >= Sim.STUMBLE.end) {
      actor.stumble = null;
      return false;
    }
    actor.stumble = t;
    return true;
  },
});
