import type { TextStyleFontWeight, TextStyleOptions } from 'pixi.js';
import { bodyFont, displayFont } from '../art';
import { uiColours } from './colours';

/** Small sizes are enlarged for legibility: [below this size, factor], first match wins. */
const LEGIBLE_BOOSTS: ReadonlyArray<readonly [number, number]> = [
  [18, 1.2],
  [24, 1.14],
  [32, 1.08],
];

/** The size a body text is drawn at: sizes from 32 up are kept, smaller ones boosted and rounded. */
export function legibleSize(size: number): number {
  const boost = LEGIBLE_BOOSTS.find(([below]) => size < below);
  return boost ? Math.round(size * boost[1]) : size;
}

/** The round hand-written body style. */
export function uiText(size: number, weight = '700', fill: number = uiColours.ink): TextStyleOptions {
  return { fontFamily: bodyFont, fontWeight: weight as TextStyleFontWeight, fill, fontSize: legibleSize(size) };
}

/** The bold display style of numbers and titles, at its size unchanged. */
export function titleText(size: number, fill: number = uiColours.ink): TextStyleOptions {
  return { fontFamily: displayFont, fontWeight: '700', fill, fontSize: size };
}
