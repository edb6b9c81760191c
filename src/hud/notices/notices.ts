import { escapeHtml, formatK } from '../../shared';
import { communityLink, openExternal } from '../../platform/online';
import { certificateImage, paperImg } from '../papers';
import { noticeButton, noticeLine, noticeShell } from './noticeShell';
import { noticeTexts as T } from './texts';

const GREEN = '#4e8b46';
const GREY = '#a89a86';
const BLUE = '#1877f2';
const ORANGE = '#d9822b';
const RED = '#d9544d';
const GIFT_SHADE = '#2b211bcc';
const GIFT_LAYER = '4200';
const BALOO = "'Baloo 2',Mali,sans-serif";

/** Runs the close and then the caller's follow-up. */
const closing = (wrap: HTMLElement, then?: () => void) => () => {
  wrap.remove();
  then?.();
};

/** Welcomes the player after a data reset with the investor's starting capital. */
export function showResetNotice(amount: number): void {
  const { wrap, card } = noticeShell('reset-notice', GIFT_SHADE);
  wrap.style.zIndex = GIFT_LAYER;
  const go = noticeButton('reset-go', T.start, GREEN);
  go.addEventListener('click', closing(wrap));
  card.append(
    noticeLine('font:700 13px Mali,sans-serif;color:#3f7fb5;letter-spacing:1px', T.update),
    noticeLine(`font:700 22px ${BALOO};color:#9a3b28`, T.freshStart),
    noticeLine('font:15px Mali,sans-serif;color:#5a4632', T.investorGave),
    noticeLine(`font:700 30px ${BALOO};color:${GREEN}`, escapeHtml(formatK(amount))),
    noticeLine('font:15px Mali,sans-serif;color:#5a4632', T.firstCapital),
    go,
  );
}

/** The investor's gift from the maker's server, its note shown as text. */
export function showGiftNotice(amount: number, note: string, onClose: () => void): void {
  const { wrap, card } = noticeShell('gift-notice', GIFT_SHADE);
  wrap.style.zIndex = GIFT_LAYER;
  const ok = noticeButton('gift-ok', T.thanks, GREEN);
  ok.addEventListener('click', closing(wrap, onClose));
  const box = noticeLine('margin-top:10px;padding:10px;background:#f3ead8;border-radius:14px;font:700 15px Mali,sans-serif;color:#6b4a2c', '');
  box.textContent = `"${note}"`;
  card.append(
    noticeLine('font:700 13px Mali,sans-serif;color:#3f7fb5;letter-spacing:1px', T.update),
    noticeLine('font:15px Mali,sans-serif;color:#5a4632', T.investorGives),
    noticeLine(`font:700 32px ${BALOO};color:${GREEN}`, `+${escapeHtml(formatK(amount))}`),
    box,
    ok,
  );
}

/** The prologue's bankruptcy: what was spent and what is owed, and the choice to start again. */
export function showBankruptNotice(variant: { title: string }, totals: { spent: number; debt: number }, onRestart: () => void, onQuit: () => void): void {
  const { wrap, card } = noticeShell('pro-bankrupt');
  card.style.maxWidth = '320px';
  card.style.padding = '14px 14px 12px';
  const figure = (label: string, value: number) =>
    `<div style="flex:1;background:#fbeae5;border-radius:10px;padding:6px"><div style="font:11px Mali,sans-serif;color:#9a7a5a">${label}</div>` +
    `<div style="font:700 16px ${BALOO};color:${RED}">${escapeHtml(formatK(value))}</div></div>`;
  const quit = noticeButton('pro-quit', T.quit, GREY);
  quit.style.cssText += ';flex:1;font-size:14px';
  quit.addEventListener('click', closing(wrap, onQuit));
  const restart = noticeButton('pro-restart', T.restart, GREEN);
  restart.style.cssText += ';flex:2;font-size:15px';
  restart.addEventListener('click', closing(wrap, onRestart));
  const buttons = noticeLine('display:flex;gap:8px', '');
  buttons.append(quit, restart);
  card.append(
    noticeLine('font:11px Mali,sans-serif;color:#9a7a5a;letter-spacing:1px', T.bankrupt),
    noticeLine(`font:700 20px ${BALOO};color:${RED}`, escapeHtml(variant.title)),
    noticeLine('display:flex;gap:8px;margin-top:8px', figure(T.spent, totals.spent) + figure(T.owing, totals.debt)),
    noticeLine('margin-top:8px;font:14px Mali,sans-serif;color:#6b4a2c', `"${T.notGivingUp}"`),
    buttons,
  );
}

