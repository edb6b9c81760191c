/** A tab pill's size and the pitch from one tab to the next. */
export const TAB_W = 217;
export const TAB_H = 64;
export const TAB_PITCH = 227;
/** The visible window of a strip. */
export const STRIP_WINDOW = 792;

export interface StripGeometry {
  /** Width of all tabs side by side. */
  width: number;
  /** The lowest offset; 0 when every tab fits. */
  minOffset: number;
  /** The starting offset, with the active tab centred as far as the clamp allows. */
  offset: number;
  /** Width of the scroll thumb, or 0 when the tabs fit. */
  thumb: number;
}

export function clampOffset(offset: number, minOffset: number): number {
  return Math.min(0, Math.max(minOffset, offset));
}

/** Where a strip of n tabs starts with the tab at `active` chosen. */
export function stripGeometry(n: number, active: number): StripGeometry {
  const width = TAB_PITCH * n - 10;
  const minOffset = Math.min(0, STRIP_WINDOW - width);
  const offset = clampOffset(-TAB_PITCH * Math.max(0, active) + STRIP_WINDOW / 2 - TAB_W / 2, minOffset);
  return { width, minOffset, offset, thumb: width > STRIP_WINDOW ? (STRIP_WINDOW * STRIP_WINDOW) / width : 0 };
}

/** The thumb's x for an offset. */
export function thumbX(g: StripGeometry, offset: number): number {
  return g.minOffset === 0 ? 0 : ((STRIP_WINDOW - g.thumb) * offset) / g.minOffset;
}
