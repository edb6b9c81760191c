import { showAbout } from '../../platform/online';
import { browserKind, type BrowserKind } from './browserKind';
import { escapeHtml } from '../../shared';
import { gateIcon } from './gateIcons';
import { gateTexts } from './gateTexts';
import { INSTALL_STEPS } from './installSteps';
import { deferredInstallPrompt, dropInstallPrompt, setInstallPromptRefresh } from './installPrompt';
import { referralCode } from './referralCode';

export const GATE_ID = 'install-gate';
/** The figures flip frames this often; every second flip highlights the next step. */
export const GATE_FRAME_MS = 900;
const HIGHLIGHT = '#f2c43d';
/** The pointing figure's hand sits this far below its top. */
const HAND_DROP_PX = 58;

type Figure = 'girl-wave' | 'hero-point';
const figureFrame = (name: Figure, frame: 'a' | 'b') => `/gate/${name}-${frame}.png`;

const css = {
  sheet:
    'position:fixed;left:0;right:0;bottom:calc(56px + env(safe-area-inset-bottom,0px));z-index:1500;display:flex;' +
    'justify-content:center;padding:0 12px;pointer-events:none;font-family:Mali,system-ui,sans-serif;color:#5a4632',
  card:
    'position:relative;width:100%;max-width:440px;box-sizing:border-box;background:#fffdf6;border-radius:22px;' +
    'padding:16px 16px 12px;box-shadow:0 10px 32px #0008;pointer-events:auto',
  note:
    'display:flex;align-items:center;gap:10px;margin:-40px 0 10px 8px;padding:8px 12px;background:#fff1b8;' +
    'border-radius:14px;transform:rotate(-2.5deg);box-shadow:0 4px 12px #0003;font:600 14px/1.35 Mali,system-ui,sans-serif',
  noteFigure: 'width:64px;height:80px;flex:none;object-fit:contain',
  cheer: "display:block;font:700 17px/1.2 'Baloo 2',Mali,system-ui,sans-serif;color:#c0492f",
  title: "margin:2px 0 10px;font:700 22px/1.2 'Baloo 2',Mali,system-ui,sans-serif;text-align:center",
  stepsBox: 'position:relative;padding-right:92px;min-height:150px',
  steps: 'list-style:none;margin:0;padding:0;display:flex;flex-direction:column;gap:8px',
  step:
    'display:flex;align-items:center;gap:10px;padding:8px 10px;border:2px solid transparent;border-radius:14px;' +
    'background:#f6ecd9;font:600 15px/1.3 Mali,system-ui,sans-serif;transition:transform .25s,border-color .25s',
  number:
    'flex:none;width:24px;height:24px;border-radius:50%;background:#5a4632;color:#fffdf6;display:flex;' +
    'align-items:center;justify-content:center;font:700 14px Mali,system-ui,sans-serif',
  pointer: 'position:absolute;right:0;top:0;width:88px;height:110px;object-fit:contain;transition:top .3s',
  button:
    'display:flex;align-items:center;justify-content:center;gap:8px;width:100%;margin-top:10px;border:0;border-radius:14px;' +
    'padding:12px;background:#4e8b46;color:#fff;font:700 17px Mali,system-ui,sans-serif;cursor:pointer',
  plainButton:
    'display:block;width:100%;margin-top:8px;border:2px solid #5a4632;border-radius:14px;padding:10px;background:none;' +
    'color:#5a4632;font:700 15px Mali,system-ui,sans-serif;cursor:pointer',
  noteLine: 'min-height:1.3em;margin-top:8px;text-align:center;font:600 14px/1.35 Mali,system-ui,sans-serif',
  link:
    'display:block;margin:6px auto 0;border:0;background:none;color:#8a6a4a;text-decoration:underline;' +
    'font:600 13px Mali,system-ui,sans-serif;cursor:pointer',
};

function element<K extends keyof HTMLElementTagNameMap>(tag: K, style: string, props: Partial<HTMLElementTagNameMap[K]> = {}) {
  const node = document.createElement(tag);
  node.style.cssText = style;
  return Object.assign(node, props);
}

function figure(name: Figure, style: string): HTMLImageElement {
  const img = element('img', style, { src: figureFrame(name, 'a'), alt: '', draggable: false });
  img.dataset.figure = name;
  return img;
}

function referralNote(code: string): HTMLElement {
  const note = element('div', css.note);
  const words = element('div', '');
  words.innerHTML = `<span style="${css.cheer}">${gateTexts.cheer}</span>${gateTexts.invited(escapeHtml(code))}`;
  note.append(figure('girl-wave', css.noteFigure), words);
  return note;
}

