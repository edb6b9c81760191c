// The maintenance overlay: over everything else of the game while a pause is
// in force. Server texts are shown as plain text.

import { styledElement } from '../../store';
import type { Suspend } from '../remoteConfig/RemoteConfig';
import { onlineTexts as T } from '../texts';

export const suspendId = 'qnvl-suspend';

const overlayStyle =
  'position:fixed;inset:0;z-index:2147483600;display:flex;align-items:center;justify-content:center;' +
  'padding:16px;background:rgba(43,33,27,.88);font:600 15px/1.5 Mali,sans-serif;color:#4a3526';
const cardStyle =
  'max-width:420px;width:100%;box-sizing:border-box;background:#fffaf1;border:4px solid #fff;border-radius:20px;' +
  'padding:18px;text-align:center;box-shadow:0 8px 0 rgba(0,0,0,.2)';
const titleStyle = "font:700 22px/1.3 'Baloo 2',sans-serif;color:#d9544d;margin-bottom:8px";
const noteStyle = 'margin-top:10px;font-size:13px;color:#7a6552';

const twoDigits = (n: number): string => String(n).padStart(2, '0');

/** The end of a pause in local time, the Vietnamese way: hour:minute day/month. */
export function suspendEndText(until: number): string {
  const at = new Date(until);
  return `${twoDigits(at.getHours())}:${twoDigits(at.getMinutes())} ${twoDigits(at.getDate())}/${twoDigits(at.getMonth() + 1)}`;
}

/** Shows, refills or (with null) removes the maintenance overlay. */
export function showSuspend(pause: Suspend | null): void {
  const existing = document.getElementById(suspendId);
  if (!pause) {
    existing?.remove();
    return;
  }
  const overlay = existing ?? styledElement(document, 'div', overlayStyle, { id: suspendId });
  const card = styledElement(document, 'div', cardStyle);
  const message = typeof pause.message === 'string' && pause.message ? pause.message : T.suspendNoMessage;
  const backAt = pause.until ? T.suspendBackAt(suspendEndText(pause.until)) : '';
  card.append(
    styledElement(document, 'div', titleStyle, { textContent: T.suspendTitle }),
    styledElement(document, 'div', 'white-space:pre-line', { textContent: message }),
    styledElement(document, 'div', noteStyle, { textContent: T.suspendSaveKept + backAt }),
  );
  overlay.replaceChildren(card);
  if (!existing) document.body.append(overlay);
}
