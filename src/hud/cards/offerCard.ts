import { callName } from '../../content';
import { track } from '../../platform/analytics';
import type { ArtBaker } from '../../art';
import type { Sim } from '../../world';
import { cardHeader, tintBox } from './cardHeader';
import { iconTile, offerIcon } from './cardIcons';
import { buttonRow, cardButton, cardShell, closeShell, disable, everyFrame, offerK, textEl } from './cardShell';
import { portrait } from './portrait';
import { cardTexts as T } from './texts';

export const OFFER_CARD = 'offer-card';
/** The offer waits this long (ms of real time) before it counts as skipped. */
export const OFFER_WAIT_MS = 25000;
const LONG_GAIN = 18;
const GREY = '#a89a86';

/** A neighbour's offer: what it gains, what it costs, and 25 s to take it. */
export function openOfferCard(world: Sim, art: ArtBaker, onClose: () => void): void {
  const offer = world.offerNow();
  if (!offer || document.getElementById(OFFER_CARD)) {
    onClose();
    return;
  }
  const { def, deal } = offer;
  const resident = world.resident(offer.rid);
  const params = { offer: def.id, worth: deal.worth, cost: deal.cost ?? 0 };
  track('offer_show', params);
  const shell = cardShell({ id: OFFER_CARD });
  const visitor = world.personById(world.offerVisit?.personId);
  const look = resident ? { head: visitor?.look.head ?? resident.hair, shirt: resident.shirt, mood: 'happy' } : null;
  const header = cardHeader(portrait(art, look, 58, def.tint), def.role, resident ? callName(resident) : def.role, iconTile(offerIcon(def.icon, def.tint), def.tint));
  const headline = textEl('div', `font-size:21px;font-weight:700;color:${def.tint}`, def.headline);
  const box = tintBox(def.tint);
  const gain = textEl('div', `font:700 ${deal.gain.length > LONG_GAIN ? 25 : 30}px 'Baloo 2',Mali,sans-serif;color:${def.tint};line-height:1.15`, deal.gain);
  gain.id = 'offer-gain';
  box.append(gain);
  if (deal.note) box.append(textEl('div', 'font-size:14px;color:#6b5136', deal.note));
  const chip = (text: string) => textEl('span', 'font-size:13px;color:#6b5136;background:#f3ecdd;border-radius:10px;padding:2px 10px', text);
  const chips = document.createElement('div');
  chips.setAttribute('style', 'display:flex;gap:6px;flex-wrap:wrap;justify-content:center');
  chips.append(chip(deal.cost ? T.stake(offerK(deal.cost)) : T.free));
  if (deal.days) chips.append(chip(T.days(deal.days)));
  box.append(chips);
  const yes = cardButton('offer-yes', T.accept, def.tint, true);
  if (deal.cost && deal.cost > world.coins) {
    yes.textContent = T.shortOf(offerK(deal.cost));
    disable(yes);
  }
  const no = cardButton('offer-no', T.later, GREY);
  const track5 = document.createElement('div');
  track5.setAttribute('style', 'height:5px;border-radius:3px;background:#efe6d6;overflow:hidden');
  const bar = document.createElement('div');
  bar.id = 'offer-wait';
  bar.setAttribute('style', `height:100%;width:100%;background:${def.tint}88`);
  track5.append(bar);
  shell.card.append(header, headline, box, buttonRow(yes, no), track5);
  const close = () => {
    closeShell(shell);
    onClose();
  };
  const started = performance.now();
  everyFrame(shell.overlay, (now) => {
    if (world.offerVisit?.phase !== 'offer') return close();
    const waited = now - started;
    bar.style.width = `${Math.max(0, 100 * (1 - waited / OFFER_WAIT_MS))}%`;
    if (waited < OFFER_WAIT_MS) return;
    track('offer_timeout', params);
    world.skipOffer();
    close();
  });
  yes.addEventListener('click', () => {
    if (world.acceptOffer()) return;
    track('offer_accept', params);
    close();
  });
  no.addEventListener('click', () => {
    track('offer_decline', params);
    world.skipOffer();
    close();
  });
}
