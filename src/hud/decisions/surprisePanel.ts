import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import type { RequestAnswer } from '../../world';
import { choiceRows, TALK_Y } from './choices';
import { residentFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';
import { openFrame, type Tag, talkLine } from '../panels';

const BUTTONS = [0x4e8b46, uiColours.ochre, uiColours.brick] as const;
const RISKY_LOAN = 0.3;

/** What one answer of a life request does. */
type SurpriseAnswerDef = Pick<RequestAnswer, 'id' | 'cost' | 'loan' | 'gain' | 'fam' | 'crowd'>;

/** What an answer of a life request costs and moves, as tags; "không tốn" when it moves nothing. */
export function surpriseTags(def: SurpriseAnswerDef | undefined, need: number): Tag[] {
  const tags: Tag[] = [];
  if (def?.cost && need > 0) tags.push({ t: T.minus(formatK(need)), c: C.bad });
  if (def?.loan) {
    if (need > 0) tags.push({ t: T.give(formatK(need)), c: C.risky }, { t: T.dueIn(def.loan.days), c: C.neutral });
    if (def.loan.risk >= RISKY_LOAN) tags.push({ t: T.mayLose, c: C.neutral });
  }
  const gain = def?.gain ?? 0;
  if (gain >= 10) tags.push({ t: T.closer, c: C.good });
  else if (gain > 0) tags.push({ t: T.close, c: C.good });
  else if (gain <= -10) tags.push({ t: T.hurtBad, c: C.bad });
  else if (gain < 0) tags.push({ t: T.hurtSome, c: C.bad });
  if ((def?.fam ?? 0) > 0) tags.push({ t: T.familyGlad, c: C.good });
  else if ((def?.fam ?? 0) < 0) tags.push({ t: T.familyCross, c: C.bad });
  if ((def?.crowd ?? 0) > 0) tags.push({ t: T.regularsGlad, c: C.good });
  else if ((def?.crowd ?? 0) < 0) tags.push({ t: T.regularsAway, c: C.bad });
  if (tags.length === 0) tags.push({ t: T.free, c: C.neutral });
  return tags;
}

/** A neighbour's surprise visit: their last line and the answers; the world may refuse an answer. */
export function openSurprise(hud: Hud): void {
  const sim = hud.sim;
  const card = sim.surpriseNow();
  const visit = sim.surpriseVisit;
  const answers = sim.surpriseAnswers();
  if (!card || !visit || !answers) return;
  const content = openFrame(hud, 'surprise', card.title, T.cashSub(formatK(sim.coins)), 240 + 104 * card.opts.length + 20, false);
  const y = TALK_Y + talkLine(hud.art, content, TALK_Y, residentFace(sim.resident(card.rid)), visit.lines[2], false);
  choiceRows(
    hud,
    content,
    y,
    card.opts.map((option, i) => ({
      title: option.label,
      tags: surpriseTags(
        answers.find((a) => a.id === option.id),
        option.need,
      ),
      caption: T.choose,
      colour: BUTTONS[i % BUTTONS.length],
      enabled: option.need <= 0 || sim.coins >= option.need,
      act: () => {
        const refusal = sim.chooseSurprise(option.id);
        if (refusal) hud.fail(refusal);
        else hud.closePanel();
      },
    })),
  );
}
