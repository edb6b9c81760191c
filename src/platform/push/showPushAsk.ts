// The ask toast: a card at the bottom asking to allow notifications, or,
// once they were blocked, showing how to allow them again.

import { readJson, writeJson } from '../pageStorage';
import { button, dialogColours as C, quietButton, richPara, row } from '../overlay/dialogKit';
import { styledElement } from '../store';
import { enablePush, recheckPush } from './enablePush';
import { notifState } from './pushState';
import { pushAskKey } from './storageKeys';
import { pushTexts as T } from './texts';
import { unblockSteps, unblockValues } from './unblockSteps';

export const pushAskId = 'qnvl-push-ask';

const hourMs = 3_600_000;
const askAgainMs = 72 * hourMs;
const askAgainDeniedMs = 7 * 24 * hourMs;

interface PushAsk {
  n: number;
  at: number;
}

const lastAsk = (): PushAsk => {
  const stored = readJson(pushAskKey) as Partial<PushAsk> | null;
  return { n: Number(stored?.n) || 0, at: Number(stored?.at) || 0 };
};

/** True when the player may be asked again: 72 h after the last ask, or 7 days once blocked. */
export function shouldAskPush(now = Date.now()): boolean {
  const state = notifState();
  const since = now - lastAsk().at;
  return (state === 'default' && since > askAgainMs) || (state === 'denied' && since > askAgainDeniedMs);
}

const toastStyle =
  'position:fixed;left:50%;bottom:16px;transform:translateX(-50%);z-index:3500;box-sizing:border-box;' +
  `width:min(420px, calc(100vw - 32px));background:${C.cream};color:${C.text};border:3px solid #fff;border-radius:18px;` +
  'padding:12px 14px;box-shadow:0 6px 18px rgba(0,0,0,.25);font:600 14px/1.45 Mali,sans-serif;display:flex;gap:12px;align-items:flex-start';
const bellSvg =
  '<svg width="34" height="34" viewBox="0 0 24 24" aria-hidden="true"><path fill="#e8a93b" stroke="#7a5326" stroke-width="1.2" ' +
  'd="M12 3a6 6 0 0 0-6 6v4l-2 3h16l-2-3V9a6 6 0 0 0-6-6z"/><circle cx="12" cy="19" r="2" fill="#7a5326"/></svg>';

/** Shows the toast; `done` hears whether notifications ended up on. Returns a remover. */
export function showPushAsk(done: (on: boolean) => void = () => {}): () => void {
  const existing = document.getElementById(pushAskId);
  if (existing) return () => existing.remove();
  writeJson(pushAskKey, { n: lastAsk().n + 1, at: Date.now() });
  const toast = styledElement(document, 'div', toastStyle, { id: pushAskId });
  const bell = styledElement(document, 'div', 'flex:none');
  bell.innerHTML = bellSvg;
  const body = styledElement(document, 'div', 'flex:1;text-align:left');
  const finish = (on: boolean) => {
    toast.remove();
    done(on);
  };
  /** Closes at once and reports once the action has its answer. */
  const closeThen = (action: () => Promise<boolean>) => () => {
    toast.remove();
    void action().then(done, () => done(false));
  };
  const denied = notifState() === 'denied';
  body.append(styledElement(document, 'div', "font:700 17px/1.3 'Baloo 2',sans-serif", { textContent: denied ? T.askDeniedTitle : T.askTitle }));
  if (denied) {
    body.append(
      styledElement(document, 'div', 'margin:4px 0', { textContent: T.askDeniedText }),
      richPara(unblockSteps(), unblockValues(), 'font-size:13px'),
      row(
        button(T.reenabled, C.green, closeThen(recheckPush)),
        quietButton(T.later, () => finish(false)),
      ),
    );
  } else {
    body.append(
      styledElement(document, 'div', 'margin:4px 0', { textContent: T.askText }),
      row(
        button(T.enable, C.green, closeThen(async () => (await enablePush()) === 'granted')),
        quietButton(T.later, () => finish(false)),
      ),
    );
  }
  toast.append(bell, body);
  document.body.append(toast);
  return () => toast.remove();
}
