import type { ArtBaker } from '../../art';
import { taxOfficerLook } from '../../content';
import { track } from '../../platform/analytics';
import type { Sim } from '../../world';
import { cardHeader } from './cardHeader';
import { buttonRow, cardButton, cardShell, closeShell, everyFrame, owedK, textEl } from './cardShell';
import { amountBox } from './obligationParts';
import { portrait } from './portrait';
import { cardTexts as T } from './texts';

export const TAX_CARD = 'tax-card';
const ACCENT = '#3f5f8a';
const LAST_DAY_STAGE = 4;

/** The tax officer at the end of a period: pay now, or ask for more time. */
export function openTaxCard(world: Sim, art: ArtBaker, onClose: () => void): void {
  const visit = world.taxVisit;
  if (!visit || document.getElementById(TAX_CARD)) {
    onClose();
    return;
  }
  const owed = world.taxOwed();
  const left = Math.max(0, world.taxForceIn());
  const stage = visit.stage;
  track('tax_visit', { stage, owed: Math.round(owed), left });
  const shell = cardShell({ id: TAX_CARD });
  const look = { head: taxOfficerLook.head, shirt: taxOfficerLook.accent ?? taxOfficerLook.shirt, mood: 'calm' };
  const headline = textEl('div', `font-size:21px;font-weight:700;color:${ACCENT}`, stage >= LAST_DAY_STAGE ? T.taxLastDay : T.taxDue);
  const box = amountBox(
    ACCENT,
    owedK(owed),
    textEl('div', 'font-size:14px;color:#6b5136', T.taxNote),
    textEl('div', 'font-size:14px;font-weight:700;color:#9a3b28', T.taxLeft(left)),
  );
  const pay = cardButton('tax-pay', T.payNow, '#4e8b46', true, 1.5);
  const later = cardButton('tax-later', T.askLater, '#a89a86');
  shell.card.append(cardHeader(portrait(art, look, 58, ACCENT), T.taxOrg, T.taxOfficer), headline, box, buttonRow(pay, later));
  if (world.coins < owed) shell.card.append(textEl('div', 'font-size:12px;color:#a89a86;text-align:center', T.taxShort(owedK(world.coins))));
  const close = () => {
    closeShell(shell);
    onClose();
  };
  pay.addEventListener('click', () => {
    const short = world.answerTax('pay');
    track(short ? 'tax_short' : 'tax_pay', { stage });
    close();
  });
  later.addEventListener('click', () => {
    world.answerTax('later');
    track('tax_later', { stage });
    close();
  });
  everyFrame(shell.overlay, () => {
    if (!world.taxAsk) close();
  });
}
