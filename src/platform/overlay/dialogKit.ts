// The parts the online services' page dialogs are made of: a shade over the
// game, a cream card, titles, texts, buttons and message lines, in the
// game's colours and fonts.

import { styledElement } from '../store';
import { setRichText } from './richText';

export const dialogColours = {
  cream: '#fffaf1',
  text: '#4a3526',
  muted: '#7a6552',
  green: '#4e8b46',
  darkGreen: '#2f6b28',
  red: '#d9544d',
  darkRed: '#b23d33',
  orange: '#d9822b',
  grey: '#b8a888',
  blue: '#3f7fb5',
  pink: '#fde3e1',
  lightGreen: '#e3f1dc',
} as const;

const shadeStyle = (z: number, background: string) =>
  `position:fixed;inset:0;z-index:${z};display:flex;align-items:center;justify-content:center;padding:16px;` +
  `box-sizing:border-box;background:${background};font:600 14px/1.45 Mali,sans-serif;color:${dialogColours.text}`;
const cardStyle = (maxWidth: number) =>
  `width:100%;max-width:${maxWidth}px;max-height:100%;overflow:auto;box-sizing:border-box;background:${dialogColours.cream};` +
  'border:4px solid #fff;border-radius:20px;padding:18px;text-align:center;box-shadow:0 8px 0 rgba(0,0,0,.2)';
const titleStyle = `font:700 21px/1.3 'Baloo 2',sans-serif;margin:0 0 8px`;
const buttonStyle = (colour: string) =>
  `font:700 14px Mali,sans-serif;color:#fff;background:${colour};border:3px solid #fff;border-radius:14px;` +
  'padding:8px 16px;margin:4px;box-shadow:0 3px 0 rgba(0,0,0,.18);cursor:pointer';
const quietButtonStyle = `font:600 13px Mali,sans-serif;color:${dialogColours.muted};background:none;border:0;padding:6px 10px;margin:2px;cursor:pointer;text-decoration:underline`;

/** A full-screen shade; a click on the shade itself (not its card) runs `onShade`. */
export function shade(z: number, background: string, onShade?: () => void): HTMLDivElement {
  const el = styledElement(document, 'div', shadeStyle(z, background));
  if (onShade) el.addEventListener('click', (event) => event.target === el && onShade());
  return el;
}

export const card = (maxWidth: number): HTMLDivElement => styledElement(document, 'div', cardStyle(maxWidth));

export const title = (text: string, colour: string = dialogColours.text): HTMLDivElement =>
  styledElement(document, 'div', `${titleStyle};color:${colour}`, { textContent: text });

/** A paragraph of plain text. */
export const para = (text: string, style = ''): HTMLDivElement =>
  styledElement(document, 'div', `margin:6px 0;${style}`, { textContent: text });

/** A paragraph of the game's markup with {slots} filled as text. */
export function richPara(html: string, values: Readonly<Record<string, string | number>> = {}, style = ''): HTMLDivElement {
  const el = styledElement(document, 'div', `margin:6px 0;${style}`);
  setRichText(el, html, values);
  return el;
}

/** A coloured box around a paragraph (warnings, receipts). */
export const box = (background: string): HTMLDivElement =>
  styledElement(document, 'div', `background:${background};border-radius:12px;padding:8px 10px;margin:8px 0;font-size:13px`);

export function button(label: string, colour: string, onClick: () => void): HTMLButtonElement {
  const el = styledElement(document, 'button', buttonStyle(colour), { type: 'button', textContent: label });
  el.addEventListener('click', onClick);
  return el;
}

/** A small underlined text button. */
export function quietButton(label: string, onClick: () => void): HTMLButtonElement {
  const el = styledElement(document, 'button', quietButtonStyle, { type: 'button', textContent: label });
  el.addEventListener('click', onClick);
  return el;
}

export const row = (...children: HTMLElement[]): HTMLDivElement => {
  const el = styledElement(document, 'div', 'display:flex;flex-wrap:wrap;justify-content:center;margin-top:10px');
  el.append(...children);
  return el;
};

/** A line for a result message, coloured by whether it is good news. */
export function messageLine(): { el: HTMLDivElement; show(text: string, good: boolean): void } {
  const el = styledElement(document, 'div', 'min-height:1.4em;margin:6px 0;font-size:13px');
  return {
    el,
    show(text, good) {
      el.textContent = text;
      el.style.color = good ? dialogColours.darkGreen : dialogColours.darkRed;
    },
  };
}

export interface Dialog {
  /** The card to fill. */
  box: HTMLDivElement;
  close(): void;
  /** Takes the dialog away without telling `onClose` (another view takes over). */
  remove(): void;
  /** False once the dialog was closed or replaced. */
  shown(): boolean;
}

/**
 * Opens a dialog: a card on a shade with the element id `id` (an open one of
 * that id is replaced); a click on the shade closes it, and `onClose` hears
 * every close.
 */
export function openDialog(id: string, z: number, background: string, maxWidth: number, onClose: () => void = () => {}): Dialog {
  document.getElementById(id)?.remove();
  const close = () => {
    overlay.remove();
    onClose();
  };
  const overlay = shade(z, background, close);
  overlay.id = id;
  const box = card(maxWidth);
  overlay.append(box);
  document.body.append(overlay);
  return { box, close, remove: () => overlay.remove(), shown: () => overlay.isConnected };
}
