// The photo dialog's pieces of markup: its icons, buttons and the crop square.

const ICONS: Record<string, string> = {
  arrowsX: '<path d="M3 12h18M7 7l-5 5 5 5M17 7l5 5-5 5"/>',
  arrowsY: '<path d="M12 3v18M7 7l5-5 5 5M7 17l5 5 5-5"/>',
  share: '<circle cx="6" cy="12" r="2.6"/><circle cx="18" cy="6" r="2.6"/><circle cx="18" cy="18" r="2.6"/><path d="M8.3 10.8l7.4-3.6M8.3 13.2l7.4 3.6"/>',
  download: '<path d="M12 3v12M7 10l5 5 5-5M4 20h16"/>',
  cross: '<path d="M6 6l12 12M18 6L6 18"/>',
};

/** A small line icon in the text's colour. */
export function icon(name: keyof typeof ICONS | string, size = 20): string {
  return `<svg width="${size}" height="${size}" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">${ICONS[name] ?? ''}</svg>`;
}

/** An element with inline style and optional inner markup. */
export function el<K extends keyof HTMLElementTagNameMap>(tag: K, style: string, html = ''): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  node.setAttribute('style', style);
  if (html) node.innerHTML = html;
  return node;
}

/** One of the dialog's three buttons: an icon and a caption on its colour. */
export function dialogButton(id: string, caption: string, colour: string, iconName: string): HTMLButtonElement {
  const button = el(
    'button',
    `display:inline-flex;align-items:center;justify-content:center;gap:8px;min-width:118px;padding:10px 14px;` +
      `font:700 18px Mali,system-ui,sans-serif;color:#fffdf6;background:${colour};border:4px solid #fff;border-radius:16px;` +
      `box-shadow:0 4px 0 #0003;cursor:pointer`,
    icon(iconName),
  );
  button.id = id;
  button.append(caption);
  return button;
}
