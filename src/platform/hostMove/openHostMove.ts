// The host-move card on the former host: the invitation to move, the code
// view with its ways to reach the new home, and the watch for the receipt.

import { onRemoteConfig } from '../online';
import { box, button, dialogColours as C, para, richPara, row, title } from '../overlay/dialogKit';
import { copyText } from '../overlay/copyText';
import { setRichText } from '../overlay/richText';
import { readText, writeText } from '../pageStorage';
import { makerHost } from '../site';
import { styledElement } from '../store';
import { busyView, codeLine, type MoveCard, moveCodeKey, movedAtKey, moveDoneKey, moveLink, moveSavedKey, moveStatus, openMoveCard, sendMove } from '../move';
import { countdownText, deadlineDate, moveDeadline } from './deadline';
import { hostMoveDone } from './hostMoveState';
import { lanePicture } from './lanePicture';
import { openInBrowser } from './openInBrowser';
import { removeMovePill } from './movePillState';
import { moveCardDayKey, moveLaterKey } from './storageKeys';
import { hostMoveTexts as T } from './texts';

const watchEveryMs = 5000;

const today = (): string => new Date().toDateString();

function laterThisSession(): boolean {
  try {
    return sessionStorage.getItem(moveLaterKey) === '1';
  } catch {
    return false;
  }
}

export function setLaterThisSession(later: boolean): void {
  try {
    if (later) sessionStorage.setItem(moveLaterKey, '1');
    else sessionStorage.removeItem(moveLaterKey);
  } catch {
    // Without session storage the card comes back at the next start.
  }
}

/** A line that says how a copy or a share went: a green lead and the rest. */
function outcome(line: HTMLElement, lead: string, tail: string): void {
  line.replaceChildren(styledElement(document, 'b', `color:${C.darkGreen}`, { textContent: lead }), tail);
}

let invitationShown: (() => void) | null = null;
onRemoteConfig(() => invitationShown?.());

export function openHostMove(build: string, force = false): void {
  if (!force) {
    const deadline = moveDeadline();
    if (laterThisSession() || hostMoveDone() || (deadline === null && readText(moveCardDayKey) === today())) return;
  }
  writeText(moveCardDayKey, today());
  let stopWatch: () => void = () => {};
  const view = openMoveCard('host', () => {
    stopWatch();
    invitationShown = null;
  });

  const later = (asked: { box: HTMLElement } | null) => () => {
    const unsaved = readText(moveDoneKey) === null && readText(moveSavedKey) !== '1';
    if (asked && unsaved && asked.box.dataset.asked !== '1') {
      asked.box.dataset.asked = '1';
      asked.box.style.background = C.pink;
      setRichText(asked.box, T.savedYet);
      return;
    }
    setLaterThisSession(true);
    view.close();
  };

  function invitation(): void {
    const deadline = moveDeadline();
    const parts: HTMLElement[] = [title(T.inviteTitle)];
    if (deadline !== null) {
      const pink = box(C.pink);
      setRichText(pink, T.deadline, { date: deadlineDate(deadline), left: countdownText(deadline) });
      parts.push(pink);
    }
    parts.push(
      richPara(T.inviteText, { host: makerHost }),
      richPara(T.pillHint, {}, `font-size:13px;color:${C.muted}`),
      row(button(T.moveNow, C.red, () => void send()), button(T.later, C.grey, later(null))),
    );
    view.body.replaceChildren(...parts);
    invitationShown = () => view.shown() && invitation();
  }

  async function send(): Promise<void> {
    invitationShown = null;
    stopWatch();
    const { heading } = busyView(view, T.packing, T.wait);
    try {
      const code = await sendMove(build, (text) => (heading.textContent = text));
      await copyText(code).catch(() => false);
      if (view.shown()) codeView(code, T.codeTitle);
    } catch (error) {
      if (!view.shown()) return;
      const message = error instanceof Error && error.message ? error.message : T.networkError;
      view.body.replaceChildren(
        title(T.notMoved),
        para(message + T.saveKept),
        row(button(T.retry, C.blue, () => void send()), button(T.later, C.grey, later(null))),
      );
    }
  }

  function codeView(code: string, heading: string, again = false): void {
    const link = moveLink(code);
    const lane = lanePicture();
    const receipt = box(C.pink);
    setRichText(receipt, T.receiptWarning);
    const message = styledElement(document, 'div', 'min-height:1.4em;font-size:13px;margin:4px 0');
    const copyLink = async () => {
      if (await copyText(link)) outcome(message, T.linkCopied, T.linkCopiedTail);
      else message.replaceChildren(T.copyByHand, link);
    };
    const saveCode = async () => {
      const text = T.shareText(code, link);
      let shared = false;
      if (typeof navigator.share === 'function') {
        shared = await navigator.share({ title: T.shareTitle, text }).then(
          () => true,
          () => false,
        );
      }
      if (shared) outcome(message, T.codeSaved, T.codeSavedTail);
      else if (await copyText(text)) outcome(message, T.codeCopied, T.codeCopiedTail);
      else setRichText(message, T.writeDown, { code });
      writeText(moveSavedKey, '1');
    };
    const shot = richPara(T.screenshot, {}, 'font-size:13px');
    shot.append(link);
    const asked = { box: receipt };
    const buttons = [button(T.openBrowser, C.blue, () => openInBrowser(link)), button(T.copyLink, C.blue, () => void copyLink())];
    view.body.replaceChildren(
      title(heading),
      codeLine(code),
      lane.el,
      richPara(T.stepOne + T.stepTwo, {}, 'font-size:13px;text-align:left'),
      receipt,
      row(...buttons),
      row(button(T.saveCode, C.green, () => void saveCode())),
      message,
      shot,
      row(...(again ? [button(T.again, C.red, () => void send())] : []), button(T.later, C.grey, later(asked))),
    );
    stopWatch = watchReceipt(view, code, {
      receiving: () => {
        lane.pace('fast');
        setRichText(receipt, `${T.receiptWarning} {receiving}`, { receiving: T.receiving });
      },
      ok: () => {
        writeText(moveDoneKey, String(Date.now()));
        removeMovePill();
        lane.pace('parked');
        receipt.style.background = C.lightGreen;
        setRichText(receipt, T.receiptOk);
      },
      mismatch: () => setRichText(receipt, T.receiptMismatch),
    });
  }

  const sentCode = readText(moveCodeKey);
  if (readText(movedAtKey) && sentCode) codeView(sentCode, T.pendingTitle, true);
  else invitation();
}

interface ReceiptViews {
  receiving(): void;
  ok(): void;
  mismatch(): void;
}

/** Asks for the receipt at once and every 5 s while the card is shown, until it settles; returns the stop. */
function watchReceipt(view: MoveCard, code: string, show: ReceiptViews): () => void {
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const stop = () => {
    stopped = true;
    if (timer !== null) clearTimeout(timer);
  };
  const check = async () => {
    if (stopped || !view.shown()) return;
    const status = await moveStatus(code);
    if (stopped || !view.shown()) return;
    if (status === 'ok' || status === 'mismatch') {
      stop();
      show[status]();
      return;
    }
    if (status === 'receiving') show.receiving();
    timer = setTimeout(() => void check(), watchEveryMs);
  };
  void check();
  return stop;
}
