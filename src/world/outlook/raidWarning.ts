// The tip-off before a sidewalk raid and the player's answer to it.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Marks today's raid as announced and lets the neighbours near the view pack their gear. */
    warnOfRaid(): void;
    /** The player's answer to the raid warning. */
    packUp(yes: boolean): void;
  }
}

/** How far beyond the view the neighbours hear of the raid. */
const WORD_SPREADS = 2500;

simMethods({
  warnOfRaid(): void {
    if (this.raidPlan) this.raidPlan.warned = true;
    this.raidWarn = true;
    for (const house of this.houses(this.viewLeft - WORD_SPREADS, this.viewRight + WORD_SPREADS)) {
      if (this.gearOf(house).length > 0 && this.rand() < 0.55) this.gearState(house.key).packed = true;
    }
  },

  packUp(yes: boolean): void {
    this.raidWarn = false;
    if (!yes) return;
    for (const slot of this.ownedSlots) if (this.tierOf(slot).art !== 'building') slot.packed = true;
    this.talk(this.hero, 'raid.packUp', 1, 2.6);
    for (const p of this.people) if (p.state === 'dining' && p.seated) this.talk(p, 'raid.guestUp', 0.7, 2.2);
  },
});
