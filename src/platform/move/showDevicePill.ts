import { styledElement } from '../store';
import { moveTexts as T } from './texts';

export const movePillClass = 'qnvl-move-pill';

const pillStyle = (colour: string) =>
  `position:fixed;left:calc(12px + env(safe-area-inset-left));bottom:calc(12px + env(safe-area-inset-bottom));z-index:55;` +
  `font:700 14px Mali,sans-serif;color:#fff;background:${colour};border:3px solid #fff;border-radius:999px;padding:8px 16px;` +
  'box-shadow:0 3px 10px rgba(0,0,0,.25);cursor:pointer';

/** A bottom-left pill button; returns its remover. */
export function movePill(label: string, colour: string, action: () => void): { el: HTMLButtonElement; remove(): void } {
  const el = styledElement(document, 'button', pillStyle(colour), { type: 'button', className: movePillClass, textContent: label });
  el.addEventListener('click', action);
  document.body.append(el);
  return { el, remove: () => el.remove() };
}

/** The title screen's "Chuyển nhà" pill; returns its remover. */
export const showDevicePill = (action: () => void): (() => void) => movePill(T.pill, '#3f7fb5', action).remove;
