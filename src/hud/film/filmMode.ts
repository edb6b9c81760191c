import { FILM_CLASS, FILM_CSS_ID, FILM_MARK_ID, FILM_TIP_ID, filmCss } from './filmStyle';
import { filmTexts } from './texts';

const HOLD_MS = 600;
const DRIFT_PX = 14;
const RECHECK_MS = 1000;
const TIP_FADE_MS = 1600;
const TIP_GONE_MS = 2100;
const ICON = '/icons/icon-192.png';

/** The mobile shells' bridge, as far as film mode asks it. */
interface NativeRecorder {
  recording?: () => unknown;
}

declare global {
  interface Window {
    /** A mobile shell reports the start (true) and end (false) of a screen recording. */
    __qnvlRecording?: (on: unknown) => void;
    QnvlNative?: NativeRecorder;
  }
}

let manual = false;
let recording = false;
let onChange: (on: boolean) => void = () => {};
let allowed: () => boolean = () => true;
let installed = false;
let tipTimers: Array<ReturnType<typeof setTimeout>> = [];

/** Film mode is on while the player or a recording shell asks for it, and it is allowed. */
export function isFilming(): boolean {
  return (manual || recording) && allowed();
}

/** Whether film mode may be switched on now (a game is loaded and its prologue is over). */
export function filmAllowed(): boolean {
  return allowed();
}

function evaluate(): void {
  const on = isFilming();
  document.body.classList.toggle(FILM_CLASS, on);
  onChange(on);
}

function showTip(text: string): void {
  document.getElementById(FILM_TIP_ID)?.remove();
  for (const timer of tipTimers) clearTimeout(timer);
  const tip = document.createElement('div');
  tip.id = FILM_TIP_ID;
  tip.textContent = text;
  document.body.append(tip);
  tipTimers = [setTimeout(() => (tip.style.opacity = '0'), TIP_FADE_MS), setTimeout(() => tip.remove(), TIP_GONE_MS)];
}

/** Switches the player's film mode on or off (the opposite of now by default), with a tip. */
export function toggleFilmMode(on = !manual): void {
  if (on && !allowed()) {
    showTip(filmTexts.notYet);
    return;
  }
  manual = on;
  evaluate();
  showTip(on ? filmTexts.hidden : filmTexts.shown);
}

function installPage(): void {
  const style = document.createElement('style');
  style.id = FILM_CSS_ID;
  style.textContent = filmCss;
  document.head.append(style);
  const mark = document.createElement('div');
  mark.id = FILM_MARK_ID;
  const icon = document.createElement('img');
  icon.src = ICON;
  icon.alt = '';
  mark.append(icon, document.createTextNode(filmTexts.siteName));
  document.body.append(mark);
  window.__qnvlRecording = (on) => {
    const now = Boolean(on);
    if (now === recording) return;
    recording = now;
    evaluate();
  };
  document.addEventListener('keydown', (e) => {
    const target = e.target as Element | null;
    const typing = target?.tagName === 'INPUT' || target?.tagName === 'TEXTAREA';
    if ((e.key === 'h' || e.key === 'H') && !typing) toggleFilmMode();
  });
  installTwoFingerHold();
  setInterval(evaluate, RECHECK_MS);
}

function installTwoFingerHold(): void {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let starts: Array<[number, number]> = [];
  const cancel = (): void => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  document.addEventListener(
    'touchstart',
    (e) => {
      cancel();
      if (e.touches.length !== 2) return;
      starts = Array.from(e.touches, (t) => [t.clientX, t.clientY]);
      timer = setTimeout(() => {
        timer = null;
        toggleFilmMode();
      }, HOLD_MS);
    },
    { passive: true },
  );
  document.addEventListener(
    'touchmove',
    (e) => {
      if (timer === null) return;
      const drifted = Array.from(e.touches).some((t, i) => {
        const start = starts[i];
        return start !== undefined && Math.hypot(t.clientX - start[0], t.clientY - start[1]) > DRIFT_PX;
      });
      if (drifted) cancel();
    },
    { passive: true },
  );
  document.addEventListener('touchend', cancel, { passive: true });
  document.addEventListener('touchcancel', cancel, { passive: true });
}

/**
 * Installs film mode for a new game scene: its change callback and its
 * "allowed" rule. The first call also adds the page's style, the badge, the
 * recording callback and the key and touch listeners.
 */
export function installFilmMode(change: (on: boolean) => void, allow: () => boolean = () => true): void {
  onChange = change;
  allowed = allow;
  if (!installed) {
    installed = true;
    installPage();
  }
  try {
    const asked = window.QnvlNative?.recording?.();
    if (typeof asked === 'boolean') recording = asked;
  } catch {
    // A shell that cannot say keeps the last answer.
  }
  evaluate();
}
