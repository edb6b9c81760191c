import { Sim } from '../../world';
import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { andClose, choice, choiceRows, TALK_Y } from './choices';
import { faceOf, heroFace, poolFace, tagColours as C } from './faces';
import { decisionTexts as T } from './texts';
import { openFrame, talkLine } from '../panels';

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
  const content = openFrame(hud, 'raidWarn', T.raidWarnTitle, T.raidWarnSub, 458, false);
  const y = TALK_Y + talkLine(hud.art, content, TALK_Y, poolFace(sim, 'militia'), T.raidWarnSay, false);
  const gear = gearOut(sim);
  const out = T.tables(gear.tables) + (gear.standees > 0 ? T.standees(gear.standees) : '');
  choiceRows(hud, content, y, [
    choice(T.packTitle, [[out, C.neutral], [T.takeAway, C.risky]], T.packButton, uiColours.green, andClose(hud, () => sim.packUp(true))),
    choice(T.keepTitle, [[T.busy, C.good], [T.fineRisk, C.bad]], T.keepButton, uiColours.brick, andClose(hud, () => sim.packUp(false))),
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
  const content = openFrame(hud, 'raid', T.raidTitle, T.raidSub(gearOut(sim, raided).tables, formatK(sim.coins)), 548, false);
  let y = TALK_Y;
  y += talkLine(hud.art, content, y, officerFace(hud), T.raidSay(formatK(fine)), false);
  y += talkLine(hud.art, content, y, heroFace, T.raidReply, true);
  const paid = formatK(fine);
  choiceRows(hud, content, y, [
    choice(
      T.fineTitle,
      [[T.minus(paid), C.bad], [T.keepTables, C.good], [T.receipt, C.neutral]],
      T.fineButton(paid),
      uiColours.green,
      andClose(hud, () => sim.resolveRaid('fine')),
      sim.coins >= fine,
    ),
    choice(T.refuseTitle, [[T.seized(Sim.RAID.seizeDays), C.bad], [T.badName, C.bad]], T.refuseButton, uiColours.brick, andClose(hud, () => sim.resolveRaid('refuse'))),
  ]);
}