/** What a prologue question puts on the table. */
export interface PrologueAsk {
  say: string;
  cash?: number;
  tickets?: number;
  cost?: number;
  debt?: number;
}

const tickets = new Intl.NumberFormat('vi-VN');

/** The chips of a prologue question: each figure that is set and not 0. */
export function askChips(ask: PrologueAsk): Array<{ text: string; good: boolean }> {
  const chips: Array<{ text: string; good: boolean }> = [];
  if (ask.cash) chips.push({ text: T.cashChip(formatK(ask.cash)), good: true });
  if (ask.tickets) chips.push({ text: T.ticketsChip(tickets.format(ask.tickets)), good: false });
  if (ask.cost) chips.push({ text: T.costChip(formatK(ask.cost)), good: false });
  if (ask.debt) chips.push({ text: T.debtChip(formatK(ask.debt)), good: false });
  return chips;
}

/** A speaker's line with every angle bracket, ampersand and double quote taken out. */
export const plainSay = (say: string) => say.replace(/[<>&"]/g, '');

/** The prologue's risky move: wait (true) or go ahead (false). */
export function showPrologueAsk(ask: PrologueAsk, onAnswer: (wait: boolean) => void): void {
  const { wrap, card } = noticeShell('pro-ask', '#2b211b99');
  card.style.maxWidth = '340px';
  card.style.padding = '12px 14px';
  const chips = askChips(ask)
    .map((chip) => `<span style="display:inline-block;margin:2px;padding:2px 8px;border-radius:8px;font:700 13px Mali,sans-serif;${chip.good ? 'color:#4e8b46;background:#e3f0dc' : 'color:#d9544d;background:#fbeae5'}">${escapeHtml(chip.text)}</span>`)
    .join('');
  const wait = noticeButton('pro-ask-wait', T.wait, GREY);
  wait.style.cssText += ';flex:1';
  wait.addEventListener('click', closing(wrap, () => onAnswer(true)));
  const go = noticeButton('pro-ask-go', T.go, ORANGE);
  go.style.cssText += ';flex:1;font-size:15px';
  go.addEventListener('click', closing(wrap, () => onAnswer(false)));
  const buttons = noticeLine('display:flex;gap:8px', '');
  buttons.append(wait, go);
  const say = noticeLine('margin-top:6px;font:16px Mali,sans-serif;line-height:1.35', '');
  say.textContent = `"${plainSay(ask.say)}"`;
  card.append(noticeLine(`font:14px ${BALOO};color:${ORANGE}`, T.risky), say, noticeLine('margin-top:6px', chips), buttons);
}

/** What a lesson card may add under its question. */
export interface LessonCardOptions {
  asker?: string;
  points?: readonly string[];
  source?: string;
}

/** One lesson of a course: its progress, the question, a picture and the points; "Đã hiểu" goes on. */
export function showLessonCard(
  n: number,
  total: number,
  title: string,
  question: string,
  image: string,
  onOk: () => void,
  options: LessonCardOptions = {},
): void {
  const { wrap, card } = noticeShell('pro-lesson', '#2b211bb3');
  card.style.maxWidth = '420px';
  card.style.padding = '12px';
  const share = total > 0 ? n / total : 0;
  const head = noticeLine(
    'display:flex;justify-content:space-between;align-items:baseline;gap:8px',
    `<span style="font:700 14px Mali,sans-serif;color:#3f7fb5;text-align:left">${escapeHtml(T.lesson(n, total, title))}</span>` +
      `<span style="font:12px Mali,sans-serif;color:#8a7a66">${Math.round(100 * share)}%</span>`,
  );
  const bar = noticeLine(
    'margin:6px 0 8px;height:6px;border-radius:3px;background:#efe6d6;overflow:hidden',
    `<div style="height:100%;width:${(100 * share).toFixed(1)}%;background:#3f7fb5"></div>`,
  );
  const ask = noticeLine(
    'font:13px Mali,sans-serif;color:#6b5136;text-align:left',
    escapeHtml(T.asks(options.asker ?? T.defaultAsker)) + `“${escapeHtml(question)}”`,
  );
  card.append(head, bar, ask);
  if (image) {
    const img = document.createElement('img');
    img.src = image;
    img.alt = title;
    img.setAttribute('style', 'display:block;width:100%;margin-top:8px;border-radius:14px');
    card.append(img);
  }
  if (options.points?.length) {
    const items = options.points.map((point) => `<li>${escapeHtml(point)}</li>`).join('');
    card.append(noticeLine('font:14px Mali,sans-serif;color:#3c3a38;text-align:left', `<ul style="margin:8px 0 0;padding-left:20px">${items}</ul>`));
  }
  if (options.source) card.append(noticeLine('margin-top:6px;font:11px Mali,sans-serif;color:#8a7a66;text-align:left', escapeHtml(T.source(options.source))));
  const ok = noticeButton('pro-lesson-ok', T.understood, GREEN);
  ok.addEventListener('click', closing(wrap, onOk));
  card.append(ok);
}

/** The certificate at a course's end, drawn into the card as soon as it is ready. */
export function showCertCard(name: string, remark: string, onPhoto: () => void, onClose: () => void): void {
  const { wrap, card } = noticeShell('pro-cert', '#2b211b99');
  card.style.background = '#fffaf0';
  const holder = noticeLine('min-height:120px', '');
  void certificateImage(name, remark)
    .then((canvas) => holder.append(paperImg(canvas, 'calc(100dvh - 230px)')))
    .catch(() => {});
  const photo = noticeButton('pro-cert-photo', T.certPhoto, GREEN);
  photo.addEventListener('click', closing(wrap, onPhoto));
  const close = noticeButton('pro-cert-close', T.toWork, GREY, false);
  close.addEventListener('click', closing(wrap, onClose));
  card.append(holder, photo, close);
}

/** Sends the player to the community post to show a certificate off or claim a reward. */
export function showSharePrompt(onDone: () => void, kind = 'cert'): void {
  const { wrap, card } = noticeShell('pro-share', '#2b211b99');
  const reward = kind === 'reward';
  const steps = [T.step1, reward ? T.rewardStep2 : T.certStep2, reward ? T.rewardStep3 : T.certStep3];
  const list = steps
    .map(
      (step, i) =>
        `<div style="display:flex;align-items:center;gap:10px;margin-top:8px;text-align:left;font:14px Mali,sans-serif">` +
        `<span style="flex:none;width:26px;height:26px;border-radius:50%;background:${BLUE};color:#fff;font:700 14px Mali,sans-serif;display:flex;align-items:center;justify-content:center">${i + 1}</span>` +
        `<span>${escapeHtml(step)}</span></div>`,
    )
    .join('');
  const open = noticeButton('pro-share-open', T.openPost, BLUE);
  open.addEventListener(
    'click',
    closing(wrap, () => {
      openExternal(communityLink(kind), `${kind}_share`);
      onDone();
    }),
  );
  const later = noticeButton('pro-share-close', T.later, GREY, false);
  later.addEventListener('click', closing(wrap, onDone));
  card.append(noticeLine(`font:700 20px Mali,sans-serif;color:${BLUE}`, reward ? T.rewardTitle : T.certTitle), noticeLine('', list), open, later);
}
