import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { andClose, choice, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';
import { openFrame, talkLine } from '../panels';

/** A vehicle crashed into a stall: what the player asks of the driver. */
export function openCrash(hud: Hud): void {
  const sim = hud.sim;
  const crash = sim.crash;
  if (!crash) return;
  const damage = crash.damage ?? 0;
  const offer = sim.crashOffer() ?? { full: 0, half: 0, meds: 0, police: 0 };
  const hurt = crash.victims?.length ?? 0;
  const sub = T.crashSub(formatK(damage)) + (hurt > 0 ? T.hurt(hurt) : '');
  const content = openFrame(hud, 'crash', T.crashTitle, sub, 756, false);
  let y = TALK_Y;
  y += talkLine(hud.art, content, y, faceOf(sim, crash.driver), T.crashSay, false);
  y += talkLine(hud.art, content, y, heroFace, T.crashReply, true);
  const answer = (choice: 'full' | 'half' | 'meds' | 'police') => andClose(hud, () => sim.resolveCrash(choice));
  choiceRows(hud, content, y, [
    choice(T.fullTitle, [[T.plus(formatK(offer.full)), C.good], [T.quarrel, C.risky]], T.fullButton, uiColours.green, answer('full')),
    choice(T.halfTitle, [[T.plus(formatK(offer.half)), C.good], [T.usual, C.neutral]], T.halfButton, uiColours.ochre, answer('half')),
    choice(T.medsTitle, [[T.ownLoss(formatK(damage)), C.bad], [T.regularsLove, C.good]], T.medsButton, uiColours.blue, answer('meds')),
    choice(T.policeTitle, [[T.threeDays, C.neutral], [T.maybe(formatK(offer.police)), C.risky]], T.callButton, uiColours.brick, answer('police')),
  ]);
}
