// After the deadline the former host only moves games: a closed screen over
// the whole page.

import { button, card, dialogColours as C, richPara, row, title } from '../overlay/dialogKit';
import { readText } from '../pageStorage';
import { makerHost } from '../site';
import { styledElement } from '../store';
import { moveClass, moveCodeKey, moveLink } from '../move';
import { deadlineDate, moveDeadline } from './deadline';
import { hostMoveDone } from './hostMoveState';
import { openHostMove } from './openHostMove';
import { openInBrowser } from './openInBrowser';
import { hostMoveTexts as T } from './texts';

export const closedHomeId = 'qnvl-closed';

const screenStyle =
  'position:fixed;inset:0;z-index:2147482000;background:#2b211bf2;display:flex;align-items:center;justify-content:center;' +
  'padding:16px;box-sizing:border-box;font:600 14px/1.45 Mali,sans-serif;color:#4a3526';

export function showClosedHome(build: string): void {
  if (document.getElementById(closedHomeId)) return;
  const screen = styledElement(document, 'div', screenStyle, { id: closedHomeId });
  const body = card(420);
  body.classList.add(moveClass);
  if (hostMoveDone()) {
    body.append(
      title(T.movedTitle),
      richPara(T.movedText, { host: makerHost }),
      row(button(T.openNew, C.green, () => openInBrowser(moveLink(readText(moveCodeKey))))),
    );
  } else {
    const deadline = moveDeadline();
    body.append(
      title(T.closedTitle, C.red),
      richPara(T.closedText, { date: deadline === null ? '' : deadlineDate(deadline), host: makerHost }),
      row(button(T.moveNow, C.red, () => openHostMove(build, true))),
    );
  }
  screen.append(body);
  document.body.append(screen);
}