function stepList(kind: BrowserKind): HTMLOListElement {
  const list = element('ol', css.steps);
  INSTALL_STEPS[kind].forEach((step, i) => {
    const item = element('li', css.step);
    item.innerHTML = `<span style="${css.number}">${i + 1}</span>${gateIcon(step.icon)}<span>${step.html}</span>`;
    list.append(item);
  });
  return list;
}

function highlight(steps: HTMLElement[], pointer: HTMLElement, index: number): void {
  steps.forEach((step, i) => {
    const on = i === index;
    step.style.transform = on ? 'translateX(6px) scale(1.02)' : '';
    step.style.borderColor = on ? HIGHLIGHT : 'transparent';
  });
  const step = steps[index];
  if (step) pointer.style.top = `${Math.max(0, step.offsetTop + step.offsetHeight / 2 - HAND_DROP_PX)}px`;
}

/** Registers the service worker an installed web app needs; a failure leaves the gate as it is. */
function registerWorker(): void {
  navigator.serviceWorker?.register('/sw.js', { scope: '/', updateViaCache: 'none' }).catch(() => {});
}

async function copyPageLink(note: HTMLElement): Promise<void> {
  try {
    await navigator.clipboard.writeText(location.href);
    note.textContent = gateTexts.copied;
  } catch {
    note.textContent = location.href;
  }
}

/**
 * Shows the bottom sheet that asks a browser player to install the game:
 * the referral note when someone invited them, numbered steps for their
 * browser beside the pointing hero, and the install, copy and about buttons.
 */
export function showInstallGate(): HTMLElement {
  registerWorker();
  const kind = browserKind();
  const code = referralCode();
  const sheet = element('div', css.sheet, { id: GATE_ID });
  const card = element('div', css.card);
  const list = stepList(kind);
  const pointer = figure('hero-point', css.pointer);
  const stepsBox = element('div', css.stepsBox);
  stepsBox.append(list, pointer);
  const installNow = element('button', css.button, { id: 'install-now', type: 'button' });
  installNow.innerHTML = `${gateIcon('tap')}<span>${gateTexts.installNow}</span>`;
  const note = element('div', css.noteLine, { id: 'install-note' });
  const about = element('button', css.link, { id: 'about-link', type: 'button', textContent: gateTexts.about });
  if (code) card.append(referralNote(code));
  card.append(element('h2', css.title, { textContent: gateTexts.title }), stepsBox, installNow);
  if (kind === 'inapp') {
    const copy = element('button', css.plainButton, { id: 'copy-link', type: 'button', textContent: gateTexts.copyLink });
    copy.addEventListener('click', () => void copyPageLink(note));
    card.append(copy);
  }
  card.append(note, about);
  sheet.append(card);
  document.body.append(sheet);

  const showPromptButton = () => {
    installNow.style.display = deferredInstallPrompt() ? 'flex' : 'none';
  };
  showPromptButton();
  setInstallPromptRefresh(showPromptButton);
  installNow.addEventListener('click', async () => {
    const prompt = deferredInstallPrompt();
    if (!prompt) return;
    try {
      await prompt.prompt();
      if ((await prompt.userChoice).outcome === 'accepted') note.textContent = gateTexts.installing;
    } catch {
      // A prompt the browser refuses to show again: the steps remain.
    }
    dropInstallPrompt();
    showPromptButton();
  });
  about.addEventListener('click', () => showAbout());
  window.addEventListener('appinstalled', () => {
    dropInstallPrompt();
    showPromptButton();
    note.innerHTML = gateTexts.installedHtml;
  });
  window.matchMedia?.('(display-mode: standalone)').addEventListener?.('change', (event) => {
    if (event.matches) location.reload();
  });

  const steps = [...list.children] as HTMLElement[];
  let frame: 'a' | 'b' = 'a';
  let current = 0;
  highlight(steps, pointer, current);
  const timer = setInterval(() => {
    if (!sheet.isConnected) {
      clearInterval(timer);
      return;
    }
    frame = frame === 'a' ? 'b' : 'a';
    for (const img of sheet.querySelectorAll<HTMLImageElement>('img[data-figure]')) {
      img.src = figureFrame(img.dataset.figure as Figure, frame);
    }
    if (frame === 'a') {
      current = (current + 1) % steps.length;
      highlight(steps, pointer, current);
    }
  }, GATE_FRAME_MS);
  return sheet;
}
