// Two-person exchanges on a topic of the moment, and remarks to nobody.

import { dialogueLines } from '../../content';
import { simMethods } from '../extendSim';
import type { Person } from '../records';
import { isHero, isPerson, type Speaker } from '../residents/speakers';

declare module '../Sim' {
  interface Sim {
    /** An exchange on a topic chosen for the subject (by default the one who is not the hero). */
    converse(a: Speaker, b: Speaker, x: number, subject?: Speaker): number;
  }
}

const ANSWER_AFTER = 2.4;
const MORE_AFTER = 4.8;
const MORE_CHANCE = 0.55;
const TALK_GAIN = 2;

simMethods({
  converse(a: Speaker, b: Speaker, x: number, subject?: Speaker | string): number {
    const speaker = typeof subject === 'object' ? subject : isHero(a) ? b : a;
    const topic = this.pickTopic(x, speaker, b);
    this.addBond(a, b);
    const other = isHero(a) ? b : isHero(b) ? a : null;
    if (isPerson(other)) this.relate(other, 'talk', TALK_GAIN);

    const key = `ctx.${topic.key}`;
    if (!this.sayLine(a, key, b, topic.vars)) return 0;
    const answer = isHero(b) && dialogueLines.has(`${key}.hero`) ? `${key}.hero` : `${key}.re`;
    this.sayLater(b, answer, ANSWER_AFTER, a, topic.vars);
    if (dialogueLines.has(`${key}.more`) && this.rand() < MORE_CHANCE) {
      this.sayLater(a, `${key}.more`, MORE_AFTER, b, topic.vars);
      return 7.2;
    }
    return 4.8;
  },

  mutter(person: Person): void {
    const topic = this.pickTopic(person.x, person);
    if (!this.sayLine(person, `ctx.${topic.key}.solo`, null, topic.vars, 2.2)) this.talk(person, 'passer.chat', 1, 2.2);
  },
});
