// The former host's "Chuyển nhà" pill, with the countdown while a deadline
// holds; gone for good once the move is confirmed.

import { onRemoteConfig } from '../online';
import { readText } from '../pageStorage';
import { moveCodeKey, movedAtKey, movePill } from '../move';
import { countdownText, moveDeadline } from './deadline';
import { hostMoveDone } from './hostMoveState';
import { openHostMove, setLaterThisSession } from './openHostMove';
import { hostMoveTexts as T } from './texts';

const refreshEveryMs = 60_000;
const withDeadline = '#c8272d';
const withoutDeadline = '#4e8b46';

const refreshers = new Set<() => void>();
onRemoteConfig(() => refreshers.forEach((refresh) => refresh()));

/** Shows the pill; returns its remover (also run when the move is confirmed). */
export function showMovePill(build: string): () => void {
  if (hostMoveDone()) return () => {};
  const pill = movePill(T.pill, withoutDeadline, () => {
    setLaterThisSession(false);
    openHostMove(build, true);
  });
  pill.el.dataset.move = 'host';
  const refresh = () => {
    const deadline = moveDeadline();
    const label = readText(movedAtKey) && readText(moveCodeKey) ? T.pillPending : T.pill;
    pill.el.textContent = deadline === null ? label : `${label} · ${countdownText(deadline)}`;
    pill.el.style.background = deadline === null ? withoutDeadline : withDeadline;
  };
  refresh();
  const timer = setInterval(refresh, refreshEveryMs);
  refreshers.add(refresh);
  const remove = () => {
    clearInterval(timer);
    refreshers.delete(refresh);
    pill.remove();
  };
  pill.el.addEventListener('qnvl-close', remove);
  return remove;
}
