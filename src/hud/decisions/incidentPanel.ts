import type { Hud } from '../frame/Hud';
import { formatK, uiColours } from '../kit';
import { resolveIncident } from '../standins';
import { andClose, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';

const POLICE_BLUE = 0x3f5a8a;

/** The gang's protection demand: pay, refuse, or call the police. */
export function openIncident(hud: Hud): void {
  const sim = hud.sim;
  const incident = sim.incident;
  if (!incident) return;
  const amount = formatK(incident.amount);
  const content = hud.frame('incident', T.gangTitle, T.cashSub(formatK(sim.coins)), 652, false);
  let y = TALK_Y;
  y += hud.talkLine(content, y, faceOf(sim, incident.gangIds[0]), T.gangSay(amount), false);
  y += hud.talkLine(content, y, heroFace, T.gangReply, true);
  const answer = (choice: boolean | 'police') => andClose(hud, () => resolveIncident(sim, choice));
  choiceRows(
    hud,
    content,
    y,
    [
      {
        title: T.payTitle,
        tags: [
          { t: T.minus(amount), c: C.bad },
          { t: T.lessOften, c: C.neutral },
        ],
        caption: T.payButton,
        colour: uiColours.ochre,
        act: answer(true),
      },
      {
        title: T.noTitle,
        tags: [
          { t: T.scared, c: C.bad },
          { t: T.comeBack, c: C.neutral },
        ],
        caption: T.noButton,
        colour: uiColours.brick,
        act: answer(false),
      },
      {
        title: T.copsTitle,
        tags: [
          { t: T.brawl, c: C.bad },
          { t: T.arrested, c: C.good },
        ],
        caption: T.callButton,
        colour: POLICE_BLUE,
        act: answer('police'),
      },
    ],
    24,
  );
}
