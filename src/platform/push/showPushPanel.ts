// The notification settings panel of the pause menu: this device's state,
// the server's record of it, and the one action that fits.

import { button, dialogColours as C, openDialog, para, richPara, row, title } from '../overlay/dialogKit';
import { inNativeShell } from '../shell';
import { styledElement } from '../store';
import { enablePush, forgetAtServer, recheckPush, switchOffPush } from './enablePush';
import { serverPushStatus, type ServerPushStatus } from './pushApi';
import { pushState, type PushState } from './pushState';
import { syncPush } from './syncPush';
import { testPush } from './testPush';
import { pushTexts as T } from './texts';
import { unblockSteps, unblockValues } from './unblockSteps';

export const pushPanelId = 'qnvl-push-panel';

const twoDigits = (n: number): string => String(n).padStart(2, '0');
const dateText = (ms: number): string => {
  const at = new Date(ms);
  return `${twoDigits(at.getDate())}/${twoDigits(at.getMonth() + 1)}/${at.getFullYear()}`;
};

const deviceRows: Record<PushState, [string, string]> = {
  on: [T.deviceOn, C.green],
  denied: [T.deviceDenied, C.red],
  off: [T.deviceOff, C.orange],
  install: [T.deviceUnsupported, C.grey],
  unsupported: [T.deviceUnsupported, C.grey],
};

function stateRow(label: string, value: string, colour: string): HTMLDivElement {
  const el = styledElement(document, 'div', 'display:flex;justify-content:space-between;gap:12px;margin:4px 0;text-align:left');
  el.append(styledElement(document, 'span', '', { textContent: label }), styledElement(document, 'b', `color:${colour}`, { textContent: value }));
  return el;
}

function serverRow(state: PushState, status: ServerPushStatus | null): HTMLDivElement | null {
  if (inNativeShell() || state === 'unsupported' || state === 'install') return null;
  if (!status) return stateRow(T.serverRow, T.serverUnreachable, C.grey);
  if (status.subscribed) {
    const when = status.updatedAt ? ` · ${dateText(status.updatedAt)}` : '';
    return stateRow(T.serverRow, T.serverHas + when, C.green);
  }
  return stateRow(T.serverRow, T.serverHasNot, state === 'on' ? C.orange : C.grey);
}

/** Opens the panel (replacing an open one); `afterAction` runs after each of its actions. */
export function showPushPanel(afterAction: () => void = () => {}): void {
  const { box, close, shown } = openDialog(pushPanelId, 3700, '#2b211bcc', 400, afterAction);

  const act = (action: () => Promise<string | null>) => async () => {
    const message = await action();
    afterAction();
    await render(message);
  };

  async function render(message: string | null, retried = false): Promise<void> {
    if (!shown()) return;
    box.replaceChildren(title(T.panelTitle), para(T.checking, `color:${C.muted}`));
    const state = await pushState();
    const status = inNativeShell() || state === 'unsupported' || state === 'install' ? null : await serverPushStatus();
    if (!shown()) return;
    if (state === 'on' && status && !status.subscribed && !retried) {
      await syncPush(true);
      return render(message, true);
    }
    if ((state === 'denied' || state === 'off') && status?.subscribed) await forgetAtServer();
    const [deviceText, deviceColour] = deviceRows[state];
    const parts: HTMLElement[] = [title(T.panelTitle), stateRow(T.deviceRow, deviceText, deviceColour)];
    const server = serverRow(state, status);
    if (server) parts.push(server);
    const buttons: HTMLElement[] = [];
    if (state === 'on') {
      parts.push(para(T.onText));
      buttons.push(button(T.test, C.blue, act(testPush)), button(T.off, C.grey, act(async () => (await switchOffPush(), T.turnedOff))));
    } else if (state === 'off') {
      parts.push(richPara(T.offText(inNativeShell() ? T.askerShell : T.askerBrowser)));
      const turnOn = async () => {
        const answer = await enablePush();
        return answer === 'granted' ? T.turnedOn : answer === 'denied' ? null : T.notTurnedOn;
      };
      buttons.push(button(T.enable, C.green, act(turnOn)));
    } else if (state === 'denied') {
      parts.push(richPara(T.deniedText), richPara(unblockSteps(), unblockValues(), 'font-size:13px'));
      buttons.push(button(T.recheck, C.green, act(async () => ((await recheckPush()) ? T.recheckOk : T.recheckStillDenied))));
    } else {
      parts.push(state === 'install' ? richPara(T.installText) : para(T.unsupportedText));
    }
    if (message) parts.push(para(message, `color:${C.darkGreen}`));
    buttons.push(button(T.close, C.muted, close));
    parts.push(row(...buttons));
    box.replaceChildren(...parts);
  }

  void render(null);
}
