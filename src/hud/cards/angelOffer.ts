import { formatK } from '../../shared';
import { track } from '../../platform/analytics';
import { openExternal } from '../../platform/online';
import { investorContext, investorFullName, linkId, type Sim } from '../../world';
import { cardHeader, svgPicture, tintBox } from './cardHeader';
import { contextIcon, iconTile, investorPortrait } from './cardIcons';
import { buttonRow, cardButton, cardShell, closeShell, cssColour, everyFrame, textEl } from './cardShell';
import { cardTexts as T } from './texts';

export const ANGEL_CARD = 'angel-offer';
const COUNT_MS = 900;
const GREY = '#a89a86';

/** The investor's amount shown t ms into the count-up: eased in cubically, exact at 900 ms. */
export function countedUp(amount: number, t: number): number {
  const e = Math.min(1, Math.max(0, t / COUNT_MS));
  return Math.round(amount * (1 - (1 - e) ** 3));
}

/** The investor's offer of a package; false when the world has no package or visit to show. */
export function openAngelOffer(world: Sim, onClose: () => void): boolean {
  const pkg = world.angelPackage();
  const visit = world.angelVisit;
  if (!pkg || !visit || document.getElementById(ANGEL_CARD)) return false;
  const context = investorContext(visit.ctx);
  const link = linkId(visit.url);
  const params = { deal: world.angel.deals + 1, amount: pkg.amount, pkg: pkg.id, context: context.id, link_id: link };
  track('angel_offer', params);
  const tint = context.tint;
  const colour = cssColour(pkg.color);
  const shell = cardShell({ id: ANGEL_CARD });
  const header = cardHeader(svgPicture(investorPortrait(tint, 58)), T.investor, investorFullName, iconTile(contextIcon(context.id, tint), tint));
  const headline = textEl('div', `font-size:21px;font-weight:700;color:${tint}`, context.headline);
  headline.id = 'angel-headline';
  const reason = textEl('div', 'font-size:14px;color:#6b5136', context.reason ?? pkg.pitch);
  reason.id = 'angel-reason';
  const box = tintBox(colour);
  const name = textEl('div', `font-size:13px;font-weight:700;color:#fff;background:${colour};border-radius:12px;padding:3px 12px`, pkg.name);
  const amount = textEl('div', "font:700 38px 'Baloo 2',Mali,sans-serif;color:#3c3a38;line-height:1.1", T.countUp(formatK(0)));
  amount.id = 'angel-amount';
  box.append(name, amount);
  if (world.angel.skips > 0) box.append(textEl('div', 'font-size:12px;color:#9a6a1f', T.investorBolder));
  const yes = cardButton('angel-yes', '', colour, true);
  yes.innerHTML = T.angelYes;
  const no = cardButton('angel-no', T.later, GREY);
  const foot = textEl('div', `font-size:12px;color:${GREY};text-align:center`, T.angelFoot);
  shell.card.append(header, headline, reason, box, buttonRow(yes, no), foot);
  world.setAngelCardUp(true);
  const started = performance.now();
  everyFrame(shell.overlay, (now) => {
    const text = T.countUp(formatK(countedUp(pkg.amount, now - started)));
    if (amount.textContent !== text) amount.textContent = text;
  });
  const close = () => {
    world.setAngelCardUp(false);
    closeShell(shell);
    onClose();
  };
  yes.addEventListener('click', () => {
    track('angel_accept', { ...params, has_link: Boolean(visit.url) });
    world.acceptAngel();
    close();
    if (visit.url) openExternal(visit.url, `angel_${context.id}_${link}`);
  });
  no.addEventListener('click', () => {
    track('angel_decline', params);
    world.skipAngel();
    close();
  });
  return true;
}
