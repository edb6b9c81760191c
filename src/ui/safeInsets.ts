/** Insets in CSS pixels (or divided into another unit by the caller). */
export interface Insets {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

const NONE: Insets = { top: 0, right: 0, bottom: 0, left: 0 };

function px(value: string): number {
  const n = parseFloat(value);
  return Number.isFinite(n) ? n : 0;
}

/** The device's safe-area insets, read from the padding that the page shell gives its #safe element. */
export function safeInsets(): Insets {
  if (typeof document === 'undefined') return { ...NONE };
  const safe = document.getElementById('safe');
  if (!safe) return { ...NONE };
  const style = getComputedStyle(safe);
  return {
    top: px(style.paddingTop),
    right: px(style.paddingRight),
    bottom: px(style.paddingBottom),
    left: px(style.paddingLeft),
  };
}

/** Insets divided by a scale: CSS pixels into a screen's own units. */
export function scaledInsets(insets: Insets, scale: number): Insets {
  return {
    top: insets.top / scale,
    right: insets.right / scale,
    bottom: insets.bottom / scale,
    left: insets.left / scale,
  };
}
