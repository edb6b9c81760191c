import { overlayShown } from './overlayFit';

const CHECK_MS = 600;
const GAP_MS = 5500;
/** Dialogs that a notice must never cover: the device move, the bug report, the installer offer. */
const DIALOGS = '.qnvl-move, #qnvl-bug, #qnvl-native-update';

const queue: Array<() => void> = [];
let timer: ReturnType<typeof setInterval> | null = null;
let earliest = 0;
let blocked: () => boolean = () => false;

/** Boot's hold on notices: while it says true (pause menu, modal HUD, tutorial, prologue question) none shows. */
export function setNoticeBlocker(predicate: () => boolean): void {
  blocked = predicate;
}

/** True while a full-screen overlay or one of the dialogs above is up: the moments a page notice waits out. */
export function dialogOpen(): boolean {
  return overlayShown() || document.querySelector(DIALOGS) !== null;
}

function check(): void {
  if (queue.length === 0) {
    if (timer !== null) clearInterval(timer);
    timer = null;
    return;
  }
  const now = Date.now();
  if (now < earliest || dialogOpen() || blocked()) return;
  earliest = now + GAP_MS;
  const notice = queue.shift()!;
  try {
    notice();
  } catch {
    // A broken notice never holds up the ones behind it.
  }
}

/** Shows page-level notices one at a time, at least 5.5 s apart, while nothing else is up. */
export function noticeQueue(notice: () => void): void {
  queue.push(notice);
  timer ??= setInterval(check, CHECK_MS);
}
