// The decision list at the end of a cut-scene: one button per action, a
// disabled one for what the cash cannot pay, and "Suy nghĩ thêm" to close.
// Every text goes in as a text node.

import { formatK } from '../../shared';
import type { CutsceneChoice } from '../../world';

export const CUT_CHOICE_ID = 'cut-choice';
const PANEL_STYLE =
  'position:fixed;left:50%;bottom:12px;transform:translateX(-50%);width:min(460px,94vw);z-index:9100;display:flex;flex-direction:column;gap:8px;font-family:Mali,system-ui,sans-serif';
const BUTTON_STYLE = 'text-align:left;padding:10px 14px;border-radius:14px;border:3px solid #d8d0c0;background:#fffdf6;color:#3c3a38;font:inherit;cursor:pointer';

export const choiceTexts = {
  pay: (cost: number) => `Bỏ ${formatK(cost)}`,
  need: (cost: number) => `Cần ${cost}k`,
  later: 'Suy nghĩ thêm',
};

function el(tag: string, style: string, text?: string): HTMLElement {
  const node = document.createElement(tag);
  node.setAttribute('style', style);
  if (text !== undefined) node.textContent = text;
  return node;
}

/** Builds the list; `choose` answers null or a refusal to show under the button. */
export function cutChoicePanel(
  choices: readonly CutsceneChoice[],
  cash: number,
  choose: (id: string) => string | null,
  later: () => void,
): HTMLElement {
  const panel = el('div', PANEL_STYLE);
  panel.id = CUT_CHOICE_ID;
  for (const choice of choices) {
    const short = choice.cost > cash;
    const button = el('button', BUTTON_STYLE + (short ? ';opacity:0.55;cursor:default' : '')) as HTMLButtonElement;
    button.disabled = short;
    button.dataset.id = choice.id;
    const tag = short ? choiceTexts.need(choice.cost) : choice.cost > 0 ? choiceTexts.pay(choice.cost) : choice.value;
    const head = el('div', 'display:flex;justify-content:space-between;gap:8px');
    head.append(el('b', '', choice.label), el('span', `color:${short ? '#b0413e' : '#5a7d3a'};white-space:nowrap`, tag));
    const refusal = el('div', 'color:#d9544d;font-size:14px');
    button.append(head, el('div', 'font-size:14px;opacity:0.8', choice.detail), refusal);
    button.addEventListener('click', () => {
      const answer = choose(choice.id);
      if (answer) refusal.textContent = answer;
    });
    panel.append(button);
  }
  const close = el('button', BUTTON_STYLE + ';text-align:center', choiceTexts.later);
  close.addEventListener('click', later);
  panel.append(close);
  return panel;
}
