// "Chuyển nhà": send this device's game away under a code, or receive one
// sent from another device.

import { ensurePlayerUid } from '../online';
import { button, dialogColours as C, para, richPara, row, title } from '../overlay/dialogKit';
import { copyText } from '../overlay/copyText';
import { readText } from '../pageStorage';
import { parseOrNull, saveKey, styledElement, withTimeout } from '../store';
import { openMoveCard } from './moveCard';
import { moveLink } from './moveLink';
import { moveQrSvg } from './moveQr';
import { MoveNeedsUpdate } from './MoveNeedsUpdate';
import { busyView, codeLine, localDataWarning, localSaveSummary, updateView } from './moveViews';
import { receiveMove } from './receiveMove';
import { saveSummary } from './saveSummary';
import { sendMove } from './sendMove';
import { moveTexts as T } from './texts';

const uidWaitMs = 5000;
const sendLimitMs = 60_000;
const inputMaxLength = 40;
const codeInLink = /chuyen=([A-Za-z0-9]{8})/;
export const bareCode = /^[A-Za-z0-9]{8}$/;
const playerIdLike = /^\d{5,7}$/;

const inputStyle =
  'width:100%;box-sizing:border-box;padding:10px;margin:8px 0;border:2px solid #e4d6c0;border-radius:12px;text-align:center;' +
  "font:700 20px 'Baloo 2',sans-serif;letter-spacing:2px;text-transform:uppercase;color:#2b211b;background:#fff";

/** The code a typed text holds: a link's "chuyen=" code or 8 letters and digits; null otherwise. */
export function typedCode(text: string): string | null {
  const trimmed = text.trim();
  const inLink = codeInLink.exec(trimmed);
  if (inLink) return inLink[1].toUpperCase();
  return bareCode.test(trimmed) ? trimmed.toUpperCase() : null;
}

const storedName = (): string => {
  const save = parseOrNull(readText(saveKey)) as { name?: unknown } | null;
  return typeof save?.name === 'string' ? save.name : '';
};

export function openDeviceMove(build: string, onClose: () => void = () => {}): void {
  void ensurePlayerUid(storedName()).catch(() => null);
  const view = openMoveCard('device', onClose);

  const home = () =>
    view.body.replaceChildren(
      title(T.title),
      para(T.homeText),
      button(T.sendAway, C.blue, () => void send()),
      para(T.sendAwayText, `font-size:13px;color:${C.muted}`),
      button(T.receiveHere, C.green, () => receive()),
      para(T.receiveHereText, `font-size:13px;color:${C.muted}`),
      row(button(T.close, C.grey, view.close)),
    );

  async function send(): Promise<void> {
    const { line } = busyView(view, T.packingTitle, T.wait);
    const step = (text: string) => (line.textContent = text);
    try {
      step(T.checkingPlayer);
      await withTimeout(ensurePlayerUid(storedName()), uidWaitMs, 'uid').catch(() => null);
      const code = await withTimeout(sendMove(build, step), sendLimitMs, T.busy);
      step(T.makingCode);
      if (view.shown()) showCode(code);
    } catch (error) {
      if (!view.shown()) return;
      const message = error instanceof Error && error.message ? error.message : T.networkError;
      view.body.replaceChildren(title(T.notSent), para(message + T.dataKept), row(button(T.retry, C.blue, () => void send()), button(T.close, C.grey, view.close)));
    }
  }

  function showCode(code: string): void {
    const link = moveLink(code);
    const qr = styledElement(document, 'div', 'width:150px;margin:6px auto');
    const copied = styledElement(document, 'div', 'min-height:1.4em;font-size:13px');
    const copy = async () => {
      if (!(await copyText(code))) return;
      copied.replaceChildren(styledElement(document, 'b', `color:${C.darkGreen}`, { textContent: T.codeCopied }), T.codeCopiedTail);
    };
    view.body.replaceChildren(
      title(T.codeTitle),
      codeLine(code),
      qr,
      richPara(T.codeSteps, {}, 'font-size:13px'),
      copied,
      row(button(T.copyCode, C.blue, () => void copy()), button(T.done, C.green, view.close)),
    );
    void copy();
    void moveQrSvg(link).then((svg) => {
      if (!svg) return;
      qr.innerHTML = svg;
      qr.querySelector('svg')?.setAttribute('style', 'width:150px;height:150px;display:block');
    });
  }

  function receive(kept = '', error: string | null = null): void {
    const input = styledElement(document, 'input', inputStyle, { maxLength: inputMaxLength, value: kept, autocomplete: 'off' });
    const summary = localSaveSummary();
    const parts: HTMLElement[] = [title(T.receiveHere), para(T.receiveText), input];
    if (summary) parts.push(...localDataWarning(summary));
    parts.push(para(error ?? '', `min-height:1.4em;font-size:13px;color:${C.darkRed}`));
    const submit = () => {
      const code = typedCode(input.value);
      if (code) return void take(code, input.value);
      receive(input.value, playerIdLike.test(input.value.trim()) ? T.playerIdHint : T.codeHint);
    };
    parts.push(row(button(summary ? T.replace : T.receive, summary ? C.red : C.green, submit), button(T.back, C.grey, home)));
    view.body.replaceChildren(...parts);
    input.addEventListener('keydown', (event) => event.key === 'Enter' && submit());
  }

  async function take(code: string, typed: string): Promise<void> {
    busyView(view, T.receivingTitle, T.wait);
    try {
      const received = await receiveMove(code);
      if (!view.shown()) return;
      const summary = received ? saveSummary(received) : null;
      view.body.replaceChildren(
        title(T.receivedTitle),
        summary ? richPara(T.receivedSave, { summary }) : para(T.receivedNoSave),
        row(button(T.play, C.green, () => location.reload())),
      );
    } catch (error) {
      if (!view.shown()) return;
      if (error instanceof MoveNeedsUpdate) return updateView(view, error);
      receive(typed, T.notReceived(error instanceof Error && error.message ? error.message : T.networkErrorLower));
    }
  }

  home();
}
