// The card of the moves (the device move, the former-host move and the link
// receive): over everything, on a blurred shade that goes with it. One of a
// kind at a time; while one is shown the notice queue waits.

import { card } from '../overlay/dialogKit';
import { styledElement } from '../store';

export const moveClass = 'qnvl-move';

const shadeStyle = 'position:fixed;inset:0;z-index:2147482999;background:rgba(43,33,27,.55);backdrop-filter:blur(4px);-webkit-backdrop-filter:blur(4px)';
const holderStyle =
  'position:fixed;inset:0;z-index:2147483000;display:flex;align-items:center;justify-content:center;padding:16px;box-sizing:border-box;' +
  'font:600 14px/1.45 Mali,sans-serif;color:#4a3526;pointer-events:none';

export interface MoveCard {
  /** The card to fill. */
  body: HTMLDivElement;
  close(): void;
  shown(): boolean;
}

/** Opens a card of the kind ("device", "host", "link"), replacing an open one of that kind. */
export function openMoveCard(kind: string, onClose: () => void = () => {}): MoveCard {
  document.querySelector(`.${moveClass}[data-move="${kind}"]`)?.dispatchEvent(new Event('qnvl-close'));
  const shade = styledElement(document, 'div', shadeStyle);
  const holder = styledElement(document, 'div', holderStyle, { className: moveClass });
  holder.dataset.move = kind;
  const body = card(440);
  body.style.pointerEvents = 'auto';
  holder.append(body);
  let open = true;
  const close = () => {
    if (!open) return;
    open = false;
    shade.remove();
    holder.remove();
    onClose();
  };
  holder.addEventListener('qnvl-close', close);
  document.body.append(shade, holder);
  return { body, close, shown: () => open && holder.isConnected };
}
