import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { andClose, choice, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';
import { openFrame, talkLine } from '../panels';

const POLICE_BLUE = 0x3f5a8a;

/** The gang's protection demand: pay, refuse, or call the police. */
export function openIncident(hud: Hud): void {
  const sim = hud.sim;
  const incident = sim.incident;
  if (!incident) return;
  const amount = formatK(incident.amount);
  const content = openFrame(hud, 'incident', T.gangTitle, T.cashSub(formatK(sim.coins)), 652, false);
  let y = TALK_Y;
  y += talkLine(hud.art, content, y, faceOf(sim, incident.gangIds[0]), T.gangSay(amount), false);
  y += talkLine(hud.art, content, y, heroFace, T.gangReply, true);
  const answer = (choice: boolean | 'police') => andClose(hud, () => sim.resolveIncident(choice));
  choiceRows(
    hud,
    content,
    y,
    [
      choice(T.payTitle, [[T.minus(amount), C.bad], [T.lessOften, C.neutral]], T.payButton, uiColours.ochre, answer(true)),
      choice(T.noTitle, [[T.scared, C.bad], [T.comeBack, C.neutral]], T.noButton, uiColours.brick, answer(false)),
      choice(T.copsTitle, [[T.brawl, C.bad], [T.arrested, C.good]], T.callButton, POLICE_BLUE, answer('police')),
    ],
    24,
  );
}
