/** Zoom limits of a fitted overlay's content. */
export const ZOOM_MAX = 1.6;
export const ZOOM_MIN = 0.75;
/** Shares of the free room that count as filled already. */
const FILLED_W = 0.98;
const FILLED_H = 0.95;
/** Shares of the free room that grown content may take. */
const GROW_W = 0.9;
const GROW_H = 0.88;

/**
 * The zoom for content of w × h in a room of a × b: grown (never past the
 * room's shares or 1.6) when it fits, shrunk to fit (never below 0.75)
 * otherwise; null when the content already fills the room.
 */
export function overlayZoom(w: number, h: number, a: number, b: number): number | null {
  if (w >= FILLED_W * a && h >= FILLED_H * b) return null;
  if (w <= a && h <= b) return Math.max(1, Math.min((GROW_W * a) / w, (GROW_H * b) / h, ZOOM_MAX));
  return Math.max(ZOOM_MIN, Math.min(a / w, b / h));
}

/** The overlay's largest element child by offset area; the first one on a tie. */
function largestChild(overlay: HTMLElement): HTMLElement | null {
  let best: HTMLElement | null = null;
  let area = -1;
  for (const child of Array.from(overlay.children)) {
    if (!(child instanceof HTMLElement)) continue;
    const a = child.offsetWidth * child.offsetHeight;
    if (a > area) {
      best = child;
      area = a;
    }
  }
  return best;
}

/** Zooms an overlay's content to its room; false when the overlay has left the page. */
export function fitOverlay(overlay: HTMLElement): boolean {
  if (!overlay.isConnected) return false;
  const content = largestChild(overlay);
  if (!content) return true;
  content.style.setProperty('zoom', '1');
  const w = content.offsetWidth;
  const h = content.offsetHeight;
  if (w === 0 || h === 0) return true;
  const style = getComputedStyle(overlay);
  const a = overlay.clientWidth - parseFloat(style.paddingLeft || '0') - parseFloat(style.paddingRight || '0');
  const b = overlay.clientHeight - parseFloat(style.paddingTop || '0') - parseFloat(style.paddingBottom || '0');
  const zoom = overlayZoom(w, h, a, b);
  if (zoom !== null) content.style.setProperty('zoom', zoom.toFixed(3));
  return true;
}
