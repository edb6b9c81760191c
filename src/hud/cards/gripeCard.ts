import type { ArtBaker } from '../../art';
import { track } from '../../platform/analytics';
import type { Sim } from '../../world';
import type { GripeAnswer } from '../../world/business/gripes';
import { cardShell, closeShell, disable, everyFrame, owedK, textEl } from './cardShell';
import { LANDLORD_GREY } from './obligationParts';
import { portrait } from './portrait';
import { cardTexts as T } from './texts';

export const GRIPE_CARD = 'gripe-card';
const LEVEL_COLOURS = ['#b0772e', '#c0562e', '#b8322b'] as const;

/** How hard a talk with the landlord looks by its odds. */
export function talkDifficulty(odds: number): string {
  if (odds >= 0.65) return T.easy;
  return odds >= 0.4 ? T.hard : T.veryHard;
}

/** The landlord's mood as a whole percentage in 0..100; 100 when the world gives none. */
export function moodPercent(ratio: number | undefined): number {
  return ratio === undefined ? 100 : Math.min(100, Math.max(0, Math.round(100 * ratio)));
}

function answerButton(id: string, label: string, note: string, colour: string): HTMLButtonElement {
  const button = document.createElement('button');
  button.id = id;
  button.setAttribute(
    'style',
    `display:flex;justify-content:space-between;align-items:center;gap:8px;width:100%;font:700 15px Mali,system-ui,sans-serif;color:#fff;` +
      `background:${colour};border:4px solid #fff;border-radius:16px;padding:9px 12px;box-shadow:0 4px 0 #0003;cursor:pointer;text-align:left`,
  );
  button.append(textEl('span', '', label), textEl('span', 'font-size:12px;opacity:0.92', note));
  return button;
}

/** A landlord unhappy with the stall: raise the rent, compensate, talk it over, or give the place back. */
export function openGripeCard(world: Sim, art: ArtBaker, onClose: () => void): void {
  const visit = world.gripeVisit;
  if (!visit || document.getElementById(GRIPE_CARD)) {
    onClose();
    return;
  }
  const terms = world.gripeTerms(visit.place);
  const level = Math.min(2, Math.max(0, terms.level));
  const colour = LEVEL_COLOURS[level];
  const m = moodPercent(world.landlordMood(visit.place)?.ratio);
  track('gripe_visit', { level, ratio: m });
  const owner = world.leaseOwner(visit.place);
  const shell = cardShell({ id: GRIPE_CARD, shade: '73', maxWidth: 440, padding: '14px 14px 12px', gap: 9, scroll: true });
  const look = { head: owner.look.head, shirt: owner.look.shirt, mood: level > 0 ? 'angry' : 'calm' };
  const header = document.createElement('div');
  header.setAttribute('style', 'display:flex;align-items:center;gap:10px');
  const words = document.createElement('div');
  words.setAttribute('style', 'display:flex;flex-direction:column;flex:1;min-width:0');
  words.append(textEl('div', 'font-size:18px;font-weight:700;color:#3c3a38', owner.name), textEl('div', `font-size:15px;font-weight:700;color:${colour}`, T.gripeLevels[level]));
  header.append(portrait(art, look, 50, colour), words, textEl('div', `font:700 22px 'Baloo 2',Mali,sans-serif;color:${colour}`, `${m}%`));
  const bar = document.createElement('div');
  bar.setAttribute('style', 'height:8px;border-radius:4px;background:#efe4cc;overflow:hidden');
  bar.append(textEl('div', `height:100%;width:${m}%;background:${colour}`));
  const cash = world.coins;
  const buttons: Array<[GripeAnswer, HTMLButtonElement]> = [];
  const add = (kind: GripeAnswer, label: string, note: string, tint: string, off: string | null) => {
    const button = answerButton(`gripe-${kind}`, label, off ?? note, tint);
    if (off !== null) disable(button, LANDLORD_GREY);
    buttons.push([kind, button]);
  };
  add('raise', T.raise(Math.round(100 * terms.raise)), T.perMonth(owedK(terms.newRent)), '#3f7fb5', null);
  add('pay', T.compensate(owedK(terms.pay)), T.keepPrice, '#4e8b46', cash < terms.pay ? T.notEnough : null);
  add('talk', T.talk(talkDifficulty(terms.odds)), T.talkRisk, '#8b6cc4', terms.odds <= 0 ? T.noTalk : null);
  add('leave', T.leave, T.leaveNote, '#9a6a1f', world.liquidation ? T.otherLiquidation : null);
  shell.card.append(header, bar, ...buttons.map(([, button]) => button));
  const close = () => {
    closeShell(shell);
    onClose();
  };
  for (const [kind, button] of buttons) {
    button.addEventListener('click', () => {
      if (world.answerGripe(kind)) return;
      track(`gripe_${kind}`, { level });
      close();
    });
  }
  everyFrame(shell.overlay, () => {
    if (!world.gripeVisit || world.gripeVisit.answer) close();
  });
}
