import { fitOverlay } from './fitOverlay';

/** When a new overlay is fitted again: its content may still be loading. */
const REFIT_MS = [250, 900] as const;
const RESIZE_SETTLE_MS = 80;

const fitted = new Set<HTMLElement>();
let started = false;

/**
 * A full-screen overlay: inline position fixed, inset 0 (or all four sides
 * 0), inline display flex, at least one child, and not `data-fit="off"`.
 */
export function isFullScreenOverlay(el: Element): el is HTMLElement {
  if (!(el instanceof HTMLElement) || el.dataset.fit === 'off' || el.childElementCount === 0) return false;
  const s = el.style;
  const zero = (value: string) => value === '0px' || value === '0';
  const inset = zero(s.inset) || (zero(s.top) && zero(s.left) && zero(s.right) && zero(s.bottom));
  return s.position === 'fixed' && inset && s.display === 'flex';
}

function refit(overlay: HTMLElement): void {
  if (!fitOverlay(overlay)) fitted.delete(overlay);
}

function watch(el: Element): void {
  if (!isFullScreenOverlay(el) || fitted.has(el)) return;
  fitted.add(el);
  el.style.alignItems = 'center';
  el.style.justifyContent = 'center';
  refit(el);
  requestAnimationFrame(() => refit(el));
  for (const ms of REFIT_MS) setTimeout(() => refit(el), ms);
}

function refitAll(): void {
  for (const overlay of [...fitted]) refit(overlay);
}

/**
 * Once per page: fits every full-screen overlay that is or later becomes a
 * direct child of the body, and fits them all again after resizes settle.
 */
export function startOverlayFit(): void {
  if (started || typeof document === 'undefined' || !document.body) return;
  started = true;
  for (const child of Array.from(document.body.children)) watch(child);
  new MutationObserver((changes) => {
    for (const change of changes) for (const node of Array.from(change.addedNodes)) if (node instanceof Element) watch(node);
  }).observe(document.body, { childList: true });
  let timer: ReturnType<typeof setTimeout> | null = null;
  const settle = (): void => {
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(refitAll, RESIZE_SETTLE_MS);
  };
  window.addEventListener('resize', settle);
  window.visualViewport?.addEventListener('resize', settle);
}

/** True while a fitted overlay is in the page, laid out and not hidden. */
export function overlayShown(): boolean {
  for (const overlay of fitted) {
    if (!overlay.isConnected) continue;
    if (overlay.getClientRects().length === 0) continue;
    if (getComputedStyle(overlay).visibility === 'hidden') continue;
    return true;
  }
  return false;
}
