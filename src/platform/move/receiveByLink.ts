// A move named in the page's address (a link or a scanned QR code from the
// sending device) is received at start, before the title screen.

import { isInstalled } from '../install';
import { osName } from '../device';
import { button, dialogColours as C, para, richPara, row, title } from '../overlay/dialogKit';
import { copyText } from '../overlay/copyText';
import { makerHost } from '../site';
import { openMoveCard } from './moveCard';
import { MoveNeedsUpdate } from './MoveNeedsUpdate';
import { bareCode } from './openDeviceMove';
import { busyView, codeLine, localDataWarning, localSaveSummary, updateView } from './moveViews';
import { receiveMove } from './receiveMove';
import { saveSummary } from './saveSummary';
import { moveTexts as T } from './texts';

const codeInHash = /chuyen=([A-Za-z0-9]{8})/;

/** The code of the address, taken out of it; null when it names none. */
function takeCode(): string | null {
  const url = new URL(location.href);
  const fromHash = codeInHash.exec(url.hash)?.[1] ?? null;
  const param = url.searchParams.get('chuyen');
  const code = fromHash ?? (param !== null && bareCode.test(param) ? param : null);
  if (code === null) return null;
  url.searchParams.delete('chuyen');
  url.hash = '';
  history.replaceState(history.state, '', url.pathname + url.search);
  return code;
}

/** Resolves true when a move from the address arrived; the start-up code waits for it. */
export async function receiveByLink(): Promise<boolean> {
  const code = takeCode();
  if (code === null) return false;
  const view = openMoveCard('link');
  const answer = new Promise<boolean>((resolve) => {
    const finish = (result: boolean) => () => {
      view.close();
      resolve(result);
    };
    if (osName() === 'ios' && !isInstalled()) {
      void copyText(code.toUpperCase());
      view.body.replaceChildren(
        title(T.linkCodeTitle),
        codeLine(code.toUpperCase()),
        richPara(T.linkIosSteps, {}, 'font-size:13px'),
        row(button(T.understood, C.green, finish(false))),
      );
      return;
    }
    const take = async () => {
      busyView(view, T.linkReceivingTitle, T.wait);
      try {
        const received = await receiveMove(code);
        const summary = received ? saveSummary(received) : null;
        view.body.replaceChildren(
          title(T.linkDoneTitle),
          summary ? richPara(T.linkDoneSave, { summary }) : para(T.linkDoneNoSave(makerHost)),
          richPara(T.linkInstall, {}, 'font-size:13px'),
          row(button(T.ok, C.green, finish(true))),
        );
      } catch (error) {
        if (error instanceof MoveNeedsUpdate) {
          updateView(view, error);
          resolve(false);
          return;
        }
        view.body.replaceChildren(
          title(T.linkFailedTitle),
          para(`${error instanceof Error ? error.message : T.networkError}.`),
          row(button(T.close, C.grey, finish(false))),
        );
      }
    };
    const summary = localSaveSummary();
    if (!summary) return void take();
    view.body.replaceChildren(
      title(T.linkAskTitle),
      ...localDataWarning(summary),
      row(button(T.linkReplace, C.red, () => void take()), button(T.linkKeep, C.grey, finish(false))),
    );
  });
  return answer;
}
