// The bottom sheet that the offer, deal, takeover, tax, gripe and lease
// cards share: its overlay, card, entrance, buttons and amounts.

import { formatK } from '../../shared';

export const CARD_LAYER = 3400;

/** How one card differs from the shared shell. */
export interface CardShellOptions {
  id: string;
  /** The shade's alpha as two hex digits ("59" by default). */
  shade?: string;
  maxWidth?: number;
  padding?: string;
  gap?: number;
  /** Slide in (the default) or appear at once. */
  entrance?: boolean;
  /** The card never grows past the viewport; it scrolls inside. */
  scroll?: boolean;
}

export interface CardShell {
  overlay: HTMLDivElement;
  card: HTMLDivElement;
}

/** The overlay (fixed, full screen, card at the bottom) and its card, added to the page. */
export function cardShell(options: CardShellOptions): CardShell {
  const overlay = document.createElement('div');
  overlay.id = options.id;
  overlay.setAttribute(
    'style',
    `position:fixed;inset:0;z-index:${CARD_LAYER};background:#2b211b${options.shade ?? '59'};display:flex;justify-content:center;align-items:flex-end;` +
      'padding:calc(env(safe-area-inset-top) + 12px) 14px calc(env(safe-area-inset-bottom) + 18px);box-sizing:border-box;' +
      'font-family:Mali,system-ui,sans-serif;color:#5a4632',
  );
  const card = document.createElement('div');
  card.setAttribute(
    'style',
    `width:100%;max-width:${options.maxWidth ?? 420}px;background:#fffdf6;border:6px solid #fff;border-radius:26px;` +
      `box-shadow:0 8px 0 #0003,0 18px 40px #0007;padding:${options.padding ?? '16px 16px 14px'};box-sizing:border-box;` +
      `display:flex;flex-direction:column;gap:${options.gap ?? 11}px` +
      (options.scroll ? ';max-height:100%;overflow-y:auto' : ''),
  );
  overlay.append(card);
  if (options.entrance !== false) {
    overlay.style.opacity = '0';
    overlay.style.transition = 'opacity 0.25s ease';
    card.style.transform = 'translateY(24px) scale(0.97)';
    card.style.transition = 'transform 0.3s cubic-bezier(.2,1.4,.4,1)';
    requestAnimationFrame(() => {
      overlay.style.opacity = '1';
      card.style.transform = 'none';
    });
  }
  document.body.append(overlay);
  return { overlay, card };
}

/** Closes a card: portraits let go of their pixels, the overlay leaves the page. */
export function closeShell(shell: CardShell): void {
  for (const canvas of shell.overlay.querySelectorAll('canvas')) {
    canvas.width = 0;
    canvas.height = 0;
  }
  shell.overlay.remove();
}

/** Calls `step` every animation frame while the element is in the page. */
export function everyFrame(node: Element, step: (now: number) => void): void {
  const tick = (now: number) => {
    if (!node.isConnected) return;
    step(now);
    if (node.isConnected) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

/** A card's button: bold white text on its colour, the primary one wider and larger. */
export function cardButton(id: string, caption: string, colour: string, primary = false, flex = primary ? 1.7 : 1): HTMLButtonElement {
  const button = document.createElement('button');
  if (id) button.id = id;
  button.textContent = caption;
  button.setAttribute(
    'style',
    `flex:${flex};font:700 ${primary ? 17 : 15}px Mali,system-ui,sans-serif;color:#fff;background:${colour};border:4px solid #fff;` +
      'border-radius:16px;padding:12px 8px;box-shadow:0 4px 0 #0003;cursor:pointer',
  );
  return button;
}

/** Greys a button out and takes its taps away. */
export function disable(button: HTMLButtonElement, grey = '#c9bfae'): void {
  button.disabled = true;
  button.style.background = grey;
  button.style.cursor = 'default';
}

/** A row of buttons side by side. */
export function buttonRow(...buttons: HTMLElement[]): HTMLDivElement {
  const row = document.createElement('div');
  row.setAttribute('style', 'display:flex;gap:8px');
  row.append(...buttons);
  return row;
}

/** An element with inline style and text (never markup). */
export function textEl<K extends keyof HTMLElementTagNameMap>(tag: K, style: string, text = ''): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  node.setAttribute('style', style);
  node.textContent = text;
  return node;
}

/** An offer's or deal's amount: rounded thousands. */
export const offerK = (k: number) => formatK(k);
/** An obligation's amount: thousands rounded up. */
export const owedK = (k: number) => formatK(Math.ceil(k));

/** A colour with an alpha as two hex digits: "#9a3b28" + "22". */
export const withAlpha = (colour: string, alpha: string) => `${colour}${alpha}`;

/** A 0xRRGGBB colour as "#rrggbb". */
export const cssColour = (colour: number) => `#${colour.toString(16).padStart(6, '0')}`;
