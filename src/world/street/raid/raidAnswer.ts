// The player's answer on the raid card: pay the fine on the spot, with its
// receipt, or refuse and have the tables and sign seized.

import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { Sim } from '../../Sim';

declare module '../../Sim' {
  interface Sim {
    /** The raid card's answer ("bribe" counts as "fine"); only while the raid waits for it. */
    resolveRaid(answer: 'fine' | 'refuse' | 'bribe'): void;
  }
}

const LANDLORD_HURT = 3;
const REFUSE_REP = -0.15;
export const RAID_FINE_TEXT = 'Nộp phạt lấn chiếm vỉa hè (có biên lai)';
const FINE_PAPER = {
  kind: 'fine' as const,
  org: 'Đội trật tự đô thị phường',
  title: 'Quyết định xử phạt vi phạm hành chính (lấn chiếm vỉa hè)',
  note: 'Nộp phạt tại chỗ, có biên lai',
};

simMethods({
  resolveRaid(answer: 'fine' | 'refuse' | 'bribe'): void {
    const raid = this.raid;
    if (!raid || raid.phase !== 'choice') return;
    for (const index of raid.slots) this.landlordHurt(index, LANDLORD_HURT, 'raid');
    const officer: Person | undefined = this.personLive(raid.crew[0]);
    const result = answer === 'refuse' ? 'refuse' : 'fine';
    if (result === 'fine') {
      const paid = Math.max(0, Math.min(this.coins, raid.fine));
      this.spend('raid', RAID_FINE_TEXT, paid);
      this.addPaper({ id: `fine.raid.${this.day}.${Math.round(this.clock)}`, ...FINE_PAPER, day: this.day, amount: paid });
      if (officer) this.talk(officer, 'raid.fineOk', 1, 3);
      this.talk(this.hero, 'raid.heroFine', 1, 2.6);
      raid.slots = [];
      raid.phase = raid.neighbors.length > 0 ? 'haul' : 'leave';
    } else {
      if (officer) this.talk(officer, 'raid.refuse', 1, 3);
      this.talk(this.hero, 'raid.heroRefuse', 1, 2.6);
      const until = this.day + Sim.RAID.seizeDays;
      for (const index of raid.slots) {
        const slot = this.slots[index];
        if (this.standeeOut(slot)) slot.standeeSeizedUntil = until;
        slot.seizedUntil = until;
        this.bumpRep(index, REFUSE_REP);
      }
      raid.phase = 'haul';
    }
    raid.result = result;
    raid.t = 0;
    this.emit('raid', result, 0);
  },
});
