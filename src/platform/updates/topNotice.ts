// The small boxes centred at the top of the screen: the update banner, the
// store notice and the note after an update share one look.

import { safeInsets } from '../../ui';
import { styledElement } from '../store';

export const noticeShowMs = 5000;

const boxLook =
  'position:fixed;left:50%;transform:translateX(-50%);box-sizing:border-box;background:#fffdf6;color:#5a4632;' +
  'border:3px solid #fff;border-radius:16px;box-shadow:0 3px 12px rgba(0,0,0,.2)';

/** A box `gapPx` below the top safe-area inset, with its own stacking level and style. */
export function topBox(gapPx: number, zIndex: number, style: string): HTMLDivElement {
  return styledElement(document, 'div', `${boxLook};top:${safeInsets().top + gapPx}px;z-index:${zIndex};${style}`);
}

/** Shows a box for a few seconds. */
export function showPassingNotice(box: HTMLElement): void {
  document.body.append(box);
  setTimeout(() => box.remove(), noticeShowMs);
}

/** A notice box that passes by itself, at stacking level 950. */
export const passingNoticeBox = (padding: string, font: string): HTMLDivElement =>
  topBox(10, 950, `width:max-content;max-width:min(420px, calc(100vw - 32px));padding:${padding};font:${font}`);
