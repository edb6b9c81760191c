// Views the move cards share: a running step, a code in large letters, the
// warning before this device's game is replaced, and the update view.

import { button, dialogColours as C, para, richPara, row, title } from '../overlay/dialogKit';
import { readText } from '../pageStorage';
import { saveKey, styledElement } from '../store';
import { updateAndReload } from '../webUpdates';
import type { MoveCard } from './moveCard';
import type { MoveNeedsUpdate } from './MoveNeedsUpdate';
import { saveSummary } from './saveSummary';
import { moveTexts as T } from './texts';

const codeStyle = "font:700 34px/1.2 'Baloo 2',monospace;letter-spacing:4px;color:#2b211b;margin:8px 0";

/** A move code in large letters. */
export const codeLine = (code: string): HTMLDivElement => styledElement(document, 'div', codeStyle, { textContent: code });

/** The stored main save's summary, or null without one. */
export const localSaveSummary = (): string | null => saveSummary(readText(saveKey));

/** The card's title and text while something runs; both are returned for the steps to write in. */
export function busyView(view: MoveCard, heading: string, text: string): { heading: HTMLDivElement; line: HTMLDivElement } {
  const parts = { heading: title(heading), line: para(text) };
  view.body.replaceChildren(parts.heading, parts.line);
  return parts;
}

/** The view of a code that needs a newer game. */
export function updateView(view: MoveCard, error: MoveNeedsUpdate): void {
  view.body.replaceChildren(
    title(T.updateTitle),
    para(`${error.message}.`),
    row(
      button(T.updateNow, C.green, () => {
        busyView(view, T.updatingTitle, T.updatingText);
        void updateAndReload();
      }),
      button(T.later, C.grey, view.close),
    ),
  );
}

/** The warning shown before a receive replaces this device's game. */
export function localDataWarning(summary: string): HTMLElement[] {
  return [richPara(T.localData, { summary }), richPara(T.replaceWarning)];
}

