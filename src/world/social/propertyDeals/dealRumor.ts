// Rumours on the street: now and then a passer-by near the player lets slip
// that somebody decides the lot pursued, the first hint of a deal person.

import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { pick } from '../../core/pick';
import { capitalise } from '../../talk/fillLine';
import { silent, speak } from '../../talk/speak';
import { bystandersNear } from '../../street/sceneKit';
import { CLUE_SAY, dealClueLines, dealRumorChance } from './dealTable';
import { dealFill } from './dealFill';
import { clueTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** At a quarter-hour check: perhaps a rumour makes the first unknown deal person of the pursued deal a first clue. */
    dealRumor(): void;
  }
}

/** How far from the player the passer-by who tells it may be. */
const TELLER_REACH = 700;
const RUMOR_LEVEL = 1;

simMethods({
  dealRumor(): void {
    if (this.phase !== 'open' || this.demo || this.intro || this.prologue) return;
    const target = this.dealFocus();
    const subject = target && this.dealPeople(target).find((p) => this.dealClueOf(p.rid) === 0);
    if (!target || !subject || this.rand() >= dealRumorChance) return;
    this.deals.clues[subject.rid] = RUMOR_LEVEL;
    const hero = this.hero;
    const passer = (p: Person) => Sim.CROWD_KINDS.has(p.kind) && p.rid !== subject.rid && silent(p);
    const [teller] = bystandersNear(this, hero.x, hero.y, TELLER_REACH, Infinity, passer);
    if (teller) {
      const line = dealFill(this, pick(this, dealClueLines[RUMOR_LEVEL]), target.slot, subject.rid);
      speak(teller, capitalise(line), CLUE_SAY.key, CLUE_SAY.secs);
    }
    this.emit('game', 'secretDone', 'deal', { story: 'deal', text: T.rumor(this.houseNoOfSlot(target.slot)) });
  },
});
