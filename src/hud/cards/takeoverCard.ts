import { callName } from '../../content';
import { track } from '../../platform/analytics';
import type { ArtBaker } from '../../art';
import type { Sim } from '../../world';
import type { TakeoverOffer } from '../../world/business/takeovers';
import { cardHeader } from './cardHeader';
import { buttonRow, cardShell, closeShell, disable, everyFrame, offerK, textEl, type CardShell } from './cardShell';
import { portrait } from './portrait';
import { cardTexts as T } from './texts';

export const TAKEOVER_CARD = 'takeover-card';
const ACCENT = '#9a3b28';

function smallButton(id: string, caption: string, colour: string): HTMLButtonElement {
  const button = document.createElement('button');
  button.id = id;
  button.textContent = caption;
  button.setAttribute(
    'style',
    `flex:1;font:700 14px Mali,system-ui,sans-serif;color:#fff;background:${colour};border:3px solid #fff;border-radius:14px;` +
      'padding:10px 6px;box-shadow:0 3px 0 #0003;cursor:pointer',
  );
  return button;
}

function breakdown(offer: TakeoverOffer): HTMLDivElement {
  const box = document.createElement('div');
  box.setAttribute('style', `background:${ACCENT}0f;border:2px solid ${ACCENT}33;border-radius:14px;padding:10px 12px;display:flex;flex-direction:column;gap:4px;font-size:14px`);
  const line = (label: string, value: string, strong = false) => {
    const row = document.createElement('div');
    row.setAttribute('style', `display:flex;justify-content:space-between;gap:8px${strong ? ';font-weight:700;font-size:16px;color:#3c3a38' : ''}`);
    row.append(textEl('span', '', label), textEl('span', 'font-weight:700', value));
    return row;
  };
  box.append(
    line(T.gear, offerK(offer.gear)),
    line(T.stock, T.stockOf(offer.stockQty, offerK(offer.stock))),
    line(T.goodwill, offerK(offer.goodwill)),
    textEl('div', `border-top:2px dashed ${ACCENT}55;margin:4px 0`),
    line(T.price, offerK(offer.price), true),
    line(T.deposit, offerK(offer.deposit)),
    line(T.rest, offerK(offer.price - offer.deposit)),
  );
  return box;
}

/** A shop owner's offer to hand the shop over: the price's breakdown, haggling, a friend's word, the deposit. */
export function openTakeoverCard(world: Sim, art: ArtBaker, onClose: () => void): void {
  const first = world.takeover.offer;
  if (!first || document.getElementById(TAKEOVER_CARD)) {
    if (!first) world.dropTakeoverAsk();
    onClose();
    return;
  }
  track('takeover_offer', { shop: first.shop, price: first.price });
  const shell: CardShell = cardShell({ id: TAKEOVER_CARD, padding: '14px 16px 12px', gap: 9, entrance: false });
  const owner = world.resident(first.rid);
  const picture = portrait(art, owner ? { head: owner.hair, shirt: owner.shirt, mood: 'calm' } : null, 54, ACCENT);
  const close = () => {
    closeShell(shell);
    onClose();
  };
  const render = (message: string) => {
    const offer = world.takeover.offer;
    if (!offer) return close();
    const helper = offer.helper === null ? null : world.resident(offer.helper);
    const friend = world.takeoverFriend(offer.rid);
    const parts: HTMLElement[] = [
      cardHeader(picture, T.takeover, owner ? callName(owner) : T.shopOwner),
      textEl('div', 'font-size:13.5px;color:#6b5136', T.reason(offer.reason)),
      breakdown(offer),
    ];
    if (helper) {
      const label = document.createElement('label');
      label.setAttribute('style', 'display:flex;gap:8px;align-items:center;font-size:14px;cursor:pointer');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.id = 'to-keep';
      box.checked = offer.keep;
      box.addEventListener('change', () => {
        world.answerTakeover(box.checked ? 'keep' : 'nokeep');
        render(message);
      });
      label.append(box, document.createTextNode(T.keepHelper(callName(helper))));
      parts.push(label);
    }
    const haggle = smallButton('to-haggle', T.haggle, '#d9822b');
    if (offer.haggled) disable(haggle);
    const ask = smallButton('to-friend', T.friend, '#8b6cc4');
    if (offer.helped || friend === null) disable(ask);
    const accept = smallButton('to-accept', T.agree(offerK(offer.deposit)), '#4e8b46');
    if (world.coins < offer.deposit) disable(accept);
    const later = smallButton('to-later', T.later, '#a89a86');
    const decline = textEl('button', 'font:700 13px Mali,system-ui,sans-serif;color:#8a7a66;background:#efe4cc;border:none;border-radius:14px;padding:8px;cursor:pointer', T.declineShop);
    decline.id = 'to-decline';
    const nobody = friend === null && !offer.helped;
    const status = message
      ? textEl('div', 'font-size:13px;color:#4e8b46;font-weight:700;text-align:center', message)
      : textEl('div', 'font-size:12px;color:#a89a86;text-align:center', T.till(offerK(world.coins)) + (nobody ? T.noFriend : ''));
    parts.push(buttonRow(haggle, ask), buttonRow(accept, later), decline, status);
    shell.card.replaceChildren(...parts);
    haggle.addEventListener('click', () => {
      track('takeover_haggle', {});
      render(world.answerTakeover('haggle'));
    });
    ask.addEventListener('click', () => {
      track('takeover_friend', {});
      render(world.answerTakeover('friend'));
    });
    accept.addEventListener('click', () => {
      track('takeover_accept', { price: offer.price });
      const said = world.answerTakeover('accept');
      if (world.takeover.offer?.handover != null) close();
      else render(said);
    });
    later.addEventListener('click', () => {
      track('takeover_later', {});
      world.answerTakeover('later');
      close();
    });
    decline.addEventListener('click', () => {
      track('takeover_decline', {});
      world.answerTakeover('decline');
      close();
    });
  };
  render('');
  everyFrame(shell.overlay, () => {
    if (!world.takeoverAsk) close();
  });
}
