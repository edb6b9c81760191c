import type { Sim } from '../../world';
import type { Hud } from '../frame/Hud';
import { formatK, uiColours } from '../kit';
import { raidSeizeDays, resolveRaid } from '../standins';
import { andClose, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, poolFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';

/** Tables set out and sign boards out over the owned lots (or the lots given). */
export function gearOut(sim: Sim, slots = sim.ownedSlots): { tables: number; standees: number } {
  let tables = 0;
  let standees = 0;
  for (const slot of slots) {
    tables += slot.tablesOut;
    if (sim.standeeOut(slot)) standees += 1;
  }
  return { tables, standees };
}

/** The militia's tip-off an hour before a raid: pack the gear in, or keep selling. */
export function openRaidWarn(hud: Hud): void {
  const sim = hud.sim;
  const content = hud.frame('raidWarn', T.raidWarnTitle, T.raidWarnSub, 458, false);
  const y = TALK_Y + hud.talkLine(content, TALK_Y, poolFace(sim, 'militia'), T.raidWarnSay, false);
  const { tables, standees } = gearOut(sim);
  choiceRows(hud, content, y, [
    {
      title: T.packTitle,
      tags: [
        { t: T.tables(tables) + (standees > 0 ? T.standees(standees) : ''), c: C.neutral },
        { t: T.takeAway, c: C.risky },
      ],
      caption: T.packButton,
      colour: uiColours.green,
      act: andClose(hud, () => sim.packUp(true)),
    },
    {
      title: T.keepTitle,
      tags: [
        { t: T.busy, c: C.good },
        { t: T.fineRisk, c: C.bad },
      ],
      caption: T.keepButton,
      colour: uiColours.brick,
      act: andClose(hud, () => sim.packUp(false)),
    },
  ]);
}

/** The face of the raid's officer: a police member of the crew, any member, else the first ward officer. */
function officerFace(hud: Hud) {
  const sim = hud.sim;
  const crew = (sim.raid?.crew ?? []).map((id) => sim.personById(id)).filter((p) => p !== undefined);
  const officer = crew.find((p) => p.kind === 'police') ?? crew[0];
  return officer ? faceOf(sim, officer.id) : poolFace(sim, 'cop');
}

/** The raid itself: pay the fine and keep the gear, or refuse and lose it for days. */
export function openRaid(hud: Hud): void {
  const sim = hud.sim;
  const raid = sim.raid;
  if (!raid) return;
  const fine = raid.fine ?? 0;
  const raided = (raid.slots ?? []).map((i) => sim.slots[i]).filter((slot) => slot !== undefined);
  const content = hud.frame('raid', T.raidTitle, T.raidSub(gearOut(sim, raided).tables, formatK(sim.coins)), 548, false);
  let y = TALK_Y;
  y += hud.talkLine(content, y, officerFace(hud), T.raidSay(formatK(fine)), false);
  y += hud.talkLine(content, y, heroFace, T.raidReply, true);
  choiceRows(hud, content, y, [
    {
      title: T.fineTitle,
      tags: [
        { t: T.minus(formatK(fine)), c: C.bad },
        { t: T.keepTables, c: C.good },
        { t: T.receipt, c: C.neutral },
      ],
      caption: T.fineButton(formatK(fine)),
      colour: uiColours.green,
      act: andClose(hud, () => resolveRaid(sim, 'fine')),
      enabled: sim.coins >= fine,
    },
    {
      title: T.refuseTitle,
      tags: [
        { t: T.seized(raidSeizeDays()), c: C.bad },
        { t: T.badName, c: C.bad },
      ],
      caption: T.refuseButton,
      colour: uiColours.brick,
      act: andClose(hud, () => resolveRaid(sim, 'refuse')),
    },
  ]);
}
