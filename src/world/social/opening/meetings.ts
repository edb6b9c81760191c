// First meetings with the core cast: the day each was met, a contact of the
// meeting's kind, and the person's note in the Journal.

import { buildingOwnerId, castNotes, investorId, lotteryAgentId, ownerInvestorTie, teacherId } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { RelationKind } from '../relations/relations';
import { ticketStandArt } from '../ticketStandArt';

declare module '../../Sim' {
  interface Sim {
    /** The core cast met after a game starts or loads; `teacher` meets the course teacher too. */
    meetSpecials(teacher: boolean): void;
  }
}

const OWNER_FAVOR = 4;
const TEACHER_HELP = 4;
const AGENT_BUY = 2;

simMethods({
  meetSpecial(personId: number, kind = 'talk', amount = 2): void {
    const seen = (this.social.seen ??= {});
    if (seen[personId] === undefined) {
      seen[personId] = this.day;
      this.soc.gain(personId, kind as RelationKind, amount, this.day);
    }
    const note = castNotes[personId];
    if (note) this.soc.note(personId, note, this.day);
  },

  meetTu(): void {
    this.meetSpecial(buildingOwnerId, 'favor', OWNER_FAVOR);
  },

  hearOfTavin(): void {
    this.meetSpecial(investorId, 'talk', 2);
    this.soc.discover(buildingOwnerId, investorId, ownerInvestorTie);
  },

  meetSpecials(teacher: boolean): void {
    if (teacher) this.meetSpecial(teacherId, 'help', TEACHER_HELP);
    if (this.intro || this.demo) return;
    this.meetTu();
    this.meetSpecial(lotteryAgentId, 'buy', AGENT_BUY);
    if (this.angel.deals > 0 || ticketStandArt(this) === 'tower') this.hearOfTavin();
  },
});
