// How a dialogue text becomes the words said: its blanks filled and its
// first letter raised.

import type { LineVars } from '../records';

/** What a blank reads when the speaker passes nothing for it. */
const FALLBACKS = { s: 'quán này', d: 'món', a: 'hôm bữa' } as const;

function varText(vars: LineVars, name: keyof typeof FALLBACKS): string {
  const value = vars[name];
  return value === undefined || value === '' ? FALLBACKS[name] : String(value);
}

export function capitalise(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** Every blank of the text filled: {n} the listener's address, {s} and {d} lower-cased, {a} as given. */
export function fillLine(text: string, address: string, vars: LineVars): string {
  return capitalise(
    text
      .replaceAll('{n}', address)
      .replaceAll('{s}', varText(vars, 's').toLowerCase())
      .replaceAll('{d}', varText(vars, 'd').toLowerCase())
      .replaceAll('{a}', varText(vars, 'a')),
  );
}
