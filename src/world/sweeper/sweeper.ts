// The street sweeper's day: the hour she comes, whether the street was
// found clean, her extra rounds, and her arrival.

import { simFields, simMethods } from '../extendSim';
import type { Look } from '../records';

declare module '../Sim' {
  interface Sim {
    /** Hour the sweeper comes today, −1 once sent. */
    sweepAt: number;
    /** Hour the street was swept today, −1 if not. */
    sweptAt: number;
    sweepExtra: number;
    /** The sweeper comes in from beyond the right edge of the view. */
    spawnSweeper(): void;
  }
}

const SWEEPER_LOOK: Readonly<Look> = Object.freeze({ shirt: 0xf08a2e, pants: 0xf08a2e, head: 'nonla', accent: 0xf2e36b, top: 'shirt' });
const ENTERS_BEYOND = 60;
const BELOW_WALK = 30;
const HI = 0.6;

simFields(() => ({ sweepAt: 9, sweptAt: -1, sweepExtra: 0 }));

simMethods({
  spawnSweeper(): void {
    const cfg = this.config;
    const p = this.newPerson('sweeper', null, { ...SWEEPER_LOOK }, this.viewRight + ENTERS_BEYOND, cfg.walkY + BELOW_WALK, -1);
    p.state = 'sweeping';
    p.qty = 0;
    p.roam = 0;
    p.bornHour = this.hour;
    this.people.push(p);
    this.talk(p, 'sweeper.hi', HI);
  },
});
