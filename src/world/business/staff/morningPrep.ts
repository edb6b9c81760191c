// The hero's morning at the stand: the night's tarpaulin comes off the
// ticket cabinet, then the litter of the night is swept up.

import { goodsCatalog } from '../../../content';
import type { Sim } from '../../Sim';
import { simFields, simMethods } from '../../extendSim';
import { endBroom, sweepAround } from './broom';

export interface MorningPrep {
  step: 'uncover' | 'sweep';
  /** Seconds into the step. */
  t: number;
  /** 1 once the hero stands at the cabinet and has said so. */
  i: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The tarpaulin over the ticket cabinet, 0..1. */
    boothCover: number;
    /** The morning's preparation, null when done. */
    prep: MorningPrep | null;
    /** The stand is still small enough to be covered for the night. */
    tarpable(): boolean;
    /** Starts the morning's preparation. */
    beginPrep(): void;
    /** The hero's step while the preparation runs. */
    updatePrep(dt: number): void;
  }
}

const UNCOVER_DELAY = 0.4;
const UNCOVER_SECS = 2.2;
const SWEEP_REACH = 520;

function uncovered(sim: Sim): void {
  sim.emit('hero', 'uncovered', 'hero', { kind: 'veso' });
  sim.overnightLitter();
}

simFields(() => ({ boothCover: 0, prep: null }));

simMethods({
  tarpable(): boolean {
    return goodsCatalog.list().every((goods) => {
      const art = this.levelOf(goods).art;
      return art === 'cabinet' || art === 'umbrella';
    });
  },

  beginPrep(): void {
    if (this.tarpable()) this.boothCover = 1;
    const hero = this.hero;
    endBroom(this, hero);
    hero.task = null;
    hero.work = null;
    if (this.boothCover > 0) {
      this.prep = { step: 'uncover', t: 0, i: 0 };
      return;
    }
    this.prep = { step: 'sweep', t: 0, i: 0 };
    uncovered(this);
  },

  updatePrep(dt: number): void {
    const prep = this.prep;
    if (!prep) return;
    const hero = this.hero;
    const { standX, standY } = this.config;
    const move = (x: number, y: number) => this.moveHero(x, y, dt);
    if (prep.step === 'uncover') {
      if (prep.i === 0) {
        if (!move(standX - 110, standY - 6)) return;
        prep.i = 1;
        this.talk(hero, 'hero.prep.uncover');
      }
      hero.dir = 1;
      hero.chore = 'uncover';
      prep.t += dt;
      this.boothCover = Math.max(0, 1 - Math.max(0, prep.t - UNCOVER_DELAY) / UNCOVER_SECS);
      if (this.boothCover > 0) return;
      hero.chore = null;
      uncovered(this);
      this.talk(hero, 'hero.prep.sweep');
      this.prep = { step: 'sweep', t: 0, i: 0 };
      return;
    }
    prep.t += dt;
    if (!sweepAround(this, hero, standX, standY + 30, SWEEP_REACH, move, dt)) return;
    this.emit('hero', 'swept', 'hero', { kind: 'veso' });
    this.prep = null;
    this.talk(hero, 'hero.prep.ready');
  },
});
