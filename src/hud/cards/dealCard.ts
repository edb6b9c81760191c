import { callName } from '../../content';
import { track } from '../../platform/analytics';
import type { DealNow, Sim } from '../../world';
import { cardShell, closeShell, disable, offerK, textEl } from './cardShell';
import { cardTexts as T } from './texts';

export const DEAL_CARD = 'deal-card';
const OPTION_COLOURS: Record<string, string> = { firm: '#4e8b46', favor: '#3f7fb5', haggle: '#d9822b' };
const GREY = '#a89a86';
const BIG_TIER = 4;

/** The deal card's title: renting a house, rebuilding a building, or renting a shop front. */
export function dealTitle(deal: Pick<DealNow, 'target' | 'no'>): string {
  if (deal.target.kind === 'build') return T.rentHouse(deal.no);
  return deal.target.tier >= BIG_TIER ? T.rebuild(deal.no) : T.rentFront(deal.no);
}

function optionButton(id: string, colour: string, label: string, detail: string, price: string): HTMLButtonElement {
  const button = document.createElement('button');
  button.dataset.id = id;
  button.setAttribute(
    'style',
    `display:flex;align-items:center;gap:10px;width:100%;text-align:left;font-family:Mali,system-ui,sans-serif;color:#fff;background:${colour};` +
      'border:4px solid #fff;border-radius:16px;padding:9px 12px;box-shadow:0 4px 0 #0003;cursor:pointer',
  );
  const words = document.createElement('span');
  words.setAttribute('style', 'flex:1;display:flex;flex-direction:column');
  words.append(textEl('span', 'font-size:16px;font-weight:700', label), textEl('span', 'font-size:12px;opacity:0.9', detail));
  button.append(words);
  if (price) button.append(textEl('span', "font:700 18px 'Baloo 2',Mali,sans-serif", price));
  return button;
}

/** The landlord's terms for a property deal: one button per option and "Để sau". */
export function openDealCard(world: Sim, onClose: () => void): void {
  const deal = world.dealNow();
  if (!deal || document.getElementById(DEAL_CARD)) {
    onClose();
    return;
  }
  track('deal_show', { kind: deal.target.kind, tier: deal.target.tier });
  const slot = world.slots[deal.target.slot];
  const tradeIn = deal.target.kind === 'upgrade' && slot ? world.stallTradeIn(slot) : 0;
  const shell = cardShell({ id: DEAL_CARD, padding: '14px 14px 12px', gap: 8, entrance: false });
  const names = deal.rids.map((rid) => world.resident(rid)).filter((r) => r !== null).map((r) => callName(r));
  shell.card.append(textEl('div', 'font-size:12px;color:#8a7a66', names.join(' · ')), textEl('div', 'font-size:20px;font-weight:700;color:#9a3b28', dealTitle(deal)));
  if (tradeIn > 0) shell.card.append(textEl('div', 'font-size:12px;color:#4e8b46;font-weight:700', T.tradeIn(offerK(tradeIn))));
  const buttons = deal.options.map((option) => {
    const short = option.price > world.coins + tradeIn;
    const detail = short ? T.short(offerK(option.price - tradeIn - world.coins)) : option.detail;
    const button = optionButton(option.id, OPTION_COLOURS[option.id] ?? GREY, option.label, detail, offerK(option.price));
    if (short) disable(button);
    return button;
  });
  buttons.push(optionButton('later', GREY, T.later, '', ''));
  shell.card.append(...buttons);
  for (const button of buttons) {
    button.addEventListener('click', () => {
      const pick = button.dataset.id ?? '';
      if (world.chooseDeal(pick)) return;
      track('deal_pick', { pick });
      closeShell(shell);
      onClose();
    });
  }
}
