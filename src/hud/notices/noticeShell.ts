export const NOTICE_LAYER = 3500;
const DEFAULT_SHADE = '#2b211bd9';

/** A centred notice over the page: any element with the same id goes first; the notice fades in. */
export function noticeShell(id: string, background = DEFAULT_SHADE): { wrap: HTMLDivElement; card: HTMLDivElement } {
  document.getElementById(id)?.remove();
  const wrap = document.createElement('div');
  wrap.id = id;
  wrap.setAttribute(
    'style',
    `position:fixed;inset:0;z-index:${NOTICE_LAYER};background:${background};display:flex;align-items:center;justify-content:center;` +
      'padding:calc(env(safe-area-inset-top) + 14px) 14px calc(env(safe-area-inset-bottom) + 14px);box-sizing:border-box;' +
      'font-family:Mali,system-ui,sans-serif;color:#4e3d2c;opacity:0;transition:opacity 0.3s',
  );
  const card = document.createElement('div');
  card.setAttribute(
    'style',
    'width:100%;max-width:360px;background:#fffdf6;border:5px solid #fff;border-radius:24px;box-shadow:0 8px 0 #0003,0 16px 38px #0007;' +
      'padding:18px 16px;box-sizing:border-box;text-align:center',
  );
  wrap.append(card);
  document.body.append(wrap);
  requestAnimationFrame(() => (wrap.style.opacity = '1'));
  return { wrap, card };
}

/** A notice's button: full width, white bold text on its colour; a small one is quieter. */
export function noticeButton(id: string, caption: string, colour: string, big = true): HTMLButtonElement {
  const button = document.createElement('button');
  button.id = id;
  button.textContent = caption;
  button.setAttribute(
    'style',
    `display:block;width:100%;margin-top:${big ? 14 : 8}px;padding:${big ? 11 : 8}px;font:700 ${big ? 17 : 15}px Mali,system-ui,sans-serif;` +
      `color:#fff;background:${colour};border:3px solid #fff;border-radius:14px;box-shadow:0 3px 0 #0003;cursor:pointer`,
  );
  return button;
}

/** A line of the notice: its style and its markup (texts from outside are escaped by the caller). */
export function noticeLine(style: string, html: string): HTMLDivElement {
  const line = document.createElement('div');
  line.setAttribute('style', style);
  line.innerHTML = html;
  return line;
}
