import type { ArtBaker } from '../../art';
import { track } from '../../platform/analytics';
import type { Sim } from '../../world';
import type { LeaseAnswer } from '../../world/business/leases';
import { cardHeader } from './cardHeader';
import { buttonRow, cardButton, cardShell, closeShell, disable, everyFrame, owedK, textEl } from './cardShell';
import { amountBox, flatButton, LANDLORD_GREY } from './obligationParts';
import { portrait } from './portrait';
import { cardTexts as T } from './texts';

export const LEASE_CARD = 'lease-card';
const ACCENT = '#9a5a2e';
const MOST_ASKS = 2;

/** A landlord whose rent is overdue: pay now, ask for three or five more days, or put it off. */
export function openLeaseCard(world: Sim, art: ArtBaker, onClose: () => void): void {
  const visit = world.leaseVisit;
  const debts = world.leases.debts;
  const debt = visit ? (debts.find((d) => d.place === visit.place && d.month === visit.month) ?? debts.find((d) => d.place === visit.place)) : undefined;
  if (!visit || !debt || document.getElementById(LEASE_CARD)) {
    if (!visit || !debt) world.dropLeaseAsk();
    onClose();
    return;
  }
  const left = Math.max(0, world.leaseLeft(debt));
  const short = world.coins < debt.amount;
  const canAsk = debt.asks < MOST_ASKS;
  track('lease_visit', { owed: debt.amount, left, asks: debt.asks });
  const owner = world.leaseOwner(visit.place);
  const shell = cardShell({ id: LEASE_CARD });
  const look = { head: owner.look.head, shirt: owner.look.shirt, mood: 'calm' };
  const others = new Set(debts.filter((d) => d.place !== visit.place).map((d) => d.place)).size;
  const lines = [textEl('div', 'font-size:14px;color:#9a3b28', T.deadline(left))];
  if (others > 0) lines.push(textEl('div', 'font-size:12.5px;color:#8a7a66', T.otherPlaces(others)));
  const pay = cardButton('lease-pay', T.payRent, '#4e8b46');
  const ext3 = cardButton('lease-3', T.ext3, '#3f7fb5');
  const ext5 = cardButton('lease-5', T.ext5, '#8b6cc4');
  for (const button of [pay, ext3, ext5]) button.style.padding = '11px 6px';
  if (short) disable(pay, LANDLORD_GREY);
  if (!canAsk) {
    disable(ext3, LANDLORD_GREY);
    disable(ext5, LANDLORD_GREY);
  }
  const none = flatButton('lease-none', T.someday);
  shell.card.append(
    cardHeader(portrait(art, look, 58, ACCENT), T.landlordOf(world.leaseName(visit.place)), owner.name),
    textEl('div', `font-size:21px;font-weight:700;color:${ACCENT}`, T.rentUnpaid(debt.month)),
    amountBox(ACCENT, owedK(debt.amount), ...lines),
    buttonRow(pay, ext3, ext5),
    none,
  );
  const foot = [short ? T.rentShort(owedK(world.coins)) : '', canAsk ? '' : T.askedTwice].filter((t) => t !== '');
  if (foot.length > 0) shell.card.append(textEl('div', 'font-size:12px;color:#a89a86;text-align:center', foot.join(' · ')));
  const close = () => {
    closeShell(shell);
    onClose();
  };
  const answers: Array<[HTMLButtonElement, LeaseAnswer]> = [
    [pay, 'pay'],
    [ext3, 'ext3'],
    [ext5, 'ext5'],
    [none, 'none'],
  ];
  for (const [button, answer] of answers) {
    button.addEventListener('click', () => {
      if (world.answerLease(answer)) return;
      track(`lease_${answer}`, { asks: debt.asks });
      close();
    });
  }
  everyFrame(shell.overlay, () => {
    if (!world.leaseAsk) close();
  });
}
