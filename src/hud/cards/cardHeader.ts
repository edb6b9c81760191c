import { textEl } from './cardShell';

/** A card's header: a portrait, a small line over a name, and an optional tile at the right. */
export function cardHeader(picture: HTMLElement, small: string, name: string, tile?: HTMLElement, nameSize = 19): HTMLDivElement {
  const header = document.createElement('div');
  header.setAttribute('style', 'display:flex;align-items:center;gap:10px');
  const words = document.createElement('div');
  words.setAttribute('style', 'display:flex;flex-direction:column;min-width:0');
  words.append(textEl('div', 'font-size:12px;color:#8a7a66', small), textEl('div', `font-size:${nameSize}px;color:#3c3a38;font-weight:700`, name));
  header.append(picture, words);
  if (tile) header.append(tile);
  return header;
}

/** An inline picture from its markup (the cards' own drawings). */
export function svgPicture(markup: string): HTMLDivElement {
  const holder = document.createElement('div');
  holder.setAttribute('style', 'flex:none;line-height:0');
  holder.innerHTML = markup;
  return holder;
}

/** The tinted box of an offer: a 135° gradient of the tint and a 3 px border. */
export function tintBox(tint: string, border = 3): HTMLDivElement {
  const box = document.createElement('div');
  box.setAttribute(
    'style',
    `background:linear-gradient(135deg,${tint}22,${tint}0d);border:${border}px solid ${tint}55;border-radius:18px;padding:12px;` +
      'display:flex;flex-direction:column;align-items:center;gap:6px;text-align:center',
  );
  return box;
}
