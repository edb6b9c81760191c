// The outline and fill of the acts' props. The held props (props/) paint with
// them and the kit passes them on to the stalls, so they lie beneath both.

import type { PaintOptions } from '../art';

/** The painter style of most props: a thin, calm outline. */
export function propStroke(w = 2): PaintOptions {
  return { w, rough: 0.7 };
}

/** A prop shape filled without the hatching shade. */
export function flatFill(fill: number, w = 2, more: PaintOptions = {}): PaintOptions {
  return { fill, shade: false, w, rough: 0.7, ...more };
}
