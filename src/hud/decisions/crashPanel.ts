import type { Hud } from '../frame/Hud';
import { formatK, uiColours } from '../kit';
import { crashOffer, resolveCrash } from '../standins';
import { andClose, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';

/** A vehicle crashed into a stall: what the player asks of the driver. */
export function openCrash(hud: Hud): void {
  const sim = hud.sim;
  const crash = sim.crash;
  if (!crash) return;
  const damage = crash.damage ?? 0;
  const offer = crashOffer(sim) ?? { full: 0, half: 0, meds: 0, police: 0 };
  const hurt = crash.victims?.length ?? 0;
  const sub = T.crashSub(formatK(damage)) + (hurt > 0 ? T.hurt(hurt) : '');
  const content = hud.frame('crash', T.crashTitle, sub, 756, false);
  let y = TALK_Y;
  y += hud.talkLine(content, y, faceOf(sim, crash.driver), T.crashSay, false);
  y += hud.talkLine(content, y, heroFace, T.crashReply, true);
  const answer = (choice: 'full' | 'half' | 'meds' | 'police') => andClose(hud, () => resolveCrash(sim, choice));
  choiceRows(hud, content, y, [
    {
      title: T.fullTitle,
      tags: [
        { t: T.plus(formatK(offer.full)), c: C.good },
        { t: T.quarrel, c: C.risky },
      ],
      caption: T.fullButton,
      colour: uiColours.green,
      act: answer('full'),
    },
    {
      title: T.halfTitle,
      tags: [
        { t: T.plus(formatK(offer.half)), c: C.good },
        { t: T.usual, c: C.neutral },
      ],
      caption: T.halfButton,
      colour: uiColours.ochre,
      act: answer('half'),
    },
    {
      title: T.medsTitle,
      tags: [
        { t: T.ownLoss(formatK(damage)), c: C.bad },
        { t: T.regularsLove, c: C.good },
      ],
      caption: T.medsButton,
      colour: uiColours.blue,
      act: answer('meds'),
    },
    {
      title: T.policeTitle,
      tags: [
        { t: T.threeDays, c: C.neutral },
        { t: T.maybe(formatK(offer.police)), c: C.risky },
      ],
      caption: T.callButton,
      colour: uiColours.brick,
      act: answer('police'),
    },
  ]);
}
