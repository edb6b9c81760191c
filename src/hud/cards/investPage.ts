import { track } from '../../platform/analytics';
import type { Sim } from '../../world';
import { cardHeader, svgPicture } from './cardHeader';
import { investorPortrait } from './cardIcons';
import { CARD_LAYER, textEl } from './cardShell';
import { cardTexts as T } from './texts';

export const INVEST_PAGE = 'invest-page';
const RED = '#d9544d';
const GREEN = '#4e8b46';
const FOCUS_MS = 80;
/** Five to nine digits, blanks around allowed: the player's own id, not a code. */
const PLAYER_ID = /^\s*\d{5,9}\s*$/;
const grouped = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 });

function pageButton(id: string, caption: string, colour: string): HTMLButtonElement {
  const button = textEl(
    'button',
    `flex:1;font:700 17px Mali,system-ui,sans-serif;color:#fff;background:${colour};border:4px solid #fff;border-radius:16px;` +
      'padding:11px 10px;box-shadow:0 4px 0 #0003;cursor:pointer',
    caption,
  );
  button.id = id;
  return button;
}

/** The overlay and its card for one mode. */
function pageShell(offerMode: boolean): { overlay: HTMLDivElement; card: HTMLDivElement } {
  const overlay = document.createElement('div');
  overlay.id = INVEST_PAGE;
  overlay.setAttribute(
    'style',
    `position:fixed;inset:0;z-index:${CARD_LAYER};background:#2b211bcc;display:flex;justify-content:center;` +
      `align-items:${offerMode ? 'center' : 'flex-start'};padding:calc(env(safe-area-inset-top) + 12px) 14px calc(env(safe-area-inset-bottom) + 12px);` +
      'box-sizing:border-box;font-family:Mali,system-ui,sans-serif;color:#5a4632',
  );
  const card = document.createElement('div');
  card.setAttribute(
    'style',
    'width:100%;max-width:440px;background:#fffdf6;border:6px solid #fff;border-radius:24px;box-shadow:0 8px 0 #0003,0 16px 34px #0006;' +
      'padding:18px;box-sizing:border-box;display:flex;flex-direction:column;align-items:center;gap:10px;text-align:center;' +
      (offerMode ? 'transform:rotate(-0.6deg)' : 'margin-top:10vh'),
  );
  overlay.append(card);
  document.body.append(overlay);
  return { overlay, card };
}

/** The note under the code: what the world said, or the player-id hint. */
export function redeemNote(world: Sim, value: string): { text: string; ok: boolean; sent: boolean } {
  if (PLAYER_ID.test(value)) return { text: T.ownId, ok: false, sent: false };
  const result = world.redeemCode(value);
  if (result.ok) return { text: T.credited(grouped.format(result.amount)), ok: true, sent: true };
  track('code_failed', { reason: result.error });
  return { text: result.error, ok: false, sent: true };
}

/** Keeps the overlay over the visual viewport, so an on-screen keyboard never covers the card. */
function followViewport(overlay: HTMLElement): void {
  const view = globalThis.visualViewport;
  if (!view) return;
  const fit = () => {
    if (!overlay.isConnected) {
      view.removeEventListener('resize', fit);
      view.removeEventListener('scroll', fit);
      return;
    }
    overlay.style.top = `${view.offsetTop}px`;
    overlay.style.height = `${view.height}px`;
    overlay.style.bottom = 'auto';
  };
  view.addEventListener('resize', fit);
  view.addEventListener('scroll', fit);
}

function codeMode(world: Sim, onClose: () => void): void {
  const { overlay, card } = pageShell(false);
  const help = document.createElement('div');
  help.setAttribute('style', 'font-size:14px;color:#7a6552');
  help.innerHTML = T.codeHelp;
  const input = document.createElement('input');
  input.id = 'invest-code';
  input.placeholder = T.codePlaceholder;
  input.autocomplete = 'off';
  input.setAttribute('autocapitalize', 'characters');
  input.spellcheck = false;
  input.setAttribute(
    'style',
    'width:100%;box-sizing:border-box;font:700 20px Mali,system-ui,sans-serif;text-transform:uppercase;text-align:center;' +
      'border:3px solid #e6dccb;border-radius:14px;padding:10px;color:#3c3a38;background:#fff',
  );
  const note = textEl('div', 'font-size:16px;font-weight:700;min-height:20px');
  note.id = 'invest-note';
  const go = pageButton('invest-go', T.redeem, GREEN);
  const shut = pageButton('invest-skip', T.closePage, '#8a7a66');
  const row = document.createElement('div');
  row.setAttribute('style', 'display:flex;gap:8px;width:100%');
  row.append(go, shut);
  card.append(textEl('div', 'font-size:21px;font-weight:700;color:#9a3b28', T.codeTitle), help, input, note, row);
  const redeem = () => {
    const said = redeemNote(world, input.value);
    note.textContent = said.text;
    note.style.color = said.ok ? GREEN : RED;
    if (said.ok) input.value = '';
  };
  go.addEventListener('click', redeem);
  for (const kind of ['keydown', 'keyup', 'keypress'] as const) {
    input.addEventListener(kind, (e) => {
      e.stopPropagation();
      if (kind === 'keydown' && (e as KeyboardEvent).key === 'Enter') redeem();
    });
  }
  for (const kind of ['pointerdown', 'mousedown', 'touchstart'] as const) {
    card.addEventListener(kind, (e) => {
      const target = e.target as Element | null;
      if (target?.closest('input, button')) return;
      e.preventDefault();
      input.focus();
    });
  }
  shut.addEventListener('click', () => {
    overlay.remove();
    onClose();
  });
  setTimeout(() => input.focus(), FOCUS_MS);
  followViewport(overlay);
}

function offerMode(world: Sim, onClose: () => void): void {
  const { overlay, card } = pageShell(true);
  const yes = pageButton('invest-yes', T.iWant, '#1877f2');
  const skip = pageButton('invest-skip', T.skip, '#8a7a66');
  const row = document.createElement('div');
  row.setAttribute('style', 'display:flex;gap:8px;width:100%');
  row.append(yes, skip);
  card.append(
    cardHeader(svgPicture(investorPortrait('#9a3b28', 64)), T.investorOf, T.investorName),
    textEl('div', 'font-size:21px;font-weight:700;color:#9a3b28', T.investorWants),
    row,
  );
  skip.addEventListener('click', () => {
    overlay.remove();
    onClose();
  });
  yes.addEventListener('click', () => {
    track('invest_offer_yes', {});
    overlay.remove();
    openInvestPage(world, false, onClose);
  });
}

/** The investor page: his offer, or the promo-code entry; one at a time. */
export function openInvestPage(world: Sim, offer: boolean, onClose: () => void): void {
  if (document.getElementById(INVEST_PAGE)) return;
  track(offer ? 'invest_offer' : 'code_open', {});
  if (offer) offerMode(world, onClose);
  else codeMode(world, onClose);
}
