// The frequent interface events, with their texts shaped so that amounts and
// counts do not make every label a new one, and rate-limited.

import { dueAgain } from './rateLimit';
import { track } from './track';

const clickGapMs = 1500;
const screenGapMs = 5000;
const blockedGapMs = 3000;
const labelLength = 60;
const screenLength = 40;
const reasonLength = 90;

/** Amounts such as "1.500k" or "12", each ending at a word's end. */
const amountWord = /[\d.,]+(?:\s*k)?\b/g;
const amountRun = /[\d.,]+(?:\s*k)?/g;
const notLabelCharacter = /[^\p{L}\p{N}# :›/+–-]/gu;

const collapsed = (text: string): string => text.replace(/\s+/g, ' ').trim();

/** A button label as analytics keeps it: amounts as "#", odd characters dropped, at most 60 characters. */
export function clickLabel(label: string): string {
  return collapsed(label.replace(amountWord, '#').replace(notLabelCharacter, '')).slice(0, labelLength);
}

export function trackUiClick(label: string, screen = '', enabled = true): void {
  const button = clickLabel(label);
  if (!button || !dueAgain(`click|${screen}|${button}`, clickGapMs)) return;
  track('ui_click', { button, screen: screen.slice(0, screenLength), enabled });
}

export function trackScreen(name: string): void {
  const screen = name.replace(/\d+/g, '#').slice(0, screenLength);
  if (!dueAgain(`screen|${screen}`, screenGapMs)) return;
  track('screen_open', { screen });
}

export function trackBlocked(reason: string, screen = ''): void {
  const shaped = collapsed(reason.replace(amountRun, '#')).slice(0, reasonLength);
  if (!dueAgain(`blocked|${screen}|${shaped}`, blockedGapMs)) return;
  track('action_blocked', { reason: shaped, screen: screen.slice(0, screenLength) });
}
