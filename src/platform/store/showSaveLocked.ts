// The overlay shown when a save cannot be opened. Nothing has been
// overwritten; a save from a newer build is offered the update.

import { saveTexts } from './saveTexts';
import { styledElement } from './styledElement';

const buttonStyle =
  'min-height:44px;border:0;border-radius:12px;font:bold 16px "Baloo 2";color:#fff;padding:0 16px;margin:12px 8px 0 0;cursor:pointer;';

export function showSaveLocked(newer: boolean, updateAndReload: () => void, doc: Document = document): void {
  if (doc.getElementById('save-locked')) return;
  const layer = styledElement(
    doc,
    'div',
    'position:fixed;inset:0;z-index:3500;background:#2b211bb3;display:flex;align-items:center;justify-content:center;padding:16px',
  );
  layer.id = 'save-locked';
  const card = styledElement(
    doc,
    'div',
    'max-width:420px;background:#fffaf1;border:3px solid #e6dccb;border-radius:18px;padding:16px 18px;color:#4a3526',
  );
  const title = styledElement(doc, 'div', 'font:bold 20px "Baloo 2";color:#d9544d');
  title.textContent = newer ? saveTexts.lockedNewerTitle : saveTexts.lockedTitle;
  const text = styledElement(doc, 'div', 'font:600 15px Mali;line-height:1.45;color:#7a6552');
  // A fixed text of the game's own, with its bold words.
  text.innerHTML = newer ? saveTexts.lockedNewerBody : saveTexts.lockedBody;
  card.append(title, text);
  if (newer) {
    const update = styledElement(doc, 'button', `${buttonStyle}background:#4e8b46`);
    update.id = 'sl-up';
    update.textContent = saveTexts.updateNow;
    update.onclick = () => updateAndReload();
    card.append(update);
  }
  const close = styledElement(doc, 'button', `${buttonStyle}background:#b8a888`);
  close.id = 'sl-x';
  close.textContent = newer ? saveTexts.later : saveTexts.understood;
  close.onclick = () => layer.remove();
  card.append(close);
  layer.append(card);
  doc.body.append(layer);
}
