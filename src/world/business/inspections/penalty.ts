// The fine of a violation: paid from cash as far as it goes, the rest owed;
// the decision filed among the papers; the third one ends the game.

import { formatK, roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { shortOrName, stallOf } from '../stallNames';
import { payOrOwe } from '../payOrOwe';
import type { InspectVisit } from './index';
import { fineStep } from './plan';
import { inspectTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    inspectPenalty(visit: InspectVisit, slotIndex: number): void;
  }
}

const FINE_KEY = 'fine.attp';
const LAST_STRIKE = 3;

simMethods({
  inspectPenalty(visit: InspectVisit, slotIndex: number): void {
    const plan = this.inspect;
    if (!plan) return;
    const { strike, fine } = visit;
    plan.strikes = strike;
    const owed = payOrOwe(this, {
      account: '811',
      key: FINE_KEY,
      amount: fine,
      paidText: T.finePaid(strike),
      owedText: T.fineOwed(strike),
    });
    if (owed > 0) this.owes.push({ key: FINE_KEY, text: T.fineDue(strike), amount: owed, acct: '3388' });
    const i = fineStep(strike);
    this.addPaper({
      id: `fine.attp.${this.day}.${strike}`,
      kind: 'fine',
      org: T.paperOrg,
      title: T.paperTitle(strike),
      day: this.day,
      amount: fine,
      note: T.paperNote(
        shortOrName(stallOf(this.slots[slotIndex])),
        formatK(Sim.INSPECT.fixed[i]),
        roundHalfUp(Sim.INSPECT.pct[i] * 100),
      ),
    });
    this.emit('game', 'secretDone', 0, { story: 'inspect', text: T.fineStory(formatK(fine), strike) });
    if (strike >= LAST_STRIKE) this.gameOver = T.gameOver;
    else plan.next = this.day + Sim.INSPECT.gaps[strike - 1];
  },
});
